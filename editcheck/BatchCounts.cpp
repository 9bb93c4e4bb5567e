#include "BatchCounts.h"
#include "core/NumericText.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/HashMap.h"
#include "core/db/KovDataMonth.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include <algorithm>
#include <string>
#include <vector>

namespace talvern {

// The month's vouchers of the run are counted per batch text in memory.
const QString BatchCountColumns = QStringLiteral("BatchNo, Amount");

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

// The vouchers of one stored batch text. An amount that is not a whole number of units (a real or
// a text, which the load run never stores) spoils the batch's total, and so does one that carries
// the total past what it can hold; an empty one adds nothing.
struct BatchText {
    std::int64_t vouchers = 0;
    std::int64_t units = 0;
    bool notAnAmount = false;
    bool outOfRange = false;

    void add(const db::Statement& row)
    {
        ++vouchers;
        if (row.isNull(1))
            return;
        if (!row.isInteger(1))
            notAnAmount = true;
        else if (__builtin_add_overflow(units, row.columnInt64(1), &units))
            outOfRange = true;
    }
};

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

BatchCounts CountLoadedBatches(const QString& dataDbPath, const ProcessPeriod& period)
{
    const db::Connection::Target target = db::Connection::resolve(dataDbPath);
    const QString kovData = db::Schema::quoted(target.schema) + QStringLiteral(".\"KovData\"");
    const std::shared_ptr<db::Statement> statement =
        db::KovDataMonth::read(*target.connection, kovData, BatchCountColumns, period.runText(), period.yyyymm());
    ResetOnExit scope{*statement};

    db::HashMap<std::string, BatchText> byText;
    while (statement->step()) {
        const std::string_view text = statement->columnBytes(0).value_or(std::string_view());
        auto found = byText.find(absl::string_view(text.data(), text.size()));
        if (found == byText.end())
            found = byText.emplace(std::string(text), BatchText{}).first;
        found->second.add(*statement);
    }

    std::vector<std::pair<QString, const BatchText*>> texts;
    for (const auto& [text, batch] : byText)
        texts.emplace_back(QString::fromUtf8(text.data(), qsizetype(text.size())), &batch);
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    BatchCounts counts;
    for (const auto& [batchText, batch] : texts) {
        const int number = batchNumber(batchText);
        if (batch->notAnAmount)
            conversionError(
                QStringLiteral("A loaded voucher of batch \"%1\" has an Amount that is not an amount").arg(batchText));
        if (batch->outOfRange)
            throw CurrencyOverflow();
        const BatchCount group{batch->vouchers, Currency::fromUnits(batch->units)};
        BatchCount& line = counts.Batches[number];
        line.Vouchers += group.Vouchers;
        line.Total += group.Total;
        counts.Grand.Vouchers += group.Vouchers;
        counts.Grand.Total += group.Total;
        counts.MaxBatch = std::max(counts.MaxBatch, number);
    }
    return counts;
}

} // namespace talvern
