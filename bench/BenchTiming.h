#pragma once
#include <algorithm>
#include <ctime>
#include <vector>

namespace talvern {

// Processor time of this process, in seconds: on a machine shared with other work the wall clock
// also counts the time others hold the processors.
inline double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace talvern
