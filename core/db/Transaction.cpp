#include "Transaction.h"
#include "Connection.h"
#include "DbError.h"
#include <QDebug>
#include <sqlite3.h>

namespace talvern::db {

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection)
{
    if (connection_.inTransaction()) {
        savepoint_ = QStringLiteral("talvern_sp%1").arg(connection_.transactionDepth_ + 1);
        connection_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        connection_.execute(mode == Mode::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
    }
    ++connection_.transactionDepth_;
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
    connection_.execute(isNested() ? QStringLiteral("RELEASE ") + savepoint_ : QStringLiteral("COMMIT"));
    active_ = false;
    --connection_.transactionDepth_;
}

void Transaction::rollback()
{
    if (!active_)
        return;
    active_ = false;
    --connection_.transactionDepth_;
    ++connection_.rollbacks_;
    if (isNested()) {
        connection_.execute(QStringLiteral("ROLLBACK TO ") + savepoint_);
        connection_.execute(QStringLiteral("RELEASE ") + savepoint_);
    } else if (connection_.inTransaction()) {
        connection_.execute(QStringLiteral("ROLLBACK"));
    }
}

} // namespace talvern::db
