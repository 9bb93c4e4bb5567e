#pragma once
#include "core/ProcessPeriod.h"
#include <cstdint>

namespace talvern {
struct Kov1State;
}

namespace talvern::trialbalance {

inline int runOfKey(std::int64_t key) { return static_cast<int>(key % 10); }

// The period chosen at login; throws TrialBalanceError when the month is not "01".."12"
// or the run not 1..5.
ProcessPeriod currentPeriod(const Kov1State& state);

} // namespace talvern::trialbalance
