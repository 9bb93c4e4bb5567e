#include "MonthSummary.h"
#include "BankContra.h"
#include "GroupSummer.h"
#include "TrialBalanceError.h"
#include "TriaBalanceTable.h"
#include "RowText.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {

Currency amountOf(sqlite3_stmt* row, int column, const Period& period)
{
    if (sqlite3_column_type(row, column) == SQLITE_INTEGER)
        return Currency::fromUnits(sqlite3_column_int64(row, column));
    throw TrialBalanceError(QStringLiteral("A voucher of %1-%2 run %3 has the Amount \"%4\", which is not an amount")
                                .arg(period.year)
                                .arg(period.monthText())
                                .arg(period.run)
                                .arg(textOf(row, column)));
}

// How one pass reads its vouchers and closes its groups.
struct SummaryPass {
    QString keyColumns;   // the three columns the group key is made of, in query order
    QString dataTypes;    // the extra condition on DataType, or empty
    GroupKey (*keyOf)(sqlite3_stmt* row);
    void (*closeGroup)(const GroupKey& key, Currency total, WorkList& workList);
};

void appendGroup(const GroupKey& key, Currency total, WorkList& workList) { workList.push_back(WorkLine{key, total}); }

const SummaryPass bankPass{
    QStringLiteral("BankCode, RecType, DRCR"), QStringLiteral("AND (DataType = 'R' OR DataType = 'P')"),
    [](sqlite3_stmt* row) { return makeGroupKey(BankContraCode(textOf(row, 0)), textOf(row, 1), textOf(row, 2)); },
    AddBankGroupLine};

// Every stores issue is a credit of its stock account, whatever the voucher's own side.
const SummaryPass storesPass{
    QStringLiteral("InvCode, RecType, DRCR"), QStringLiteral("AND DataType = 'V'"),
    [](sqlite3_stmt* row) { return makeGroupKey(textOf(row, 0), textOf(row, 1), QStringLiteral("1")); },
    appendGroup};

const SummaryPass accountPass{
    QStringLiteral("ChartCd, RecType, DRCR"), QString(),
    [](sqlite3_stmt* row) { return makeGroupKey(textOf(row, 0), textOf(row, 1), textOf(row, 2)); },
    appendGroup};

// The month is also selected by ProcessDate / 100 so that the month-first indexes serve both the
// selection and the order: a month costs the same however full the year is.
QString summaryQuery(const QString& kovData, const SummaryPass& pass)
{
    return QStringLiteral("SELECT %1, Amount FROM %2 WHERE SuppNo = ? %3 AND ProcessDate / 100 = ?"
                          " AND ProcessDate BETWEEN ? AND ? ORDER BY %1")
        .arg(pass.keyColumns, kovData, pass.dataTypes);
}

const SummaryPass* const Passes[] = {&bankPass, &storesPass, &accountPass};

void summarise(PassDatabase& database, const Period& period, const SummaryPass& pass)
{
    WorkList workList;
    {
        GroupSummer summer([&](const GroupKey& key, Currency total) { pass.closeGroup(key, total, workList); });
        StatementScope st(database.connection().cached(summaryQuery(database.kovData(), pass)));
        st->bind(1, QString::number(period.run));
        st->bind(2, std::int64_t(period.year) * 100 + period.month);
        st->bind(3, period.firstDate());
        st->bind(4, period.lastDate());
        sqlite3_stmt* row = st->handle();
        // While the raw key columns do not change, neither does the group key.
        RawColumns raw(3);
        GroupKey key;
        while (st->step()) {
            if (raw.changed(row))
                key = pass.keyOf(row);
            summer.add(key, amountOf(row, 3, period));
        }
        summer.finish();
    }
    PostGroupLines(database, period.key(), workList);
}

} // namespace

void SummariseMonthTransactions(PassDatabase& database, const Period& period)
{
    for (const SummaryPass* pass : Passes)
        summarise(database, period, *pass);
}

QStringList MonthSummaryQueries(const QString& kovData)
{
    QStringList queries;
    for (const SummaryPass* pass : Passes)
        queries << summaryQuery(kovData, *pass);
    return queries;
}

} // namespace talvern::trialbalance
