#pragma once
#include "DbError.h"
#include "Schema.h"
#include <QString>
#include <functional>

namespace talvern::db {

// What a file is, as the backup, restore and packing of database files tell them apart.
struct DatabaseFileInfo {
    enum class State {
        Missing,       // nothing at the path
        NotDatabase,   // not an SQLite file, or one without the tables of any of the system's files
        Access,        // an old Access (Jet) file
        OtherVersion,  // the system's kind of file, of a layout version this program does not know
        Damaged,       // it cannot be read, or fails the engine's quick check
        InUse,         // another program holds it under a lock that keeps it from being read
        Ours,          // a database of this system, of the kind below
    };
    State state = State::Missing;
    DatabaseKind kind = DatabaseKind::Main;
    QString problem;  // the engine's words when Damaged

    bool isOurs() const { return state == State::Ours; }
};

// Reads the file on a read-only handle of its own (never the shared Connection). quickCheck adds
// the engine's quick check of every page, which takes about a second per gigabyte.
DatabaseFileInfo inspectDatabaseFile(const QString& path, bool quickCheck = true);

// The years of the vouchers and trial-balance periods a transactions file holds (first and last);
// both 0 when it holds none. Read on a handle of its own, through the indexes. DbError when it
// cannot be read.
struct RowYears {
    int first = 0;
    int last = 0;
    bool any() const { return first != 0; }
};
RowYears yearsOfRows(const QString& transactionsPath);

// A new copy that fails its check after it was written; the destination is left as it was.
class CopyCheckFailed : public DbError {
public:
    using DbError::DbError;
};

// What a copy calls back while it runs, and what it keeps.
struct CopySteps {
    // Bytes written so far of the new file and the bytes it will hold (an estimate while packing);
    // a backup calls it with 0 first, once the new file is made and before any page is copied.
    std::function<void(qint64 done, qint64 total)> progress;
    // The new file is complete, checked and on disk; the destination is replaced next.
    std::function<void()> beforeReplace;
    // When not empty, the destination being replaced is kept under this name beside it.
    QString keepReplacedAs;
};

// Copies the database file source, whole and as of its last commit, with the engine's online
// backup into a new file beside destination; checks the new file, puts it on disk and renames it
// over destination in one step. A destination that is an SQLite file is first opened through
// the engine (which rolls back what a crash left in its journal) and kept under its exclusive
// lock until it is replaced. On any failure (DbError) the destination and the source are as they
// were and the new file is gone; a process killed on the way may leave the new file under its
// passing name and nothing else.
void backupDatabase(const QString& source, const QString& destination, const CopySteps& steps = {});

// The same with a packed copy (the engine's VACUUM INTO), written under buildPath: a name beside
// destination that the caller has reserved as an empty file, or empty for a passing name of the
// copy's own. destination may be the source itself.
void packDatabase(const QString& source, const QString& destination, const QString& buildPath,
                  const CopySteps& steps = {});

} // namespace talvern::db
