#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace talvern::db {

// A file or folder built under a passing name beside its final place and moved there only when
// complete, so that a run that fails half way leaves nothing behind and never a half-made file.
//
// The passing name lies in the final place's canonical folder, so the move is one rename on one
// file system: whoever looks at the final name sees either the old file or the whole new one.
class PendingFile {
public:
    enum class Placing {
        NewOnly,  // nothing may be at the final name, when building starts nor when moving
        Replace,  // a file at the final name is replaced in one step and lends the new one its permissions
    };
    // Throws, in the caller's words, when a NewOnly final name is taken.
    using Refusal = std::function<void(const QString& path)>;

    explicit PendingFile(const QString& finalPath, Placing placing = Placing::NewOnly, Refusal refuse = {});
    // With a passing name the caller has already reserved beside the final place (it is removed
    // like any other unless moved).
    PendingFile(const QString& finalPath, const QString& buildPath, Placing placing);
    ~PendingFile();  // removes the passing file or folder unless it was moved into place
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const QString& finalPath() const { return finalPath_; }
    const QString& buildPath() const { return buildPath_; }

    // Puts the built file's contents on disk before it takes the final name.
    void flush();
    // Keeps the file about to be replaced under keptPath beside it: a second name for the same
    // file (a hard link), or a copy on disk where the file system has no links. DbError when it
    // cannot be kept or something is at keptPath already.
    void keepReplaced(const QString& keptPath) const;
    // Moves it into place, then puts the folder's new entry on disk. DbError when it cannot be
    // moved, or when a NewOnly final name has been taken meanwhile.
    void moveIntoPlace();
    // Takes back a move (when a later file of the same run could not be moved). A replaced file
    // is not brought back.
    void undo();

    // Removes the passing files that runs killed on the way left in the folder where a file for
    // finalPath is built: those of processes no longer running, whatever name they were building
    // (a copy kept of a replaced file never ends in a passing name). Files of running processes are
    // left alone; a file that cannot be removed stays, as it did. Returns the removed names.
    static QStringList removeStraysBeside(const QString& finalPath);

private:
    void removeBuild();
    void refuseTaken() const;

    QString finalPath_;
    QString buildPath_;
    Placing placing_;
    Refusal refuse_;
    bool moved_ = false;
};

// The file's contents on disk, or DbError naming path.
void flushFile(const QString& path);
// The folder's entries on disk (after a file was created, renamed or removed in it).
void flushFolder(const QString& folder);
// Told of each file and folder put on disk, after it is; what a power cut cannot take back is
// known only from here. One for the whole process; returns the one it replaces.
using FlushObserver = std::function<void(const QString& path)>;
FlushObserver setFlushObserver(FlushObserver observer);

} // namespace talvern::db
