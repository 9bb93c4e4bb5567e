/*
 * Turns the state's process month, year and run number into a load-run month; it gives nothing
 * unless the month is "01" to "12", the year has four digits and the run is 1 to 5.
 */
#include "LoadRunMonth.h"
#include "core/Kov1State.h"

namespace talvern {

std::optional<LoadRunMonth> LoadRunMonth::of(const Kov1State& state)
{
    const QString& m = state.ProcessMonth;
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (m.size() != 2 || !digit(m[0]) || !digit(m[1]))
        return std::nullopt;
    const int month = m.toInt();
    if (month < 1 || month > 12 || state.ProcessYear < 1000 || state.ProcessYear > 9999 || state.RunNo < 1
        || state.RunNo > 5)
        return std::nullopt;
    const std::int64_t yyyymm = std::int64_t(state.ProcessYear) * 100 + month;
    // The bounds are days 01 and 31 of yyyymm: month 3 of year Y gives Y*10000+301 and
    // Y*10000+331.
    return LoadRunMonth{QString::number(state.RunNo), yyyymm * 100 + 1, yyyymm * 100 + 31};
}

} // namespace talvern
