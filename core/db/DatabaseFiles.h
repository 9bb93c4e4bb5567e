#pragma once
#include "Schema.h"
#include <QString>
#include <QStringList>

namespace talvern::db {

// The database files of the data directory, and the creation of empty ones.
//
// The yearly files are SQLite files named "Kov2026.db", "DATN2026.db" and "MDAN2026.db"; a site's
// old Access files ("Kov2026.Mdb") carry another name and are never opened as ours. The help files
// keep their names "Vemo.hlp" and "Pelmar.hlp" (SQLite inside).
class DatabaseFiles {
public:
    // Stored as the files' user_version, for telling later layouts apart. 2: KovData has the one
    // run-and-month index. 3: the audit index holds every column of the row. An opening brings an
    // older file up to date (LayoutUpgrade).
    static constexpr int FormatVersion = 3;

    static QString mainDbPath(const QString& dataDir, int year);
    static QString dataDbPath(const QString& dataDir, int year);    // DATN: account codes as typed
    static QString mergedDbPath(const QString& dataDir, int year);  // MDAN: merged account codes
    static QString helpDisplayPath(const QString& dataDir);         // Vemo.hlp
    static QString helpMaintenancePath(const QString& dataDir);     // Pelmar.hlp

    // Creates a file with every table and index of its kind (and, for the main file, the one
    // SysVariables row). Refuses (DbError) to overwrite anything: an existing file is left alone.
    // The file appears complete or not at all.
    static void createDatabaseFile(const QString& path, DatabaseKind kind);
    // The three files of a year; none is created when any of them exists already. Returns their paths.
    static QStringList createYearFiles(const QString& dataDir, int year);
    static void createHelpFile(const QString& path);
};

} // namespace talvern::db
