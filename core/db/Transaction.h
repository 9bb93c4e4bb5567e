#pragma once
#include <QString>

namespace talvern::db {

class Connection;

// All-or-nothing work on a connection (and every file attached to it): construct, do the work,
// commit(). Leaving the scope without commit() - an exception half way - rolls everything back.
//
// The outermost guard runs BEGIN IMMEDIATE (the write locks of every file are taken at once, so a
// run cannot fail half way for another writer; one that holds a file is named), checks each file
// once per program run before its first write (SessionCheck), and its commit waits for readers
// as long as they need (LockWait); or BEGIN DEFERRED for ReadRun: a run of many reads (a look-up per card)
// then locks the file once instead of once per statement, and sees one consistent state of it.
// A guard made while a transaction is already open becomes a savepoint:
// its rollback undoes only its own part, and its commit hands its work to the enclosing
// transaction, which alone makes it permanent.
class Transaction {
public:
    enum class Mode { Write, ReadRun };
    explicit Transaction(Connection& connection, Mode mode = Mode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isNested() const { return !savepoint_.isEmpty(); }

private:
    void beginWrite();

    Connection& connection_;
    QString savepoint_;  // empty for the outermost guard
    bool active_ = true;
};

} // namespace talvern::db
