#pragma once
#include "PassDatabase.h"
#include <cstdint>

namespace talvern::trialbalance {

// Opens the current period: one opening row ("0") per closing row ("N") of the previous period,
// with its side and amount; the account "000000000" always starts at "0.00".
void CarryForwardBalances(PassDatabase& database, std::int64_t previousKey, std::int64_t currentKey);

// Closes the current period: for every account of its opening and movement rows, in code order,
// the month credits ("C"), the month debits ("D") and the closing balance ("N").
void PostClosingBalances(PassDatabase& database, std::int64_t currentKey);

} // namespace talvern::trialbalance
