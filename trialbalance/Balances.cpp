#include "Balances.h"
#include "AccountCloser.h"
#include "AmountText.h"
#include "TriaBalanceTable.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {
// The carried line of one closing row.
struct CarriedLine {
    QString code;
    QChar drCr;
    QString amount;
};
} // namespace

void CarryForwardBalances(PassDatabase& database, std::int64_t previousKey, std::int64_t currentKey)
{
    std::vector<CarriedLine> carried;
    {
        StatementScope st(database.connection().cached(
            QStringLiteral("SELECT ChartCd_T, DrCr_T, Amount_T FROM %1 WHERE RecType_T = 'N' AND ProcessDate_T = ?"
                           " ORDER BY ChartCd_T")
                .arg(database.triaBalance())));
        st->bind(1, previousKey);
        while (st->step()) {
            // A closing amount that does not read back stops the pass here.
            const QString amount = amountText(readAmountText(st->columnText(2)));
            carried.push_back({padCode(st->columnText(0)), flagOf(st->columnText(1)), amount});
        }
    }
    static const QString zeroAccount = QStringLiteral("000000000");
    static const QString zeroAmount = QStringLiteral("0.00");
    TriaBalanceWriter writer(database, currentKey);
    for (const CarriedLine& line : carried) {
        const QString code = line.code.toUpper();
        writer.add(code, QLatin1Char('0'), line.drCr, code == zeroAccount ? zeroAmount : line.amount);
    }
}

void PostClosingBalances(PassDatabase& database, std::int64_t currentKey)
{
    WorkList workList;
    {
        AccountCloser closer(workList);
        StatementScope st(database.connection().cached(
            QStringLiteral("SELECT ChartCd_T, RecType_T, DrCr_T, Amount_T FROM %1 WHERE ProcessDate_T = ?"
                           " ORDER BY ChartCd_T, RecType_T, DrCr_T")
                .arg(database.triaBalance())));
        st->bind(1, currentKey);
        while (st->step())
            closer.add(st->columnText(0), flagOf(st->columnText(1)), flagOf(st->columnText(2)),
                       readAmountText(st->columnText(3)));
        closer.finish();
    }
    PostGroupLines(database, currentKey, workList);
}

} // namespace talvern::trialbalance
