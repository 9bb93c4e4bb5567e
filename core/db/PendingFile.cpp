/*
 * Builds a file or folder under a passing name ending in ".building-<pid>" beside its final place,
 * then moves it there with one rename and puts the folder's entry on disk. The constructor
 * resolves the final place with placeOf and clears any leftover passing name. The caller then
 * builds at buildPath, calls flush, may call keepReplaced, and ends with moveIntoPlace. The
 * destructor removes the passing name unless moved_ is set, and undo removes what was moved.
 * flushFile and flushFolder report each success to one process-wide observer.
 */
#include "PendingFile.h"
#include "DbError.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace talvern::db {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The number defaults to errno as it is when the call is made, so a caller that makes another call
// first passes the saved value, as keepReplaced does.
[[noreturn]] void throwErrno(const QString& what, const QString& path, int number = errno)
{
    throw DbError(QStringLiteral("%1 %2: %3").arg(what, shown(path), QString::fromLocal8Bit(std::strerror(number))),
                  number);
}

// The final place by the folder's canonical path, and by the file's own when it exists (a link to
// a file elsewhere replaces that file), so the passing name lies on the same file system.
QString placeOf(const QString& path)
{
    // A link "/srv/Kov.db" to "/mnt/x/real.db" gives "/mnt/x/real.db"; a name that does not exist
    // yet gives the canonical folder plus the file name, or the plain absolute path when the
    // folder cannot be resolved.
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        const QString file = info.canonicalFilePath();
        if (!file.isEmpty())
            return file;
    }
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// The process a passing name was made by, from its ".building-<pid>" ending (and "-journal" after
// it); 0 when the name is no passing name.
long builderOf(const QString& name)
{
    // "Kov.db.building-4711-journal" gives 4711, and a name without this ending gives 0; at most
    // nine digits means toLong cannot overflow.
    static const QRegularExpression passing(QStringLiteral("\\.building-([0-9]{1,9})(?:-journal)?$"));
    const QRegularExpressionMatch m = passing.match(name);
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

bool isRunning(long pid)
{
    // Signal 0 sends nothing and only probes for the process; EPERM means it exists under another
    // user, so it counts as running.
    return pid == QCoreApplication::applicationPid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool nameTaken(const QString& path)
{
    const QFileInfo info(path);
    // isSymLink catches a dangling link, for which exists() is false because it follows the link.
    return info.exists() || info.isSymLink();
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    int close()
    {
        // fd_ becomes -1 so the destructor does not close the descriptor a second time.
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// A copy on disk for file systems without hard links; made exclusively, so nothing is overwritten.
void copyExclusively(const QString& from, const QString& to)
{
    const Descriptor in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        throwErrno(QStringLiteral("cannot read"), from);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        throwErrno(QStringLiteral("cannot read"), from);
    // O_EXCL fails when anything, even a link, is at `to`; the new file takes the source's
    // permission bits.
    Descriptor out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (out.get() < 0)
        throwErrno(QStringLiteral("cannot create"), to);
    // The try starts only after the exclusive create, so the unlink below never removes a file
    // that was already at `to`.
    try {
        std::vector<char> buffer(1 << 20);
        for (;;) {
            const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno(QStringLiteral("cannot read"), from);
            if (n == 0)
                break;
            // write may take fewer bytes than asked, so it loops until the whole block is written.
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out.get(), buffer.data() + done, size_t(n - done));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w < 0)
                    throwErrno(QStringLiteral("cannot write"), to);
                done += w;
            }
        }
        // The copy counts as made only after fsync and close both succeed; otherwise the half copy
        // is unlinked.
        if (::fsync(out.get()) != 0 || out.close() != 0)
            throwErrno(QStringLiteral("cannot write"), to);
    } catch (...) {
        ::unlink(QFile::encodeName(to).constData());
        throw;
    }
}

} // namespace

namespace {

FlushObserver& flushObserver()
{
    // A function-local static exists before its first use, whatever order statics are built in.
    static FlushObserver observer;
    return observer;
}

void flushed(const QString& path)
{
    if (flushObserver())
        flushObserver()(path);
}

} // namespace

// std::exchange hands back the previous observer, so a caller can put it back later.
FlushObserver setFlushObserver(FlushObserver observer) { return std::exchange(flushObserver(), std::move(observer)); }

void flushFile(const QString& path)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        throwErrno(QStringLiteral("cannot flush"), path);
    flushed(path);
}

void flushFolder(const QString& folder)
{
    Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse to flush a folder; the entry is then as safe as they make it.
    if (fd.get() < 0 || (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS))
        throwErrno(QStringLiteral("cannot flush the folder"), folder);
    flushed(folder);
}

// buildPath_ is built from the resolved finalPath_, which is declared first and so set first; with
// "/srv/Kov.db" and pid 4711 it is "/srv/Kov.db.building-4711".
PendingFile::PendingFile(const QString& finalPath, Placing placing, Refusal refuse)
    : finalPath_(placeOf(finalPath)),
      buildPath_(finalPath_ + QStringLiteral(".building-%1").arg(QCoreApplication::applicationPid())),
      placing_(placing), refuse_(std::move(refuse))
{
    if (placing_ == Placing::NewOnly && nameTaken(finalPath_))
        refuseTaken();
    // Clears what an earlier object of this process may have left under the same passing name.
    removeBuild();
}

// The reserved name is not cleared here, and refuse_ stays empty, so refuseTaken only throws
// DbError.
PendingFile::PendingFile(const QString& finalPath, const QString& buildPath, Placing placing)
    : finalPath_(placeOf(finalPath)), buildPath_(placeOf(buildPath)), placing_(placing)
{
}

PendingFile::~PendingFile()
{
    if (!moved_)
        removeBuild();
}

void PendingFile::refuseTaken() const
{
    // refuse_ is expected to throw in the caller's words; if it returns, the generic DbError
    // follows.
    if (refuse_)
        refuse_(finalPath_);
    throw DbError(shown(finalPath_) + QStringLiteral(" already exists (it is not overwritten)"),
                  DbErrorNumber::DatabaseExists);
}

void PendingFile::removeBuild()
{
    const QFileInfo info(buildPath_);
    if (info.isDir())
        QDir(buildPath_).removeRecursively();
    else
        QFile::remove(buildPath_);
    // Also drops the "-journal" companion that SQLite writes beside a database built there.
    QFile::remove(buildPath_ + QStringLiteral("-journal"));
}

void PendingFile::flush() { flushFile(buildPath_); }

void PendingFile::keepReplaced(const QString& keptPath) const
{
    const QByteArray from = QFile::encodeName(finalPath_);
    const QByteArray to = QFile::encodeName(keptPath);
    if (::link(from.constData(), to.constData()) == 0)
        return;
    // errno is saved at once, because later calls may overwrite it.
    const int why = errno;
    // A taken keptPath fails with EEXIST and is thrown here; only the no-link errors fall back to
    // a copy.
    if (why != EPERM && why != EOPNOTSUPP && why != EXDEV && why != EMLINK)
        throwErrno(QStringLiteral("cannot keep the replaced file as"), keptPath, why);
    copyExclusively(finalPath_, keptPath);
}

void PendingFile::moveIntoPlace()
{
    const QByteArray from = QFile::encodeName(buildPath_);
    const QByteArray to = QFile::encodeName(finalPath_);
    if (placing_ == Placing::NewOnly) {
        if (nameTaken(finalPath_))
            refuseTaken();
        // The name is checked again by the rename itself, so nothing that appeared meanwhile is lost.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST)
                refuseTaken();
            // EINVAL or ENOSYS means the kernel or file system lacks RENAME_NOREPLACE; a plain
            // rename then follows the earlier nameTaken check.
            if ((errno != EINVAL && errno != ENOSYS) || ::rename(from.constData(), to.constData()) != 0)
                throwErrno(QStringLiteral("cannot create"), finalPath_);
        }
    } else {
        struct stat replaced {};
        // When nothing is at the final name, stat fails and the build keeps its own permissions.
        if (::stat(to.constData(), &replaced) == 0 && ::chmod(from.constData(), replaced.st_mode & 07777) != 0)
            throwErrno(QStringLiteral("cannot set the permissions of"), buildPath_);
        if (::rename(from.constData(), to.constData()) != 0)
            throwErrno(QStringLiteral("cannot replace"), finalPath_);
    }
    // Set before the folder flush, so that if the flush throws, undo can still take the move back
    // and the destructor leaves the final name alone.
    moved_ = true;
    flushFolder(QFileInfo(finalPath_).absolutePath());
}

void PendingFile::undo()
{
    if (!moved_)
        return;
    if (QFileInfo(finalPath_).isDir())
        QDir(finalPath_).removeRecursively();
    else
        QFile::remove(finalPath_);
    moved_ = false;
}

QStringList PendingFile::removeStraysBeside(const QString& finalPath)
{
    const QDir folder = QFileInfo(placeOf(finalPath)).absoluteDir();
    QStringList removed;
    // QDir::Hidden includes dot names; QDir::Files leaves out passing folders.
    for (const QString& name : folder.entryList({QStringLiteral("*.building-*")}, QDir::Files | QDir::Hidden)) {
        const long pid = builderOf(name);
        // pid 0 covers names the glob matches but the pattern rejects, such as "x.building-old".
        if (pid <= 0 || isRunning(pid))
            continue;
        if (QFile::remove(folder.filePath(name)))
            removed << name;
    }
    return removed;
}

} // namespace talvern::db
