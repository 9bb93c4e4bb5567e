#include "BatchCounts.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "reference/NumericText.h"
#include <sqlite3.h>
#include <algorithm>

namespace talvern {

// The month is also selected by ProcessDate / 100 so that the month-first covering index serves the
// selection and the grouping: the vouchers are never read from the table itself, and no sort is needed.
QString BatchCountQuery(const QString& kovData)
{
    return QStringLiteral("SELECT BatchNo, COUNT(*), SUM(Amount) FROM %1"
                          " WHERE SuppNo = ? AND ProcessDate / 100 = ? AND ProcessDate BETWEEN ? AND ?"
                          " GROUP BY BatchNo")
        .arg(kovData);
}

namespace {

[[noreturn]] void conversionError(const QString& what)
{
    throw db::DbError(what, db::DbErrorNumber::ConversionError);
}

int batchNumber(const QString& text)
{
    const std::optional<int> number = wholeNumberFromText(text);
    if (!number)
        conversionError(QStringLiteral("The Batch No \"%1\" of a loaded voucher is not a number").arg(text));
    return *number;
}

Currency batchTotal(const db::Statement& row, const QString& batchText)
{
    switch (sqlite3_column_type(row.handle(), 2)) {
    case SQLITE_INTEGER:
        return Currency::fromUnits(row.columnInt64(2));
    case SQLITE_NULL:  // every amount of the batch is empty
        return Currency();
    default:  // a real or a text among the amounts: not what the load run stores
        conversionError(QStringLiteral("A loaded voucher of batch \"%1\" has an Amount that is not an amount").arg(batchText));
    }
}

// Hands the connection's statement back reset, so no read stays open after the count.
struct ResetOnExit {
    db::Statement& statement;
    ~ResetOnExit()
    {
        try {
            statement.reset();
        } catch (const db::DbError&) {
            // The statement's own error is the one being reported.
        }
        statement.clearBindings();
    }
};

} // namespace

BatchCounts CountLoadedBatches(const QString& dataDbPath, const CheckPeriod& period)
{
    const db::Connection::Target target = db::Connection::resolve(dataDbPath);
    const QString kovData = db::Schema::quoted(target.schema) + QStringLiteral(".\"KovData\"");
    const std::shared_ptr<db::Statement> statement = target.connection->cached(BatchCountQuery(kovData));
    ResetOnExit scope{*statement};

    const std::int64_t month = std::int64_t(period.Year) * 100 + period.Month;
    statement->bind(1, QString::number(period.RunNo));
    statement->bind(2, month);
    statement->bind(3, month * 100 + 1);
    statement->bind(4, month * 100 + 31);

    BatchCounts counts;
    while (statement->step()) {
        const QString batchText = statement->columnText(0);
        const int batch = batchNumber(batchText);
        const BatchCount group{statement->columnInt64(1), batchTotal(*statement, batchText)};
        BatchCount& line = counts.Batches[batch];
        line.Vouchers += group.Vouchers;
        line.Total += group.Total;
        counts.Grand.Vouchers += group.Vouchers;
        counts.Grand.Total += group.Total;
        counts.MaxBatch = std::max(counts.MaxBatch, batch);
    }
    return counts;
}

} // namespace talvern
