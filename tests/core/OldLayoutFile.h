#pragma once
#include "DbTestFixture.h"
#include "core/db/Connection.h"
#include "core/db/LayoutUpgrade.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include <QStringList>

// Files as the first layout left them: KovData with its five month indexes, the audit index on the
// user and the start date alone, user_version 1. Made from fresh files on a connection opened while
// they are still current, so that the layout upgrade does not run until a later opening.
namespace oldlayout {

// The main file's audit index as layouts 1 and 2 had it, and the layout recorded.
inline void makeEarlierMain(const QString& path, int layout)
{
    auto c = talvern::db::Connection::open(path);
    c->execute(QStringLiteral("DROP INDEX Audit_UserDate"));
    c->execute(QStringLiteral("CREATE INDEX Audit_UserDate ON Audit (UserCode_At, StartDate_At)"));
    c->execute(QStringLiteral("PRAGMA user_version = %1").arg(layout));
}

inline const QStringList KovDataIndexes = {"KovData_Period", "KovData_MonthBank", "KovData_MonthInv",
                                           "KovData_MonthChart", "KovData_MonthBatch"};

inline void makeOld(const QString& path, bool transactions)
{
    if (!transactions) {
        makeEarlierMain(path, 1);
        return;
    }
    auto c = talvern::db::Connection::open(path);
    c->execute(QStringLiteral("DROP INDEX KovData_RunMonth"));
    for (const char* sql :
         {"CREATE INDEX KovData_Period ON KovData (SuppNo, ProcessDate, DataType)",
          "CREATE INDEX KovData_MonthBank ON KovData (SuppNo, (ProcessDate / 100), BankCode, RecType, DRCR, DataType,"
          " ProcessDate, Amount) WHERE (DataType = 'R' OR DataType = 'P')",
          "CREATE INDEX KovData_MonthInv ON KovData (SuppNo, (ProcessDate / 100), DataType, InvCode, RecType, DRCR,"
          " ProcessDate, Amount) WHERE DataType = 'V'",
          "CREATE INDEX KovData_MonthChart ON KovData (SuppNo, (ProcessDate / 100), ChartCd, RecType, DRCR,"
          " ProcessDate, Amount)",
          "CREATE INDEX KovData_MonthBatch ON KovData (SuppNo, (ProcessDate / 100), BatchNo, ProcessDate, Amount)"})
        c->execute(QString::fromLatin1(sql));
    c->execute(QStringLiteral("PRAGMA user_version = 1"));
}

// Vouchers of June 2026, run 1, in two batches, of every data type.
inline void addVouchers(const QString& path, int count)
{
    auto c = talvern::db::Connection::open(path);
    talvern::db::Transaction transaction(*c);
    auto insert = c->prepare(QStringLiteral(
        "INSERT INTO KovData (VoucherNo, BankCode, RecType, ProcessDate, ChartCd, Amount, DRCR, DataType, InvCode,"
        " BatchNo, SuppNo, DateProcessed) VALUES (?, '12', ?, ?, ?, ?, ?, ?, ?, ?, '1', 0)"));
    static const char* const types[] = {"R", "P", "J", "V", "S"};
    for (int i = 0; i < count; ++i) {
        const QString type = QString::fromLatin1(types[i % 5]);
        insert->bindAll({QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QString::number(1 + i % 9),
                         std::int64_t(20260601 + i % 28), QStringLiteral("0112%1").arg(i % 97, 5, 10, QLatin1Char('0')),
                         std::int64_t(10000 + i), i % 2 ? QStringLiteral("1") : QStringLiteral(" "), type,
                         type == QLatin1String("V") ? talvern::db::Value(QStringLiteral("016413068")) : talvern::db::Value(),
                         i % 3 ? QStringLiteral("01") : QStringLiteral("02")});
        insert->run();
    }
    insert.reset();
    transaction.commit();
}

// The names of a table's indexes in the file, sorted.
inline QStringList indexesOf(const QString& path, const QString& table)
{
    return YearFixture::column(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1'"
                                                    " ORDER BY name").arg(table));
}

// The key columns of an index in the file, in order.
inline QStringList indexColumns(const QString& path, const QString& index)
{
    return YearFixture::column(path, QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(index));
}

// Every KovData row, one text per row, in a fixed order.
inline QStringList kovDataRows(const QString& path)
{
    return YearFixture::column(path, QStringLiteral("SELECT VoucherNo || '|' || BankCode || '|' || RecType || '|' || ProcessDate"
                                                    " || '|' || ChartCd || '|' || Amount || '|' || DRCR || '|' || DataType"
                                                    " || '|' || ifnull(InvCode, '-') || '|' || BatchNo FROM KovData ORDER BY rowid"));
}

// Records the steps of every upgrade while it lives.
struct UpgradeSteps {
    QStringList steps;
    talvern::db::LayoutUpgrade::Observer previous;
    UpgradeSteps()
    {
        previous = talvern::db::LayoutUpgrade::setObserver(
            [this](talvern::db::Connection&, const QString&, const QString& step) { steps << step; });
    }
    ~UpgradeSteps() { talvern::db::LayoutUpgrade::setObserver(previous); }
};

} // namespace oldlayout
