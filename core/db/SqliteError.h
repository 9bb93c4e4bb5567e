#pragma once
#include <QString>

struct sqlite3;

namespace talvern::db {

// Throws DbError with the engine's last message on db (followed by context when given) and its
// extended result code.
[[noreturn]] void throwSqliteError(sqlite3* db, const QString& context = {});

} // namespace talvern::db
