#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace talvern {

struct Kov1State;

// The run and month a load run stores and clears: KovData rows with SuppNo equal to the run's
// text and ProcessDate from yyyymm01 to yyyymm31 (every month ends at "31", which takes in all
// of its days).
struct LoadRunMonth {
    QString SuppNo;
    std::int64_t FirstKey = 0;
    std::int64_t LastKey = 0;

    // nullopt when the process period is not a year, a month "01".."12" and a run 1..5: then
    // the month has no keys and nothing may be cleared or stored.
    static std::optional<LoadRunMonth> of(const Kov1State& state);
};

} // namespace talvern
