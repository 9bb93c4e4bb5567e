/*
 * Turns the engine's last error on a connection into a DbError, and adds the connection's file
 * names when the failure is about a file rather than a statement. throwSqliteError reads the
 * message and the extended code and appends any context. sqliteError calls filesOf only for
 * file-level codes, and only appends the names when the message does not already contain one.
 */
#include "SqliteError.h"
#include "DbError.h"
#include <QDir>
#include <algorithm>
#include <QStringList>
#include <sqlite3.h>

namespace talvern::db {

namespace {

// Failures that are about a file rather than a statement: the message says which file.
bool concernsTheFile(int code)
{
    // Extended codes keep the primary code in the low byte, so SQLITE_IOERR_READ (266) masks to
    // SQLITE_IOERR (10) and matches here.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList filesOf(sqlite3* db)
{
    QStringList files;
    // Schema 0 is main and 1 is temp, then the attached ones follow; sqlite3_db_name returns null
    // past the last one, which ends the loop.
    for (int i = 0;; ++i) {
        const char* schema = sqlite3_db_name(db, i);
        if (!schema)
            break;
        const char* file = sqlite3_db_filename(db, schema);
        // A temp or in-memory database has no file name, so it is left out.
        if (file && *file)
            files << QDir::toNativeSeparators(QString::fromUtf8(file));
    }
    return files;
}

DbError sqliteError(sqlite3* db, QString message, int code)
{
    if (concernsTheFile(code)) {
        const QStringList files = filesOf(db);
        const bool named = std::any_of(files.begin(), files.end(), [&](const QString& f) { return message.contains(f); });
        if (!files.isEmpty() && !named)
            message += QLatin1String(" (") + files.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return DbError(message, code);
}

void throwSqliteError(sqlite3* db, const QString& context)
{
    QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (!context.isEmpty())
        message += QLatin1String(": ") + context;
    throw sqliteError(db, message, sqlite3_extended_errcode(db));
}

} // namespace talvern::db
