#pragma once
#include "PassDatabase.h"
#include "WorkLine.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace talvern::trialbalance {

// The key of the latest control row, or 0 when the table holds none.
std::int64_t lastControlKey(PassDatabase& database);

// Deletes every row of a period after the given key.
void clearPeriodsAfter(PassDatabase& database, std::int64_t key);

// Appends rows of one period through prepared statements that insert many rows at a time (a
// statement's own cost is several times that of a row); account codes are stored upper-cased.
// finish() writes the rows still held; rows held when an error unwinds the pass are dropped with it.
class TriaBalanceWriter {
public:
    TriaBalanceWriter(PassDatabase& database, std::int64_t periodKey);
    void add(const QString& chartCd, QChar recType, QChar drCr, std::string_view amount);
    // Throws TrialBalanceError when the amount's text does not fit its column.
    void add(const QString& chartCd, QChar recType, QChar drCr, Currency amount);
    void finish();

private:
    static constexpr int BatchRows = 64;
    struct Row {
        std::string code, recType, drCr, amount;
    };
    void write(int rows);

    PassDatabase& database_;
    std::int64_t periodKey_;
    QString batchSql_;
    std::vector<Row> rows_;
    int held_ = 0;
};

// One row per work line, in list order: the code upper-cased, the kind, the side and the amount text.
void PostGroupLines(PassDatabase& database, std::int64_t periodKey, const WorkList& workList);

// The row that marks a period as computed.
void writeControlRow(PassDatabase& database, std::int64_t periodKey);

} // namespace talvern::trialbalance
