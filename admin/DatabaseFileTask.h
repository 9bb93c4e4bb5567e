#pragma once
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <utility>

namespace talvern {

namespace db {
struct CopySteps;
}

// The three forms that work on a database file as a whole.
enum class DatabaseFileJob { Backup, Restore, Pack };
// The form's two boxes, numbered as the browse and check routines take them.
enum class FileBox { Source = 1, Destination = 2 };

// What the logic needs of its form.
class DatabaseFileControls {
public:
    virtual ~DatabaseFileControls() = default;
    virtual QString boxText(FileBox box) const = 0;
    virtual void setBoxText(FileBox box, const QString& text) = 0;
    // Shown at once: the line is on screen before any long work starts.
    virtual void setUpdateMessage(const QString& text) = 0;
    // Moves the focus into the box, which opens its file dialog.
    virtual void focusBox(FileBox box) = 0;
};

// What differs between the backup, restore and packing forms.
struct DatabaseFileLook {
    const char* formName;
    QString caption;
    const char* okName;         // the "&OK" button's name
    QString destinationCaption;
};
const DatabaseFileLook& databaseFileLook(DatabaseFileJob job);

// The backup (BckForm), restore (ResForm) and packing (PackForm) of a database file: the file
// dialogs of the two boxes with their checks, and the tests and the work of "&OK".
//
// Nothing is deleted before its replacement is complete and checked: the copy is written under a
// passing name, checked, and renamed over the destination in one step (core/db's DatabaseCopy).
// One file is recognised under different names (letter case, canonical path, device and inode),
// so a copy onto its own source is refused and a pack onto it works in place. A backup or a pack
// never replaces one of the year's files (only a restore does), nor a file another program has
// open; a database of this system that is replaced is kept beside it under a name that says when,
// and once the job is done the copy an earlier job of the same kind kept of it goes (KeptCopies.h).
class DatabaseFileTask {
public:
    DatabaseFileTask(DatabaseFileJob job, Kov1State& state, Dialogs& dialogs, Cursor& cursor, const Clock& clock,
                     DatabaseFileControls& controls);

    static constexpr int MaxPackNames = 999;
    static const QString BackupFilter;

    // The defaults when the form loads.
    void load();
    // The file dialog of a box, then the check of the name chosen; a name that cannot be used is
    // reported, the box reset and the dialog shown again, until a usable name or Cancel.
    void browse(FileBox box);
    // "&OK": the tests in order, each failing one ending the click with its message; then the work.
    void ok();

    DatabaseFileJob job() const { return job_; }

private:
    bool checkChosen(FileBox box);
    void runBackupOrRestore(const QString& source, const QString& destination);
    void runPack(const QString& source, const QString& destination);
    bool refusedAsSource(const QString& source);
    bool refusedAsYearFile(const QString& destination);
    bool refusedAsHeld(const QString& path);
    bool refusedAsUnwritable(const QString& destination);
    // Where the file dialog for a box opens.
    QString startFolder(const QString& boxText) const;
    bool refusedAsInUse(const QString& path);
    bool declinedOtherYear(const QString& source, const QString& destination);
    bool declinedOverwrite(const QString& destination);
    // The name a replaced file is kept under beside it: ".before-<job>-" and when.
    QString keptName(const QString& destination) const;
    // After the job is done: the copy kept of destination by an earlier job of this kind goes.
    void removeOlderKeptCopy(const QString& source, const QString& destination, const db::CopySteps& steps) const;
    void tell(const QString& text) { dialogs_.inform(text); }

    DatabaseFileJob job_;
    Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    const Clock& clock_;
    DatabaseFileControls& controls_;
};

// Whether two names are one file: the same text but for letter case, the same canonical path, or
// the same device and inode.
bool isSameFile(const QString& a, const QString& b);

// A "PackPack.<n>" name held for one packing run: made empty and exclusively, and kept under a lock
// while the run lasts, so that a later run tells a name left by a run that was killed from one in use.
class PackName {
public:
    PackName() = default;
    PackName(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
    PackName(PackName&& other) noexcept;
    PackName& operator=(PackName&& other) noexcept;
    ~PackName();  // lets go of the lock; the file is the run's to move into place or remove

    const QString& path() const { return path_; }

private:
    QString path_;
    int descriptor_ = -1;
};

// Creates the first free "PackPack.<n>" (n from 1 to max) in folder, exclusively, as an empty file,
// and holds it; an empty path when every name is taken. db::DbError when a name cannot be created
// for another reason.
PackName reservePackName(const QString& folder, int max = DatabaseFileTask::MaxPackNames);
// Removes the "PackPack.<n>" files of the folder that no running pack holds: those a killed run left.
// Returns the names removed.
QStringList removeStrayPackNames(const QString& folder);

} // namespace talvern
