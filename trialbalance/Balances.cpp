/*
 * Writes a period's opening rows and its closing rows in TriaBalance. CarryForwardBalances reads
 * every closing ("N") row of the previous period into memory. Only after that read's statement
 * scope has ended does it write the opening rows through TriaBalanceWriter. PostClosingBalances
 * feeds the period's rows, in code, record-type and side order, to AccountCloser, which fills a
 * WorkList. It posts that list only after the read has ended. A closing amount that does not parse
 * throws out of the whole pass.
 */
#include "Balances.h"
#include "AccountCloser.h"
#include "AmountText.h"
#include "RowText.h"
#include "TriaBalanceTable.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {
// The carried line of one closing row.
struct CarriedLine {
    QString code;
    QChar drCr;
    Currency amount;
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
        const db::Statement& row = *st;
        while (st->step()) {
            // A closing amount that does not read back stops the pass here.
            carried.push_back({padCode(textOf(row, 0)), flagOf(textOf(row, 1)), readAmountText(bytesOf(row, 2))});
        }
    }
    // This is compared with the padded code, so a stored code of nine zeros matches.
    static const QString zeroAccount = QStringLiteral("000000000");
    TriaBalanceWriter writer(database, currentKey);
    for (const CarriedLine& line : carried) {
        // The zero account opens with the text "0.00", whatever amount it closed with.
        if (line.code == zeroAccount)
            writer.add(line.code, QLatin1Char('0'), line.drCr, "0.00");
        else
            writer.add(line.code, QLatin1Char('0'), line.drCr, line.amount);
    }
    writer.finish();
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
        const db::Statement& row = *st;
        // chartCd is decoded again only when code reports a change, so consecutive rows of one
        // account share one decoded text.
        RawColumns code(1);
        QString chartCd;
        while (st->step()) {
            if (code.changed(row))
                chartCd = textOf(row, 0);
            closer.add(chartCd, firstCharOf(row, 1), firstCharOf(row, 2), readAmountText(bytesOf(row, 3)));
        }
        // The closer is finished inside the scope, so its last account reaches workList before the
        // statement is reset and PostGroupLines writes.
        closer.finish();
    }
    PostGroupLines(database, currentKey, workList);
}

} // namespace talvern::trialbalance
