#include "MonthSummary.h"
#include "BankContra.h"
#include "GroupSummer.h"
#include "MonthGroups.h"
#include "TrialBalanceError.h"
#include "TriaBalanceTable.h"
#include "core/db/KovDataMonth.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {

// The month's vouchers of the run are read once, in the order the table stores them, with the
// columns the three passes need: DataType, BankCode, InvCode, ChartCd, RecType, DRCR, Amount.
enum MonthColumn { DataTypeColumn, BankCodeColumn, InvCodeColumn, ChartCdColumn, RecTypeColumn, DrCrColumn, AmountColumn };

QString text(const RawText& raw) { return raw ? QString::fromUtf8(raw->data(), qsizetype(raw->size())) : QString(); }

Currency amountOf(const db::Statement& row, const ProcessPeriod& period)
{
    if (row.isInteger(AmountColumn))
        return Currency::fromUnits(row.columnInt64(AmountColumn));
    throw TrialBalanceError(QStringLiteral("A voucher of %1-%2 run %3 has the Amount \"%4\", which is not an amount")
                                .arg(period.year)
                                .arg(period.month)
                                .arg(period.run)
                                .arg(row.columnText(AmountColumn)));
}

// The data type as the passes select it: the column compares without regard to case.
char dataTypeOf(const RawText& raw)
{
    if (!raw || raw->size() != 1)
        return 0;
    const char c = raw->front();
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// How one pass closes its groups, in the order of its three key columns.
struct SummaryPass {
    GroupKey (*keyOf)(const RawKey& raw);
    void (*closeGroup)(const GroupKey& key, Currency total, WorkList& workList);
};

void appendGroup(const GroupKey& key, Currency total, WorkList& workList) { workList.push_back(WorkLine{key, total}); }

// Receipts and payments: the bank side, on the bank's contra account.
const SummaryPass bankPass{
    [](const RawKey& k) { return makeGroupKey(BankContraCode(text(k[0])), text(k[1]), text(k[2])); }, AddBankGroupLine};

// Stores issues: every one a credit of its stock account, whatever the voucher's own side.
const SummaryPass storesPass{[](const RawKey& k) { return makeGroupKey(text(k[0]), text(k[1]), QStringLiteral("1")); },
                             appendGroup};

// Every voucher on its own account.
const SummaryPass accountPass{[](const RawKey& k) { return makeGroupKey(text(k[0]), text(k[1]), text(k[2])); },
                              appendGroup};

// The groups' totals run through the pass's control break in the order of its key columns, so
// the lines are those of a break over the vouchers sorted by them.
void post(PassDatabase& database, const ProcessPeriod& period, const SummaryPass& pass, const MonthGroups& groups)
{
    WorkList workList;
    {
        GroupSummer summer([&](const GroupKey& key, Currency total) { pass.closeGroup(key, total, workList); });
        for (const MonthGroups::Group& g : groups.inOrder())
            summer.add(pass.keyOf(g.key), g.total);
        summer.finish();
    }
    PostGroupLines(database, period.key(), workList);
}

} // namespace

const QString MonthSummaryColumns = QStringLiteral("DataType, BankCode, InvCode, ChartCd, RecType, DRCR, Amount");

namespace {

void readRows(db::Statement& st, const ProcessPeriod& period, MonthTotals& totals)
{
    while (st.step()) {
        const Currency amount = amountOf(st, period);
        const RawText recType = st.columnBytes(RecTypeColumn);
        const RawText drCr = st.columnBytes(DrCrColumn);
        const char type = dataTypeOf(st.columnBytes(DataTypeColumn));
        if (type == 'R' || type == 'P')
            totals.bank.add({st.columnBytes(BankCodeColumn), recType, drCr}, amount);
        else if (type == 'V')
            totals.stores.add({st.columnBytes(InvCodeColumn), recType, drCr}, amount);
        totals.accounts.add({st.columnBytes(ChartCdColumn), recType, drCr}, amount);
    }
}

} // namespace

MonthTotals ReadMonthTransactions(PassDatabase& database, const ProcessPeriod& period, int parts)
{
    // Each part sums into its own totals, added together once every part has ended.
    std::vector<MonthTotals> partTotals(std::size_t(db::KovDataMonth::MostParts));
    db::KovDataMonth::readInParts(database.connection(), database.kovData(), database.path(), MonthSummaryColumns,
                                  period.runText(), period.yyyymm(), parts,
                                  [&](int part, db::Statement& rows) { readRows(rows, period, partTotals[std::size_t(part)]); });
    MonthTotals totals = std::move(partTotals.front());
    for (std::size_t p = 1; p < partTotals.size(); ++p) {
        totals.bank.addAll(partTotals[p].bank);
        totals.stores.addAll(partTotals[p].stores);
        totals.accounts.addAll(partTotals[p].accounts);
    }
    return totals;
}

void PostMonthTransactions(PassDatabase& database, const ProcessPeriod& period, const MonthTotals& totals)
{
    post(database, period, bankPass, totals.bank);
    post(database, period, storesPass, totals.stores);
    post(database, period, accountPass, totals.accounts);
}

} // namespace talvern::trialbalance
