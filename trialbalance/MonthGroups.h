#pragma once
#include "core/db/Currency.h"
#include "core/db/HashMap.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvern::trialbalance {

// A column's value as stored: its bytes, or nullopt for Null.
using RawText = std::optional<std::string_view>;
using RawKey = std::array<RawText, 3>;

// The month's vouchers of one summary pass summed per distinct set of its three key columns, as
// they are read in any order; then handed out in the order an ORDER BY of those columns gives
// (Null first, letters compared without regard to case, as the columns are declared), so that the
// control break that follows meets the same groups in the same order as over the sorted rows.
class MonthGroups {
public:
    void add(const RawKey& key, Currency amount);
    // Adds another's groups to these, as if its vouchers had been added here.
    void addAll(const MonthGroups& other);

    struct Group {
        RawKey key;  // its texts live as long as this object, unchanged
        Currency total;
    };
    // Every group, in the columns' order.
    std::vector<Group> inOrder() const;

    // Orders two stored values as an ORDER BY of a text column declared COLLATE NOCASE does; values
    // equal without regard to case then go by their bytes, so the order is always the same.
    static bool lessInOrder(const RawText& a, const RawText& b);

private:
    static RawKey decode(std::string_view packed);

    db::HashMap<std::string, Currency> totals_;
    std::string packed_;  // the key being looked up, reused from row to row
};

} // namespace talvern::trialbalance
