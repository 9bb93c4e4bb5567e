#include "DatabaseCopy.h"
#include "DatabaseFiles.h"
#include "PendingFile.h"
#include "SqliteError.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <exception>
#include <memory>
#include <optional>
#include <algorithm>
#include <thread>
#include <sqlite3.h>

namespace talvern::db {

namespace {

// Pages copied per step of the online backup: large enough that the steps cost nothing, small
// enough that the progress hook is called often.
constexpr int StepPages = 4096;
// How long the copy waits for a lock another connection holds before giving up.
constexpr int BusyMilliseconds = 2000;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, CloseDb>;

Handle openHandle(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        if (!raw)
            throw DbError(QString::fromUtf8(sqlite3_errstr(rc)) + QLatin1String(": ") + shown(path), rc);
        throwSqliteError(raw, shown(path));
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BusyMilliseconds);
    return db;
}

void run(sqlite3* db, const char* sql, const QString& path)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throwSqliteError(db, shown(path));
}

// The first column of each row of sql.
QStringList column(sqlite3* db, const char* sql, const QString& path)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        throwSqliteError(db, shown(path));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    if (rc != SQLITE_DONE)
        throwSqliteError(db, shown(path));
    return out;
}

QByteArray header(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
}

bool isSqliteFile(const QString& path)
{
    return header(path).startsWith(QByteArrayView("SQLite format 3\0", 16));
}

// The engine's quick check; empty when the file passes, else what it found first.
QString quickCheckProblem(sqlite3* db, const QString& path)
{
    const QStringList rows = column(db, "PRAGMA quick_check", path);
    return rows == QStringList{QStringLiteral("ok")} ? QString() : rows.value(0, QStringLiteral("no answer"));
}

void checkNewFile(const QString& buildPath, const QString& destination)
{
    const Handle db = openHandle(buildPath, SQLITE_OPEN_READONLY);
    const QString problem = quickCheckProblem(db.get(), buildPath);
    if (!problem.isEmpty())
        throw CopyCheckFailed(QStringLiteral("the new copy for %1 fails the check: %2").arg(shown(destination), problem),
                              SQLITE_CORRUPT);
}

// Holds an existing destination that is an SQLite file under its exclusive lock: opening it
// through the engine first rolls back what a crash left in its journal, so that no journal is
// left to be played onto the file that takes its name.
class DestinationLock {
public:
    explicit DestinationLock(const QString& path)
    {
        if (!QFileInfo(path).isFile() || !isSqliteFile(path))
            return;
        db_ = openHandle(path, SQLITE_OPEN_READWRITE);
        const int rc = sqlite3_exec(db_.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return;
        // A file that does not open as a database is replaced as any other file; one in use is not.
        const int primary = sqlite3_extended_errcode(db_.get()) & 0xff;
        if (primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT)
            throwSqliteError(db_.get(), shown(path));
        db_.reset();
    }
    ~DestinationLock()
    {
        if (db_)
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    Handle db_;
};

// The checked new file takes the destination's place.
void replaceDestination(PendingFile& pending, const CopySteps& steps)
{
    // The file goes to disk while the check reads it back from memory.
    std::exception_ptr flushFailed;
    {
        const std::jthread flusher([&] {
            try {
                pending.flush();
            } catch (...) {
                flushFailed = std::current_exception();
            }
        });
        checkNewFile(pending.buildPath(), pending.finalPath());
    }
    if (flushFailed)
        std::rethrow_exception(flushFailed);
    if (steps.beforeReplace)
        steps.beforeReplace();
    const DestinationLock lock(pending.finalPath());
    if (!steps.keepReplacedAs.isEmpty() && QFileInfo::exists(pending.finalPath()))
        pending.keepReplaced(steps.keepReplacedAs);
    pending.moveIntoPlace();
}

Handle openSource(const QString& source)
{
    if (!QFileInfo(source).isFile())
        throw DbError(QStringLiteral("unable to open database file: %1").arg(shown(source)), SQLITE_CANTOPEN);
    if (!isSqliteFile(source))
        throw DbError(QStringLiteral("file is not a database: %1").arg(shown(source)), SQLITE_NOTADB);
    return openHandle(source, SQLITE_OPEN_READONLY);
}

void copyPages(sqlite3* source, const QString& sourcePath, const QString& buildPath, const CopySteps& steps)
{
    const Handle target = openHandle(buildPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The new file is nobody's until it is renamed into place, and it is checked and flushed then:
    // no journal or syncing while it is written.
    run(target.get(), "PRAGMA journal_mode = OFF", buildPath);
    run(target.get(), "PRAGMA synchronous = OFF", buildPath);
    // One read transaction over every step: the copy is the source as of one commit, and a writer
    // elsewhere waits for the copy instead of making it start again.
    run(source, "BEGIN", sourcePath);
    const auto endRead = [source] { sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr); };
    try {
        column(source, "SELECT count(*) FROM sqlite_schema", sourcePath);
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
        if (!backup)
            throwSqliteError(target.get(), shown(buildPath));
        const qint64 pageSize = column(source, "PRAGMA page_size", sourcePath).value(0).toLongLong();
        if (steps.progress)
            steps.progress(0, column(source, "PRAGMA page_count", sourcePath).value(0).toLongLong() * pageSize);
        int rc = SQLITE_OK;
        // Counted in time, not in tries: a step that meets a lock has already waited on it itself.
        QElapsedTimer busy;
        for (;;) {
            rc = sqlite3_backup_step(backup, StepPages);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                if (!busy.isValid())
                    busy.start();
                if (busy.elapsed() >= BusyMilliseconds)
                    break;
                sqlite3_sleep(10);
                continue;
            }
            busy.invalidate();
            if (rc != SQLITE_OK && rc != SQLITE_DONE)
                break;
            if (steps.progress) {
                const qint64 total = sqlite3_backup_pagecount(backup);
                steps.progress((total - sqlite3_backup_remaining(backup)) * pageSize, total * pageSize);
            }
            if (rc == SQLITE_DONE)
                break;
        }
        // The finish leaves the last step's failure on the target connection, a lock given up on too.
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            throwSqliteError(target.get(), shown(sourcePath));
    } catch (...) {
        endRead();
        throw;
    }
    endRead();
}

int callProgress(void* context)
{
    static_cast<const std::function<void()>*>(context)->operator()();
    return 0;
}

void vacuumInto(sqlite3* source, const QString& sourcePath, const QString& buildPath, const CopySteps& steps)
{
    // The engine calls back every so many instructions while it writes the packed file.
    const qint64 total = QFileInfo(sourcePath).size();
    const std::function<void()> report = [&] { steps.progress(QFileInfo(buildPath).size(), total); };
    if (steps.progress)
        sqlite3_progress_handler(source, 100000, callProgress, const_cast<std::function<void()>*>(&report));
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(source, "VACUUM INTO ?", -1, &raw, nullptr) != SQLITE_OK)
        throwSqliteError(source, shown(sourcePath));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    const QByteArray name = QFile::encodeName(buildPath);
    sqlite3_bind_text(raw, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(raw);
    sqlite3_progress_handler(source, 0, nullptr, nullptr);
    if (rc != SQLITE_DONE)
        throwSqliteError(source, shown(sourcePath));
}

} // namespace

DatabaseFileInfo inspectDatabaseFile(const QString& path, bool quickCheck)
{
    using State = DatabaseFileInfo::State;
    DatabaseFileInfo info;
    if (!QFileInfo(path).isFile())
        return info;
    const QByteArray head = header(path);
    const QByteArray kind = head.mid(4, 15);
    if (kind == "Standard Jet DB" || kind == "Standard ACE DB") {
        info.state = State::Access;
        return info;
    }
    info.state = State::NotDatabase;
    if (!isSqliteFile(path))
        return info;
    try {
        const Handle db = openHandle(path, SQLITE_OPEN_READONLY);
        const int version = column(db.get(), "PRAGMA user_version", path).value(0).toInt();
        QSet<QString> tables;
        for (const QString& t : column(db.get(), "SELECT name FROM sqlite_schema WHERE type = 'table'", path))
            tables.insert(t.toLower());
        bool known = false;
        for (const DatabaseKind k : {DatabaseKind::Main, DatabaseKind::Transactions, DatabaseKind::Help}) {
            bool all = true;
            for (const TableDef* t : Schema::tablesOf(k))
                all = all && tables.contains(t->name.toLower());
            if (all && !known) {
                info.kind = k;
                known = true;
            }
        }
        if (!known)
            return info;
        // Files of an earlier layout are brought up to date when they are opened; later ones are not ours.
        if (version < 1 || version > DatabaseFiles::FormatVersion) {
            info.state = State::OtherVersion;
            return info;
        }
        info.problem = quickCheck ? quickCheckProblem(db.get(), path) : QString();
        info.state = info.problem.isEmpty() ? State::Ours : State::Damaged;
    } catch (const DbError& e) {
        const int primary = e.number() & 0xff;
        info.state = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? State::InUse : State::Damaged;
        info.problem = e.message();
    }
    return info;
}

RowYears yearsOfRows(const QString& transactionsPath)
{
    const Handle db = openHandle(transactionsPath, SQLITE_OPEN_READONLY);
    // The one value of sql with an optional text bound; nullopt for Null.
    const auto value = [&](const char* sql, const std::optional<QByteArray>& bound = {}) -> std::optional<QByteArray> {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK)
            throwSqliteError(db.get(), shown(transactionsPath));
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
        if (bound)
            sqlite3_bind_text(raw, 1, bound->constData(), int(bound->size()), SQLITE_STATIC);
        if (sqlite3_step(raw) != SQLITE_ROW)
            throwSqliteError(db.get(), shown(transactionsPath));
        if (sqlite3_column_type(raw, 0) == SQLITE_NULL)
            return std::nullopt;
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), sqlite3_column_bytes(raw, 0));
    };
    RowYears years;
    const auto widen = [&years](const std::optional<QByteArray>& number, int perYear) {
        const int year = number ? int(number->toLongLong() / perYear) : 0;
        if (year == 0)
            return;
        years.first = years.first == 0 ? year : std::min(years.first, year);
        years.last = std::max(years.last, year);
    };
    // A period is yyyymm and a run digit; the first and last are at the ends of the period index.
    widen(value("SELECT min(ProcessDate_T) FROM TriaBalance"), 1000);
    widen(value("SELECT max(ProcessDate_T) FROM TriaBalance"), 1000);
    // Vouchers are indexed by run, then month: each run's first and last month, one run after another.
    for (auto run = value("SELECT min(SuppNo) FROM KovData"); run;
         run = value("SELECT min(SuppNo) FROM KovData WHERE SuppNo > ?", run)) {
        widen(value("SELECT min(ProcessDate / 100) FROM KovData WHERE SuppNo = ?", run), 100);
        widen(value("SELECT max(ProcessDate / 100) FROM KovData WHERE SuppNo = ?", run), 100);
    }
    return years;
}

void backupDatabase(const QString& source, const QString& destination, const CopySteps& steps)
{
    const Handle db = openSource(source);
    PendingFile pending(destination, PendingFile::Placing::Replace);
    copyPages(db.get(), source, pending.buildPath(), steps);
    replaceDestination(pending, steps);
}

void packDatabase(const QString& source, const QString& destination, const QString& buildPath, const CopySteps& steps)
{
    const Handle db = openSource(source);
    const auto pending = buildPath.isEmpty()
                             ? std::make_unique<PendingFile>(destination, PendingFile::Placing::Replace)
                             : std::make_unique<PendingFile>(destination, buildPath, PendingFile::Placing::Replace);
    vacuumInto(db.get(), source, pending->buildPath(), steps);
    replaceDestination(*pending, steps);
}

} // namespace talvern::db
