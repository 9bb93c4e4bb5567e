#pragma once
#include <QString>
#include <cstdint>

namespace talvern {
struct Kov1State;
}

namespace talvern::trialbalance {

// A process period: year, month and run. Its key is the year, the two-digit month and the run
// digit written one after the other (the first run of May 2014 is 2014051).
struct Period {
    int year = 0;
    int month = 0;  // 1..12
    int run = 0;    // 1..5

    std::int64_t key() const { return (std::int64_t(year) * 100 + month) * 10 + run; }
    QString monthText() const;  // "01".."12"
};

inline int runOfKey(std::int64_t key) { return static_cast<int>(key % 10); }

// The period chosen at login; throws TrialBalanceError when the month is not "01".."12"
// or the run not 1..5.
Period currentPeriod(const Kov1State& state);

// The period the current one follows: for a first run the month before (December of the year
// before for January), for runs 2 to 5 the same month; its run is PrevRunNo.
Period previousPeriod(const Kov1State& state);

} // namespace talvern::trialbalance
