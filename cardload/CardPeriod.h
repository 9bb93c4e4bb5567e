#pragma once
#include <QString>
#include <array>
#include <string_view>

namespace talvern {

struct Kov1State;

// The year and month a card must be dated in, as the texts the cards are compared with:
// the year with four digits and ProcessMonth with two ("01" to "12").
class CardPeriod {
public:
    CardPeriod(int processYear, std::string_view processMonth);
    static CardPeriod fromState(const Kov1State& state);

    std::string_view yearText() const { return {year_.data(), year_.size()}; }
    std::string_view monthText() const { return {month_.data(), month_.size()}; }

private:
    std::array<char, 4> year_{};
    std::array<char, 2> month_{};
};

} // namespace talvern
