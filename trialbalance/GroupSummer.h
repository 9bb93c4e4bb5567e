#pragma once
#include "WorkLine.h"
#include "core/BreakChain.h"
#include <functional>

namespace talvern::trialbalance {

// The control break of the month summarisation: consecutive vouchers with the same key are one
// group; when the key changes the open group is closed with its total. A key that comes back
// after another starts a group of its own.
class GroupSummer {
public:
    using CloseGroup = std::function<void(const GroupKey&, Currency)>;
    explicit GroupSummer(CloseGroup close);

    void add(const GroupKey& key, Currency amount)
    {
        chain_.next(key);
        chain_.totals() += amount;
    }
    // Closes the last group, unless its key is all blanks. Nothing happens when nothing was added.
    void finish() { chain_.finish(); }

private:
    BreakChain<GroupKey, Currency> chain_;
};

} // namespace talvern::trialbalance
