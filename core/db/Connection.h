#pragma once
#include "LruCache.h"
#include "Statement.h"
#include "Value.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;

namespace talvern::db {

struct SourcePlan;

// One open SQLite database file, shared by everything that works on that file: Connection::open
// hands out the same connection for the same file (by canonical path) as long as anyone holds it,
// so a Transaction on it covers every TableAccess on the file.
//
// Files are opened read-write and never created here (DatabaseFiles creates them); a missing file,
// a file that is not SQLite, or an old Access file fails with a DbError. A file of an earlier
// layout is brought to the current one as it is opened or attached (LayoutUpgrade). Journal mode is DELETE
// (a rollback journal): with it a transaction over attached files commits atomically across all
// of them, which WAL mode does not give.
//
// Single-threaded: a connection and its statements are used from one thread.
class Connection : public std::enable_shared_from_this<Connection> {
    struct Private {};

public:
    // The shared connection whose main database is the file at path.
    static std::shared_ptr<Connection> open(const QString& path);

    // Where the file at path is served: a file attached to a live connection is served by that
    // connection under its alias (so its writes join that connection's transactions); any other file
    // by its own connection as "main".
    struct Target {
        std::shared_ptr<Connection> connection;
        QString schema;  // "main" or the alias the file is attached under
    };
    static Target resolve(const QString& path);
    // A connection of its own on the file at path, for reads only and outside the sharing above, so
    // that another thread can read the file while the program's connection works on it: it sees what
    // is committed, not that connection's open transaction. Made and dropped on the program's thread;
    // the file must already be open there (it is not upgraded here).
    static std::shared_ptr<Connection> openReader(const QString& path);
    // Changes whenever an attachment is made or dropped; a holder of a Target resolves again then.
    static std::uint64_t registryGeneration();
    // Whether the program holds the file at path open, as a connection's own file or attached.
    static bool isOpen(const QString& path);

    Connection(Private, sqlite3* db, const QString& canonicalPath);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    // The opening brought the file from an earlier layout to the current one (LayoutUpgrade).
    bool upgradedOnOpen() const { return upgraded_; }
    sqlite3* handle() const { return db_; }

    // Runs one SQLite statement (not translated) with values bound to its "?" placeholders.
    void execute(const QString& sql, const std::vector<Value>& parameters = {});
    // A prepared statement kept by the connection for this exact SQL text, reset and with its
    // bindings cleared: preparing the same text again costs a hash look-up.
    std::shared_ptr<Statement> cached(const QString& sql);
    // A statement owned by the caller; it keeps the connection open while it lives.
    std::unique_ptr<Statement> prepare(const QString& sql);

    // Attaches another existing database file under alias, for transactions that must cover both
    // files. Not allowed inside a transaction. Record sources opened on that file afterwards are
    // served by this connection.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    bool inTransaction() const;
    // Moves whenever data may have changed through this connection (a write or a rollback).
    std::int64_t changeStamp() const;

    // The prepared record sources of the access objects, by schema and source text.
    std::shared_ptr<SourcePlan>* findPlan(const QString& key) { return plans_.find(key); }
    void keepPlan(const QString& key, std::shared_ptr<SourcePlan> plan) { plans_.insert(key, std::move(plan)); }

private:
    friend class Transaction;
    void configure(const QString& schema);

    sqlite3* db_;
    QString path_;
    std::vector<std::pair<QString, QString>> attached_;  // alias, canonical path
    LruCache<std::shared_ptr<Statement>> statements_{256};
    LruCache<std::shared_ptr<SourcePlan>> plans_{256};
    int transactionDepth_ = 0;
    bool upgraded_ = false;
    std::int64_t rollbacks_ = 0;
};

} // namespace talvern::db
