#pragma once
#include <QString>

struct sqlite3;

namespace talvern::db {

class Connection;

// A damaged database file is found before anything is written into it: the engine's quick check
// of each file runs before the first write into that file in this run of the program (once, not
// again for every later write of the same run).
class SessionCheck {
public:
    // Checks every file of the connection not yet checked in this run. Throws DbError naming the
    // first damaged file (SQLITE_CORRUPT); that file is checked again next time.
    static void beforeFirstWrite(sqlite3* db);
    // The same for the one file attached under `schema`: what a single row written into it needs.
    static void beforeFirstWrite(sqlite3* db, const QString& schema);
    // The engine's quick check of one file of the connection: "" when sound, else its first finding.
    static QString quickCheck(sqlite3* db, const QString& schema);
    static QString quickCheck(Connection& connection, const QString& schema);
};

} // namespace talvern::db
