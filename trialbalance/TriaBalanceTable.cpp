#include "TriaBalanceTable.h"
#include "AmountText.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {
const QString ControlCode = QStringLiteral("TTTTTTT");
}

std::int64_t lastControlKey(PassDatabase& database)
{
    StatementScope st(database.connection().cached(
        QStringLiteral("SELECT ProcessDate_T FROM %1 WHERE ChartCd_T = ? AND RecType_T = 'T'"
                       " ORDER BY ProcessDate_T DESC, RecType_T DESC LIMIT 1")
            .arg(database.triaBalance())));
    st->bind(1, ControlCode);
    return st->step() ? st->columnInt64(0) : 0;
}

void clearPeriodsAfter(PassDatabase& database, std::int64_t key)
{
    database.connection().execute(QStringLiteral("DELETE FROM %1 WHERE ProcessDate_T > ?").arg(database.triaBalance()),
                                  {db::Value(key)});
}

TriaBalanceWriter::TriaBalanceWriter(PassDatabase& database, std::int64_t periodKey)
    : insert_(database.connection().cached(
          QStringLiteral("INSERT INTO %1 (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (?, ?, ?, ?, ?)")
              .arg(database.triaBalance()))),
      periodKey_(periodKey)
{
}

void TriaBalanceWriter::add(const QString& chartCd, QChar recType, QChar drCr, const QString& amount)
{
    insert_->bind(1, periodKey_);
    insert_->bind(2, chartCd);
    insert_->bind(3, QString(recType));
    insert_->bind(4, QString(drCr));
    insert_->bind(5, amount);
    insert_->run();
}

void PostGroupLines(PassDatabase& database, std::int64_t periodKey, const WorkList& workList)
{
    TriaBalanceWriter writer(database, periodKey);
    for (const WorkLine& line : workList)
        writer.add(line.key.code.toUpper(), line.key.recType, line.key.drCr, amountText(line.amount));
}

void writeControlRow(PassDatabase& database, std::int64_t periodKey)
{
    // The clearing step has removed every row of this period, its control row included, so the
    // period gets exactly one.
    TriaBalanceWriter(database, periodKey).add(ControlCode, QLatin1Char('T'), QLatin1Char('T'), QStringLiteral("0"));
}

} // namespace talvern::trialbalance
