#include "LimitedReading.h"
#include "AdminError.h"
#include "core/db/DbError.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvern::admin {

namespace {

constexpr int ShownWarnings = 3;
// A warning with no end of line is counted once it is this long.
constexpr qsizetype LongestWarning = 4096;
// How often the parent looks at the child when it prints nothing.
constexpr int PollMs = 50;

struct Pipe {
    int read = -1;
    int write = -1;
    bool open()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
};

void writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}

// The child: runs the work with its output going to the parent, and says how it ended. Whatever the
// reader library prints, on either stream, is its warnings.
[[noreturn]] void child(const LimitedReading::Work& work, const ReadingLimits& limits, Pipe& out, Pipe& warnings,
                        Pipe& result)
{
    ::dup2(warnings.write, STDOUT_FILENO);
    ::dup2(warnings.write, STDERR_FILENO);
    // Line by line, so that the two streams' lines are not cut into each other.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // A crash ends the child at once, for the parent to report: the crash handlers it was born with
    // (a test framework's, a sanitizer's) are this process's, not the reading's.
    for (int crash : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(crash, SIG_DFL);
    // Ends with the parent, whatever ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // CPU time is also limited here, in case the parent cannot stop it; no core file is left behind.
    const rlim_t cpu = rlim_t(limits.seconds) + 1;
    const rlimit cpuLimit{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &cpuLimit);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QByteArray failure;
    bool unexplained = false;
    {
        QFile outFile;
        if (!outFile.open(out.write, QIODevice::WriteOnly | QIODevice::Unbuffered))
            _exit(3);
        QTextStream stream(&outFile);
        try {
            work(stream);
        } catch (const AdminError& e) {
            failure = e.message().toUtf8();
        } catch (const db::DbError& e) {
            failure = e.displayText().toUtf8();
        } catch (const std::exception& e) {
            failure = QByteArray(e.what());
        } catch (...) {
            unexplained = true;
        }
        stream.flush();
    }
    // What the library left in its buffers is its warnings too.
    std::fflush(nullptr);
    if (unexplained)
        _exit(2);
    if (failure.isEmpty())
        _exit(0);
    writeAll(result.write, failure);
    _exit(1);
}

qint64 residentMB(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// The reader's warnings: counted, the first few kept word for word.
class WarningTally {
public:
    void add(const char* bytes, qsizetype n)
    {
        partial_.append(bytes, n);
        qsizetype start = 0;
        for (qsizetype nl = partial_.indexOf('\n'); nl >= 0; nl = partial_.indexOf('\n', start)) {
            take(partial_.mid(start, nl - start));
            start = nl + 1;
        }
        partial_.remove(0, start);
        if (partial_.size() > LongestWarning) {
            take(partial_);
            partial_.clear();
        }
    }
    void finish()
    {
        take(partial_);
        partial_.clear();
    }
    // One line, or nothing when the reader said nothing.
    QString summary(const QString& shownFile) const
    {
        if (count_ == 0)
            return QString();
        if (count_ == 1)
            return QStringLiteral("The Access-file reader warned once while reading %1: %2\n").arg(shownFile, first_.value(0));
        return QStringLiteral("The Access-file reader warned %1 times while reading %2; the first: %3\n")
            .arg(count_)
            .arg(shownFile, first_.join(QStringLiteral(" | ")));
    }

private:
    void take(const QByteArray& line)
    {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        if (text.isEmpty())
            return;
        ++count_;
        if (first_.size() < ShownWarnings)
            first_ << text;
    }

    QByteArray partial_;
    qint64 count_ = 0;
    QStringList first_;
};

QString unreadable(const QString& shown)
{
    return QStringLiteral("%1 cannot be read: no process can be started for it").arg(shown);
}

} // namespace

void LimitedReading::run(const QString& source, const ReadingLimits& limits, const Work& work, QTextStream& out)
{
    const QString shown = QDir::toNativeSeparators(source);
    out.flush();
    Pipe outPipe, warnPipe, resultPipe;
    if (!outPipe.open() || !warnPipe.open() || !resultPipe.open())
        throw AdminError(unreadable(shown));
    // The child starts with this process's pages: only what it takes beyond them counts.
    const qint64 baseMB = residentMB(getpid());
    // Nothing this process has yet to print may be printed a second time by the child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw AdminError(unreadable(shown));
    if (pid == 0) {
        outPipe.closeRead();
        warnPipe.closeRead();
        resultPipe.closeRead();
        child(work, limits, outPipe, warnPipe, resultPipe);
    }
    outPipe.closeWrite();
    warnPipe.closeWrite();
    resultPipe.closeWrite();

    QByteArray printed, failure;
    WarningTally warnings;
    enum class Stopped { No, Memory, Time } stopped = Stopped::No;
    QElapsedTimer clock;
    clock.start();
    pollfd fds[3] = {{outPipe.read, POLLIN, 0}, {warnPipe.read, POLLIN, 0}, {resultPipe.read, POLLIN, 0}};
    int openPipes = 3;
    char buffer[65536];
    while (openPipes > 0) {
        if (::poll(fds, 3, PollMs) < 0 && errno != EINTR)
            break;
        for (pollfd& p : fds) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                p.fd = -1;
                --openPipes;
                continue;
            }
            if (p.fd == outPipe.read) {
                printed.append(buffer, n);
                // Whole lines are passed on as they come, so a long reading shows its progress.
                const qsizetype end = printed.lastIndexOf('\n');
                if (end >= 0) {
                    out << QString::fromUtf8(printed.left(end + 1));
                    out.flush();
                    printed.remove(0, end + 1);
                }
            } else if (p.fd == warnPipe.read) {
                warnings.add(buffer, n);
            } else {
                failure.append(buffer, n);
            }
        }
        if (stopped == Stopped::No) {
            if (residentMB(pid) - baseMB > limits.memoryMB)
                stopped = Stopped::Memory;
            else if (clock.elapsed() > qint64(limits.seconds) * 1000)
                stopped = Stopped::Time;
            if (stopped != Stopped::No)
                ::kill(pid, SIGKILL);
        }
    }
    if (openPipes > 0)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!printed.isEmpty())
        out << QString::fromUtf8(printed) << "\n";
    warnings.finish();
    out << warnings.summary(shown);
    out.flush();

    if (stopped == Stopped::Memory)
        throw AdminError(QStringLiteral("%1 is damaged: reading it took more than %2 MB of memory, and it was stopped. "
                                        "No new file was made.")
                             .arg(shown)
                             .arg(limits.memoryMB));
    if (stopped == Stopped::Time || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
        throw AdminError(QStringLiteral("%1 is damaged: reading it took more than %2, and it was stopped. "
                                        "No new file was made.")
                             .arg(shown, limits.seconds == 1 ? QStringLiteral("1 second")
                                                             : QStringLiteral("%1 seconds").arg(limits.seconds)));
    if (WIFSIGNALED(status))
        throw AdminError(QStringLiteral("%1 is damaged: its reading failed (signal %2). No new file was made.")
                             .arg(shown)
                             .arg(WTERMSIG(status)));
    if (!failure.isEmpty())
        throw AdminError(QString::fromUtf8(failure));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw AdminError(QStringLiteral("%1 is damaged: its reading failed (exit status %2). No new file was made.")
                             .arg(shown)
                             .arg(WEXITSTATUS(status)));
}

} // namespace talvern::admin
