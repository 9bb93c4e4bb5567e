#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace talvern {

// The stock account of a stores issue by its class and item number (card columns 43-47).
// Nineteen rules tried in order; every rule that matches replaces what an earlier one gave, so
// the upper single value of each pair (5000, 12000, ...) gets the pair's clearing account.
class StockAccountTable {
public:
    struct Rule {
        std::int32_t low;     // a range low..high, or the single values low and high
        std::int32_t high;
        bool range;
        std::string_view account;
    };
    static const std::array<Rule, 19>& rules();

    // The nine-character account, or empty when no rule covers the number.
    static std::string_view StockAccountOf(std::int32_t classItemNo);
    // The five card columns: their number when all are digits, else no account.
    static std::string_view StockAccountOf(std::string_view classItemNo);
};

} // namespace talvern
