#include "CardPeriod.h"
#include "Latin1Text.h"
#include "core/Kov1State.h"

namespace talvern {

CardPeriod::CardPeriod(int processYear, std::string_view processMonth)
{
    int y = processYear;
    for (int i = 3; i >= 0; --i) {
        year_[static_cast<std::size_t>(i)] = static_cast<char>('0' + y % 10);
        y /= 10;
    }
    // A one-character month is taken as its two-digit form; the login always gives two.
    month_ = {'0', '0'};
    if (processMonth.size() >= 2) {
        month_ = {processMonth[0], processMonth[1]};
    } else if (processMonth.size() == 1) {
        month_[1] = processMonth[0];
    }
}

CardPeriod CardPeriod::fromState(const Kov1State& state)
{
    return CardPeriod(state.ProcessYear, latin1Bytes(state.ProcessMonth));
}

} // namespace talvern
