/*
 * Builds the paths of the data directory's yearly and help database files, and creates empty ones.
 * createDatabaseFile refuses a taken name or a missing folder, then has PendingFile supply a
 * passing name, writeSchema build the whole schema there, and PendingFile move the result into
 * place. createYearFiles checks all three names first, then creates the main, DATN and MDAN files
 * in turn, and removes the ones it made if a later one fails. writeSchema works on a handle of its
 * own, which is closed when it returns and so before the file is moved.
 */
#include "DatabaseFiles.h"
#include "DbError.h"
#include "PendingFile.h"
#include "SqliteError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace talvern::db {

namespace {

QString yearName(const char* prefix, int year)
{
    // Pads the year to at least four digits: ("Kov", 2026) gives "Kov2026.db" and ("Kov", 26)
    // gives "Kov0026.db".
    return QLatin1String(prefix) + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + QLatin1String(".db");
}

// A name in use, by a file or by a link (even one that leads nowhere): the creator never writes there.
bool nameTaken(const QString& path)
{
    const QFileInfo f(path);
    // QFileInfo::exists follows a link and is false for one that leads nowhere, hence the separate
    // isSymLink test.
    return f.exists() || f.isSymLink();
}

// Raises DatabaseExists with the path in native form; it is also handed to PendingFile.
[[noreturn]] void refuseExisting(const QString& path)
{
    throw DbError(QStringLiteral("Database already exists: %1 (it is not overwritten)").arg(QDir::toNativeSeparators(path)),
                  DbErrorNumber::DatabaseExists);
}

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

void run(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs every statement in the text. Its message buffer is freed before throwing,
    // and throwSqliteError is given the handle and the statement text instead.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        sqlite3_free(error);
        throwSqliteError(db, sql);
    }
}

void writeSchema(const QString& path, DatabaseKind kind)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, nullptr);
    // The handle is owned at once because SQLite usually hands one back even when the open fails.
    // throwSqliteError can still be given it, and the deleter still closes it.
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (rc != SQLITE_OK)
        throwSqliteError(raw, QDir::toNativeSeparators(path));
    // A page size takes effect only while the file is empty, so it is set before any table is
    // written.
    run(db.get(), QStringLiteral("PRAGMA page_size = 4096"));
    // The file is not in use until renamed into place, so it is built without a journal or syncing;
    // the last write, with full syncing, puts all of it on disk.
    run(db.get(), QStringLiteral("PRAGMA journal_mode = OFF"));
    run(db.get(), QStringLiteral("PRAGMA synchronous = OFF"));
    // All the create statements, and the SysVariables row, go in one transaction.
    run(db.get(), QStringLiteral("BEGIN"));
    for (const QString& sql : Schema::createSql(kind))
        run(db.get(), sql);
    // Only the main file gets its single SysVariables row, filled with the columns' defaults.
    if (kind == DatabaseKind::Main)
        run(db.get(), QStringLiteral("INSERT INTO SysVariables DEFAULT VALUES"));
    run(db.get(), QStringLiteral("COMMIT"));
    run(db.get(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    run(db.get(), QStringLiteral("PRAGMA synchronous = FULL"));
    // This is written after journaling and full syncing are back on, and stores FormatVersion,
    // which is 3.
    run(db.get(), QStringLiteral("PRAGMA user_version = %1").arg(DatabaseFiles::FormatVersion));
}

} // namespace

QString DatabaseFiles::mainDbPath(const QString& dataDir, int year)
{
    return QDir(dataDir).filePath(yearName("Kov", year));
}

QString DatabaseFiles::dataDbPath(const QString& dataDir, int year)
{
    return QDir(dataDir).filePath(yearName("DATN", year));
}

QString DatabaseFiles::mergedDbPath(const QString& dataDir, int year)
{
    return QDir(dataDir).filePath(yearName("MDAN", year));
}

QString DatabaseFiles::helpDisplayPath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("Vemo.hlp"));
}

QString DatabaseFiles::helpMaintenancePath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("Pelmar.hlp"));
}

void DatabaseFiles::createDatabaseFile(const QString& path, DatabaseKind kind)
{
    if (nameTaken(path))
        refuseExisting(path);
    const QFileInfo target(path);
    // A missing folder is reported with the engine's cannot-open code, SQLITE_CANTOPEN, and the
    // message names the folder.
    if (!target.absoluteDir().exists())
        throw DbError(QStringLiteral("unable to open database file: the folder %1 does not exist")
                          .arg(QDir::toNativeSeparators(target.absolutePath())),
                      SQLITE_CANTOPEN);
    // Built under a passing name and renamed at the end, so a failure leaves no half-made file.
    PendingFile building(path, PendingFile::Placing::NewOnly, refuseExisting);
    writeSchema(building.buildPath(), kind);
    // This is reached only when writeSchema has returned, so the file being placed holds the whole
    // schema and its handle is closed.
    building.moveIntoPlace();
}

QStringList DatabaseFiles::createYearFiles(const QString& dataDir, int year)
{
    // createDatabaseFile checks each name again, which also refuses a name taken after this loop.
    const QStringList paths = {mainDbPath(dataDir, year), dataDbPath(dataDir, year), mergedDbPath(dataDir, year)};
    for (const QString& p : paths) {
        if (nameTaken(p))
            refuseExisting(p);
    }
    // The kinds run parallel to paths: the main file, then two transactions files.
    const DatabaseKind kinds[] = {DatabaseKind::Main, DatabaseKind::Transactions, DatabaseKind::Transactions};
    QStringList created;
    try {
        for (int i = 0; i < paths.size(); ++i) {
            createDatabaseFile(paths[i], kinds[i]);
            created << paths[i];
        }
    } catch (...) {
        for (const QString& p : created)
            QFile::remove(p);
        throw;
    }
    // The paths come back in main, DATN, MDAN order.
    return paths;
}

void DatabaseFiles::createHelpFile(const QString& path)
{
    createDatabaseFile(path, DatabaseKind::Help);
}

} // namespace talvern::db
