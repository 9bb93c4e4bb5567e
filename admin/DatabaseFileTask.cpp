/*
 * Drives the backup, restore and packing forms that work on a whole database file. load fills the
 * two boxes, and browse loops the file dialog through checkChosen until it gets a usable name or
 * Cancel. ok runs the refusal tests in order, then hands off to runBackupOrRestore or runPack,
 * which do the work through core/db. A replaced database is kept under keptName, and once the job
 * succeeds removeOlderKeptCopy drops the copy an earlier job of the same kind left. An in-place
 * pack writes to a locked PackPack.<n> name beside the source; removeStrayPackNames first clears
 * any such name whose lock is free.
 */
#include "DatabaseFileTask.h"
#include "KeptCopies.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseCopy.h"
#include "core/db/DbError.h"
#include "core/db/FileHolders.h"
#include "core/db/PendingFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvern {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What the existence test of a chosen name finds.
enum class Probe { Exists, Missing, PathNotFound };

// A name that is a file is Exists. A non-empty name whose folder does not exist is PathNotFound.
// Anything else, the empty name or a new name in an existing folder included, is Missing.
Probe probe(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return Probe::Exists;
    return !path.isEmpty() && !info.absoluteDir().exists() ? Probe::PathNotFound : Probe::Missing;
}

// The platform's words for a name whose folder does not exist.
const QString PathNotFound = QStringLiteral("Path not found");

// Both names must stat, so a name not yet created never matches another by this test.
bool sameInode(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

// Label and pattern pairs separated by '|'. browse picks the first entry by pair index: 0 for
// backup files, 1 for database files.
const QString DatabaseFileTask::BackupFilter =
    QStringLiteral("Backup Files (*.Bck)|*.bck|Database files (*.db)|*.db|All Files (*.*)|*.*");

// Indexed by the enum's value, so the rows follow the order Backup, Restore, Pack.
const DatabaseFileLook& databaseFileLook(DatabaseFileJob job)
{
    static const DatabaseFileLook looks[] = {
        {"BckForm", QStringLiteral("Database Backup"), "BackUp", QStringLiteral("Destination Database ")},
        {"ResForm", QStringLiteral("Restore Database"), "Restore", QStringLiteral("Destination Database ")},
        {"PackForm", QStringLiteral("Database Packing"), "Compact", QStringLiteral("Destination Database")},
    };
    return looks[static_cast<int>(job)];
}

// Tried cheapest first: a case-insensitive text match, then equal non-empty canonical paths (which
// need the file to exist), then the same device and inode.
bool isSameFile(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath()) || sameInode(a, b);
}

// The moved-from object is left with an empty path and descriptor -1, so only one object ever
// closes the descriptor.
PackName::PackName(PackName&& other) noexcept
    : path_(std::exchange(other.path_, {})), descriptor_(std::exchange(other.descriptor_, -1))
{
}

// Closing its own descriptor first releases the lock this object held before it takes over the
// other's.
PackName& PackName::operator=(PackName&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        path_ = std::exchange(other.path_, {});
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

PackName::~PackName()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

// O_EXCL makes a taken name fail with EEXIST, so two runs never get the same number. For example,
// with PackPack.1 and PackPack.2 present it returns PackPack.3. Any other open failure throws with
// the system's message and the name.
PackName reservePackName(const QString& folder, int max)
{
    for (int n = 1; n <= max; ++n) {
        const QString name = QDir(folder).filePath(QStringLiteral("PackPack.%1").arg(n));
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw db::DbError(QString::fromLocal8Bit(std::strerror(errno)) + QLatin1String(": ") + shown(name), errno);
        // A new empty file is nobody else's yet: the lock is free.
        ::flock(fd, LOCK_EX | LOCK_NB);
        return PackName(name, fd);
    }
    return {};
}

QStringList removeStrayPackNames(const QString& folder)
{
    // Only numbers from 1 to 999 without a leading zero, the names reservePackName makes;
    // PackPack.07 or PackPack.1000 are left alone.
    static const QRegularExpression packName(QStringLiteral("^PackPack\\.[1-9][0-9]{0,2}$"));
    const QDir dir(folder);
    QStringList removed;
    for (const QString& name : dir.entryList({QStringLiteral("PackPack.*")}, QDir::Files | QDir::NoSymLinks)) {
        if (!packName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // O_NOFOLLOW refuses a link under a matching name. A name that cannot be opened is left in
        // place.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A running pack holds its name's lock; a name whose lock is free was left by a run that ended.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            removed << name;
        ::close(fd);
    }
    return removed;
}

DatabaseFileTask::DatabaseFileTask(DatabaseFileJob job, Kov1State& state, Dialogs& dialogs, Cursor& cursor,
                                   const Clock& clock, DatabaseFileControls& controls)
    : job_(job), state_(state), dialogs_(dialogs), cursor_(cursor), clock_(clock), controls_(controls)
{
}

// A restore starts with an empty source and a backup with an empty destination; every other box
// starts at the main database.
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
    // Repeats until a chosen name passes checkChosen or the dialog is cancelled. A failing check
    // has already reset the box, so the next dialog opens on the reset name.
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

// Falls back to AppDir when the box is empty or its folder no longer exists.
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
    // The test file is removed when probe goes out of scope, so a successful test leaves nothing
    // behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".talvern-write-test-XXXXXX")));
    if (probe.open())
        return false;
    tell(QStringLiteral("Cannot write into ") + shown(folder));
    return true;
}

// Returns true when the name can be used. A source must be an existing file; a failing source is
// reset to empty for a restore and to the main database otherwise, as load sets it. A destination
// passes unless its folder is missing.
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

namespace {

const QString InUseByAnother = QStringLiteral(" is in use by another program; close it and try again");

// The year a DATN or MDAN file is named for; 0 for other names.
int yearInName(const QString& path)
{
    // The four digits must follow the prefix and be followed by a dot; for example, DATN2023.db or
    // mdan1999.bck give 2023 and 1999.
    static const QRegularExpression named(QStringLiteral("^(?:DATN|MDAN)([0-9]{4})\\."),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = named.match(QFileInfo(path).fileName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A single year stands alone; otherwise a range such as "2022 to 2023".
QString yearsText(const db::RowYears& years)
{
    return years.first == years.last ? QString::number(years.first)
                                     : QStringLiteral("%1 to %2").arg(years.first).arg(years.last);
}

// A file this system wrote, whether or not it can be read now: worth keeping when it is replaced.
bool isSystemDatabase(const db::DatabaseFileInfo& info)
{
    using State = db::DatabaseFileInfo::State;
    return info.state == State::Ours || info.state == State::OtherVersion || info.state == State::Damaged;
}

} // namespace

// Anything inspectDatabaseFile does not report as ours is refused. A file it reports in use gets
// its own message.
bool DatabaseFileTask::refusedAsSource(const QString& source)
{
    const db::DatabaseFileInfo info = db::inspectDatabaseFile(source);
    if (info.isOurs())
        return false;
    if (info.state == db::DatabaseFileInfo::State::InUse)
        tell(source + InUseByAnother);
    else
        tell(source + QStringLiteral(" is not a database of this system"));
    return true;
}

bool DatabaseFileTask::refusedAsYearFile(const QString& destination)
{
    // Empty paths in state are skipped, so an unset year file never matches.
    for (const QString* yearFile : {&state_.MainDbPath, &state_.DataDbPath, &state_.MergedDbPath}) {
        if (!yearFile->isEmpty() && isSameFile(destination, *yearFile)) {
            tell(destination + QStringLiteral(" is one of the year's database files; only a restore replaces it"));
            return true;
        }
    }
    return false;
}

bool DatabaseFileTask::refusedAsHeld(const QString& path)
{
    if (!db::Connection::isOpen(path))
        return false;
    tell(path + QStringLiteral(" is open in this program and cannot be replaced"));
    return true;
}

// Refused when either test reports the file open in another program.
bool DatabaseFileTask::refusedAsInUse(const QString& path)
{
    if (!db::isOpenInAnotherProcess(path) && db::inspectDatabaseFile(path, false).state != db::DatabaseFileInfo::State::InUse)
        return false;
    tell(path + InUseByAnother);
    return true;
}

// Asks only about a source that is a transactions database of this system. The destination's year
// comes from its name, else from its rows when they all fall in one year. Nothing is asked when
// there is no year, when the source reports no years, or when every source row is in that year.
// For example, restoring 2022 rows over DATN2023.db asks, with No as the default; only Yes lets
// the restore go on.
bool DatabaseFileTask::declinedOtherYear(const QString& source, const QString& destination)
{
    const db::DatabaseFileInfo from = db::inspectDatabaseFile(source, false);
    if (!from.isOurs() || from.kind != db::DatabaseKind::Transactions)
        return false;
    int year = yearInName(destination);
    if (year == 0 && db::inspectDatabaseFile(destination, false).isOurs()) {
        const db::RowYears held = db::yearsOfRows(destination);
        year = held.first == held.last ? held.first : 0;
    }
    const db::RowYears years = db::yearsOfRows(source);
    if (year == 0 || !years.any() || (years.first == year && years.last == year))
        return false;
    Message question{source + QStringLiteral(" holds transactions of ") + yearsText(years) + QStringLiteral(", not of ")
                         + QString::number(year) + QStringLiteral("; restore it over ") + destination
                         + QStringLiteral("?"),
                     QStringLiteral("Message Screen"), MessageButtons::YesNo, MessageIcon::None};
    question.defaultNo = true;
    return dialogs_.ask(question) != MessageAnswer::Yes;
}

bool DatabaseFileTask::declinedOverwrite(const QString& destination)
{
    // A destination that does not exist yet is not asked about.
    if (!QFileInfo::exists(destination))
        return false;
    const Message question{destination + QStringLiteral(" exists;  Over-Write it?"), QStringLiteral("Message Screen"),
                           MessageButtons::YesNo, MessageIcon::None};
    return dialogs_.ask(question) != MessageAnswer::Yes;
}

namespace {

QString jobWord(DatabaseFileJob job)
{
    // Indexed by the enum's value, in the same order as databaseFileLook's table.
    static const char* const words[] = {"backup", "restore", "pack"};
    return QLatin1String(words[static_cast<int>(job)]);
}

} // namespace

QString DatabaseFileTask::keptName(const QString& destination) const
{
    // The time comes from the injected clock, so the kept name follows whatever that clock
    // reports.
    return freeKeptName(destination, jobWord(job_), clock_.now());
}

void DatabaseFileTask::removeOlderKeptCopy(const QString& source, const QString& destination,
                                           const db::CopySteps& steps) const
{
    const QString& kept = steps.keepReplacedAs;
    // Without a newer copy (nothing to keep, or the file was gone when it was replaced) the older
    // one is the only copy there is.
    if (kept.isEmpty() || !QFileInfo::exists(kept))
        return;
    // Undoing a job from the copy it kept leaves that copy where it is.
    removeOlderKeptCopies(destination, jobWord(job_), {kept, source});
}

// The order matters. The blank checks come first, then pack goes its own way because working in
// place is allowed for it. For backup and restore, the same-file test comes before the source is
// inspected, and the two questions come last, so nothing is asked about a copy that would be
// refused.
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
    } else if (refusedAsYearFile(destination)) {
        return;
    }
    // A destination held by this program, open in another, or in a folder that takes no new file
    // is refused before any question is asked.
    if (refusedAsHeld(destination) || refusedAsInUse(destination) || refusedAsUnwritable(destination))
        return;
    if (job_ == DatabaseFileJob::Restore && declinedOtherYear(source, destination))
        return;
    if (declinedOverwrite(destination))
        return;
    runBackupOrRestore(source, destination);
}

namespace {

QString completed(const QString& line, const db::CopySteps& steps)
{
    return steps.keepReplacedAs.isEmpty()
               ? line
               : line + QStringLiteral("; the replaced file is kept as ") + shown(steps.keepReplacedAs);
}

} // namespace

void DatabaseFileTask::runBackupOrRestore(const QString& source, const QString& destination)
{
    // busy is optional so an error can drop the hourglass before its message is shown; on success,
    // it lasts until the function returns.
    const bool backup = job_ == DatabaseFileJob::Backup;
    // The line is on screen under the hourglass before the work starts; an error is shown without it.
    std::optional<BusyGuard> busy(std::in_place, cursor_);
    controls_.setUpdateMessage(backup ? QStringLiteral("Database Back-up in Progress")
                                      : QStringLiteral("Database Restore in Progress"));
    db::CopySteps steps;
    // A restore keeps whatever it replaces beside it, a backup the database of this system it replaces.
    if (backup ? isSystemDatabase(db::inspectDatabaseFile(destination, false)) : QFileInfo::exists(destination))
        steps.keepReplacedAs = keptName(destination);
    try {
        db::PendingFile::removeStraysBeside(destination);
        db::backupDatabase(source, destination, steps);
    } catch (const db::DbError& e) {
        busy.reset();
        tell(e.displayText());
        controls_.setUpdateMessage(backup ? QStringLiteral("Database Back-up Not Done")
                                          : QStringLiteral("Database Restore Not Done"));
        return;
    }
    // Only a successful copy removes the older kept copy, so a failed job leaves every earlier
    // copy in place.
    removeOlderKeptCopy(source, destination, steps);
    controls_.setUpdateMessage(completed(backup ? QStringLiteral("Database back-up Completed")
                                                : QStringLiteral("Database Restore completed"),
                                         steps));
}

// When source and destination are one file, only the held and in-use tests apply, and a reserved
// PackPack name in the source's folder is passed as the output. Otherwise output stays empty, and
// the destination gets the full set of refusals plus a kept copy when it is a database of this
// system.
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
    // output keeps its lock until runPack returns, through packDatabase, so removeStrayPackNames
    // in another run leaves this name alone.
    PackName output;
    db::CopySteps steps;
    if (!inPlace) {
        if (refusedAsYearFile(destination) || refusedAsHeld(destination) || refusedAsInUse(destination)
            || refusedAsUnwritable(destination) || declinedOverwrite(destination))
            return;
        if (isSystemDatabase(db::inspectDatabaseFile(destination, false)))
            steps.keepReplacedAs = keptName(destination);
    } else if (refusedAsHeld(source) || refusedAsInUse(source)) {
        return;
    }
    const QString folder = QFileInfo(source).absolutePath();
    // Cleared before reserving, so names left by killed runs do not use up the 999 numbers.
    removeStrayPackNames(folder);
    if (inPlace) {
        // The packed file is written beside the source, so it can take the source's name in one step.
        try {
            output = reservePackName(folder);
        } catch (const db::DbError& e) {
            tell(e.displayText());
            controls_.setUpdateMessage(QStringLiteral("Database Packing Not Done"));
            return;
        }
        if (output.path().isEmpty()) {
            tell(QStringLiteral("No free temporary name (PackPack.1 to PackPack.%1)").arg(MaxPackNames));
            controls_.setUpdateMessage(QStringLiteral("Database Packing Not Done"));
            return;
        }
    }
    std::optional<BusyGuard> busy(std::in_place, cursor_);
    controls_.setUpdateMessage(QStringLiteral("Database Packing in Progress"));
    try {
        db::PendingFile::removeStraysBeside(inPlace ? source : destination);
        db::packDatabase(source, inPlace ? source : destination, output.path(), steps);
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
    removeOlderKeptCopy(source, destination, steps);
    controls_.setUpdateMessage(completed(QStringLiteral("Database Packing Completed"), steps));
}

} // namespace talvern
