#pragma once
#include <QString>
#include <QStringList>

struct sqlite3;

namespace talvern::db {

// Throws DbError with the engine's last message on db (followed by context when given) and its
// extended result code. A failure about a file (locked, full, damaged, unreadable) also names the
// files of the connection, unless the message already does.
[[noreturn]] void throwSqliteError(sqlite3* db, const QString& context = {});

// The engine's error as a DbError, with the connection's files named as above.
class DbError;
DbError sqliteError(sqlite3* db, QString message, int code);

// The files a connection has open (its main file first, then those attached), as shown to a user.
QStringList filesOf(sqlite3* db);

} // namespace talvern::db
