#include "DatabaseFileTask.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseCopy.h"
#include "core/db/DbError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <optional>
#include <sys/stat.h>

namespace talvern {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What the existence test of a chosen name finds.
enum class Probe { Exists, Missing, PathNotFound };

Probe probe(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return Probe::Exists;
    return !path.isEmpty() && !info.absoluteDir().exists() ? Probe::PathNotFound : Probe::Missing;
}

// The platform's words for a name whose folder does not exist.
const QString PathNotFound = QStringLiteral("Path not found");

bool sameInode(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

const QString DatabaseFileTask::BackupFilter =
    QStringLiteral("Backup Files (*.Bck)|*.bck|Database files (*.db)|*.db|All Files (*.*)|*.*");

const DatabaseFileLook& databaseFileLook(DatabaseFileJob job)
{
    static const DatabaseFileLook looks[] = {
        {"BckForm", QStringLiteral("Database Backup"), "BackUp", QStringLiteral("Destination Database ")},
        {"ResForm", QStringLiteral("Restore Database"), "Restore", QStringLiteral("Destination Database ")},
        {"PackForm", QStringLiteral("Database Packing"), "Compact", QStringLiteral("Destination Database")},
    };
    return looks[static_cast<int>(job)];
}

bool isSameFile(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath()) || sameInode(a, b);
}

QString reservePackName(const QString& folder, int max)
{
    for (int n = 1; n <= max; ++n) {
        const QString name = QDir(folder).filePath(QStringLiteral("PackPack.%1").arg(n));
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink())
            throw db::DbError(f.errorString() + QLatin1String(": ") + shown(name), f.error());
    }
    return {};
}

DatabaseFileTask::DatabaseFileTask(DatabaseFileJob job, Kov1State& state, Dialogs& dialogs, Cursor& cursor,
                                   const Clock& clock, DatabaseFileControls& controls)
    : job_(job), state_(state), dialogs_(dialogs), cursor_(cursor), clock_(clock), controls_(controls)
{
}

void DatabaseFileTask::load()
{
    controls_.setBoxText(FileBox::Source, job_ == DatabaseFileJob::Restore ? QString() : state_.MainDbPath);
    controls_.setBoxText(FileBox::Destination, job_ == DatabaseFileJob::Backup ? QString() : state_.MainDbPath);
    controls_.setUpdateMessage({});
}

void DatabaseFileTask::browse(FileBox box)
{
    const bool source = box == FileBox::Source;
    // The entry offered first: backup files where a backup is read or written, database files else.
    const bool backupSide = (job_ == DatabaseFileJob::Backup && !source) || (job_ == DatabaseFileJob::Restore && source);
    for (;;) {
        controls_.setUpdateMessage({});
        FileDialogRequest request;
        request.title = source ? QStringLiteral("Select/Enter Source Database Filename")
                               : QStringLiteral("Select/Enter Destination Database Filename");
        request.filter = BackupFilter;
        request.firstFilter = backupSide ? 0 : 1;
        request.fileName = controls_.boxText(box);
        // The dialog opens where the box's file is, else in the data folder, never the program's own.
        request.directory = startFolder(request.fileName);
        request.mustExist = false;
        const std::optional<QString> chosen = dialogs_.openFile(request);
        if (!chosen)
            return;
        controls_.setBoxText(box, shown(*chosen));
        if (checkChosen(box))
            return;
    }
}

QString DatabaseFileTask::startFolder(const QString& boxText) const
{
    if (!boxText.isEmpty()) {
        const QDir folder = QFileInfo(boxText).absoluteDir();
        if (folder.exists())
            return folder.absolutePath();
    }
    return QDir(state_.AppDir).absolutePath();
}

bool DatabaseFileTask::refusedAsUnwritable(const QString& destination)
{
    // The copy is written beside the destination first: a folder that takes no new file is said so in
    // words, before the engine fails on a name the person never chose.
    const QString folder = QFileInfo(destination).absolutePath();
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".talvern-write-test-XXXXXX")));
    if (probe.open())
        return false;
    tell(QStringLiteral("Cannot write into ") + shown(folder));
    return true;
}

bool DatabaseFileTask::checkChosen(FileBox box)
{
    const QString name = controls_.boxText(box);
    const Probe found = probe(name);
    if (box == FileBox::Source) {
        if (found == Probe::Exists)
            return true;
        if (found == Probe::PathNotFound)
            tell(PathNotFound + QStringLiteral(" in Source filename"));
        else if (job_ == DatabaseFileJob::Restore)
            tell(name + QStringLiteral(" not found"));
        else
            tell(name + QStringLiteral(" not found; default assumed"));
        controls_.setBoxText(box, job_ == DatabaseFileJob::Restore ? QString() : state_.MainDbPath);
        return false;
    }
    // A missing destination is created by the copy; only a missing folder is refused here.
    if (found != Probe::PathNotFound)
        return true;
    tell(PathNotFound + QStringLiteral(" in Destination filename"));
    controls_.setBoxText(box, job_ == DatabaseFileJob::Backup ? QString() : state_.MainDbPath);
    return false;
}

bool DatabaseFileTask::refusedAsSource(const QString& source)
{
    if (db::inspectDatabaseFile(source).isOurs())
        return false;
    tell(source + QStringLiteral(" is not a database of this system"));
    return true;
}

bool DatabaseFileTask::refusedAsHeld(const QString& path)
{
    if (!db::Connection::isOpen(path))
        return false;
    tell(path + QStringLiteral(" is open in this program and cannot be replaced"));
    return true;
}

bool DatabaseFileTask::declinedOverwrite(const QString& destination)
{
    if (!QFileInfo::exists(destination))
        return false;
    const Message question{destination + QStringLiteral(" exists;  Over-Write it?"), QStringLiteral("Message Screen"),
                           MessageButtons::YesNo, MessageIcon::None};
    return dialogs_.ask(question) != MessageAnswer::Yes;
}

void DatabaseFileTask::ok()
{
    const QString source = controls_.boxText(FileBox::Source);
    const QString destination = controls_.boxText(FileBox::Destination);
    if (source.isEmpty()) {
        tell(QStringLiteral("Source filename Should not be Blank") + state_.NewLine);
        controls_.focusBox(FileBox::Source);
        return;
    }
    if (destination.isEmpty()) {
        tell(QStringLiteral("Destination filename Should not be Blank") + state_.NewLine);
        controls_.focusBox(FileBox::Destination);
        return;
    }
    if (job_ == DatabaseFileJob::Pack) {
        runPack(source, destination);
        return;
    }
    if (isSameFile(source, destination)) {
        tell(job_ == DatabaseFileJob::Backup
                 ? QStringLiteral("You cannot over-write the source database please")
                 : QStringLiteral("Source and Destination filenames Should not be the same") + state_.NewLine);
        return;
    }
    if (!QFileInfo(source).isFile()) {
        tell(source + QStringLiteral(" does not exist; Correct/Blank field to proceed"));
        controls_.focusBox(FileBox::Source);
        return;
    }
    if (refusedAsSource(source))
        return;
    if (job_ == DatabaseFileJob::Restore) {
        // A backup of one kind of file never replaces a database of another kind.
        const db::DatabaseFileInfo replaced = db::inspectDatabaseFile(destination, false);
        if (replaced.isOurs() && db::inspectDatabaseFile(source, false).kind != replaced.kind) {
            tell(source + QStringLiteral(" holds other tables than ") + destination
                 + QStringLiteral("; it is not restored over it"));
            return;
        }
    }
    if (refusedAsHeld(destination) || refusedAsUnwritable(destination) || declinedOverwrite(destination))
        return;
    runBackupOrRestore(source, destination);
}

void DatabaseFileTask::runBackupOrRestore(const QString& source, const QString& destination)
{
    const bool backup = job_ == DatabaseFileJob::Backup;
    // The line is on screen under the hourglass before the work starts; an error is shown without it.
    std::optional<BusyGuard> busy(std::in_place, cursor_);
    controls_.setUpdateMessage(backup ? QStringLiteral("Database Back-up in Progress")
                                      : QStringLiteral("Database Restore in Progress"));
    db::CopySteps steps;
    // A restore keeps the database it replaces beside it, under a name that says when.
    if (!backup && QFileInfo::exists(destination))
        steps.keepReplacedAs = destination + QStringLiteral(".before-restore-")
                               + clock_.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    try {
        db::backupDatabase(source, destination, steps);
    } catch (const db::DbError& e) {
        busy.reset();
        tell(e.displayText());
        controls_.setUpdateMessage(backup ? QStringLiteral("Database Back-up Not Done")
                                          : QStringLiteral("Database Restore Not Done"));
        return;
    }
    if (backup)
        controls_.setUpdateMessage(QStringLiteral("Database back-up Completed"));
    else if (steps.keepReplacedAs.isEmpty())
        controls_.setUpdateMessage(QStringLiteral("Database Restore completed"));
    else
        controls_.setUpdateMessage(QStringLiteral("Database Restore completed; the replaced file is kept as ")
                                   + shown(steps.keepReplacedAs));
}

void DatabaseFileTask::runPack(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile()) {
        tell(source + QStringLiteral(" not available"));
        controls_.focusBox(FileBox::Source);
        return;
    }
    if (refusedAsSource(source))
        return;
    const bool inPlace = isSameFile(source, destination);
    QString output;
    if (!inPlace) {
        if (refusedAsHeld(destination) || refusedAsUnwritable(destination) || declinedOverwrite(destination))
            return;
    } else {
        if (refusedAsHeld(source))
            return;
        // The packed file is written beside the source, so it can take the source's name in one step.
        try {
            output = reservePackName(QFileInfo(source).absolutePath());
        } catch (const db::DbError& e) {
            tell(e.displayText());
            controls_.setUpdateMessage(QStringLiteral("Database Packing Not Done"));
            return;
        }
        if (output.isEmpty()) {
            tell(QStringLiteral("No free temporary name (PackPack.1 to PackPack.%1)").arg(MaxPackNames));
            controls_.setUpdateMessage(QStringLiteral("Database Packing Not Done"));
            return;
        }
    }
    std::optional<BusyGuard> busy(std::in_place, cursor_);
    controls_.setUpdateMessage(QStringLiteral("Database Packing in Progress"));
    try {
        db::packDatabase(source, inPlace ? source : destination, output);
    } catch (const db::CopyCheckFailed& e) {
        busy.reset();
        tell(e.displayText());
        controls_.setUpdateMessage(QStringLiteral("Database Packing Not successful"));
        return;
    } catch (const db::DbError& e) {
        busy.reset();
        tell(e.displayText());
        controls_.setUpdateMessage(QStringLiteral("Database Packing Not Done"));
        return;
    }
    controls_.setUpdateMessage(QStringLiteral("Database Packing Completed"));
}

} // namespace talvern
