#pragma once
#include "PassDatabase.h"
#include "WorkLine.h"
#include <cstdint>

namespace talvern::trialbalance {

// The key of the latest control row, or 0 when the table holds none.
std::int64_t lastControlKey(PassDatabase& database);

// Deletes every row of a period after the given key.
void clearPeriodsAfter(PassDatabase& database, std::int64_t key);

// Appends rows of one period through one prepared statement.
class TriaBalanceWriter {
public:
    TriaBalanceWriter(PassDatabase& database, std::int64_t periodKey);
    void add(const QString& chartCd, QChar recType, QChar drCr, const QString& amount);

private:
    StatementScope insert_;
    std::int64_t periodKey_;
};

// One row per work line, in list order: the code upper-cased, the kind, the side and the amount text.
void PostGroupLines(PassDatabase& database, std::int64_t periodKey, const WorkList& workList);

// The row that marks a period as computed.
void writeControlRow(PassDatabase& database, std::int64_t periodKey);

} // namespace talvern::trialbalance
