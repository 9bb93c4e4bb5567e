/*
 * Wraps SQLite transactions as scope guards that share the owning Connection's transactionDepth_
 * and rollbacks_ counters. The constructor starts a savepoint when a transaction is already open,
 * otherwise BEGIN DEFERRED for ReadRun or BEGIN IMMEDIATE for writes. commit() and rollback() each
 * end a guard once, lowering the depth again. A guard still active when destroyed is rolled back,
 * and a failure there is logged rather than thrown.
 */
#include "Transaction.h"
#include "Connection.h"
#include "DbError.h"
#include "LockWait.h"
#include "SessionCheck.h"
#include "SqliteError.h"
#include <QDebug>
#include <sqlite3.h>

namespace talvern::db {

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection)
{
    if (connection_.inTransaction()) {
        // Named from the depth so that nested guards differ: the outermost guard raises the depth
        // to 1, so the next guard gets "talvern_sp2".
        savepoint_ = QStringLiteral("talvern_sp%1").arg(connection_.transactionDepth_ + 1);
        connection_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else if (mode == Mode::ReadRun) {
        connection_.execute(QStringLiteral("BEGIN DEFERRED"));
    } else {
        beginWrite();
    }
    // Counted only after the opening statement succeeded; if it throws, the constructor fails, no
    // destructor runs and the depth stays as it was.
    ++connection_.transactionDepth_;
}

void Transaction::beginWrite()
{
    // The write locks of every file are taken now, before any work: a file another program is
    // writing into is named here rather than failing the work at its end.
    try {
        connection_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError& e) {
        // The low byte of an extended SQLite result code is its primary code, so every busy
        // variant matches; any other error is rethrown unchanged.
        if ((e.number() & 0xff) != SQLITE_BUSY)
            throw;
        const QStringList files = filesOf(connection_.handle());
        QString holder = LockWait::writerHolding(files);
        // When no single writer can be identified, every attached file is named instead.
        if (holder.isEmpty())
            holder = files.join(QStringLiteral(", "));
        // The engine's original number is kept so callers can still recognise a busy failure.
        throw DbError(QStringLiteral("The database file %1 is in use by another program. Nothing was changed; "
                                     "try again when that program has finished with it.")
                          .arg(holder),
                      e.number());
    }
    try {
        SessionCheck::beforeFirstWrite(connection_.handle());
    } catch (...) {
        // The constructor is about to throw, so no destructor will end this transaction; it is
        // rolled back here before rethrowing.
        connection_.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}

Transaction::~Transaction()
{
    if (!active_)
        return;
    try {
        rollback();
    } catch (const DbError& e) {
        qWarning("rollback failed: %s", qPrintable(e.displayText()));
    }
}

void Transaction::commit()
{
    if (!active_)
        throw DbError(QStringLiteral("the transaction has already ended"), SQLITE_MISUSE);
    if (isNested()) {
        connection_.execute(QStringLiteral("RELEASE ") + savepoint_);
    } else {
        // Readers of the files may still be reading: the commit waits for them.
        const LockWait::PatientCommit patient(connection_.handle());
        connection_.execute(QStringLiteral("COMMIT"));
    }
    // Cleared only after the statement succeeded; if COMMIT throws, the guard stays active and its
    // destructor rolls back.
    active_ = false;
    --connection_.transactionDepth_;
}

void Transaction::rollback()
{
    if (!active_)
        return;
    // Ended before the statements run, so a failing rollback leaves the depth right and is not
    // retried by the destructor.
    active_ = false;
    --connection_.transactionDepth_;
    ++connection_.rollbacks_;
    if (isNested()) {
        // ROLLBACK TO undoes the work but keeps the savepoint open; RELEASE then removes it.
        connection_.execute(QStringLiteral("ROLLBACK TO ") + savepoint_);
        connection_.execute(QStringLiteral("RELEASE ") + savepoint_);
    } else if (connection_.inTransaction()) {
        connection_.execute(QStringLiteral("ROLLBACK"));
    }
}

} // namespace talvern::db
