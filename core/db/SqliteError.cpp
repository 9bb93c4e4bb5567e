#include "SqliteError.h"
#include "DbError.h"
#include <sqlite3.h>

namespace talvern::db {

void throwSqliteError(sqlite3* db, const QString& context)
{
    QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (!context.isEmpty())
        message += QLatin1String(": ") + context;
    throw DbError(message, sqlite3_extended_errcode(db));
}

} // namespace talvern::db
