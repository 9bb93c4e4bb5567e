#pragma once
#include "core/db/Currency.h"
#include "report/BreakChain.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace talvern {

// The nested group totals of a listing (bank, day, voucher ...) on the report kit's break chain.
// Every level sums the amounts of its rows. A listing of an empty month still closes each level
// once, innermost first, with a zero total: the reports print their totals then too.
template <class Row>
class GroupTotals {
public:
    using KeyOf = std::function<QString(const Row&)>;
    // Returns false to stop the walk (the run has ended).
    using Close = std::function<bool(Currency total)>;

    // Levels are added outermost first.
    void add(KeyOf key, Close close) { levels_.push_back({std::move(key), std::move(close)}); }

    // Closes the groups the row leaves, innermost first. False when a close stopped the walk.
    [[nodiscard]] bool enter(const Row& row)
    {
        if (!chain_)
            chain_.emplace(static_cast<int>(levels_.size()),
                           [this](int level, const QString&, Currency& total, bool) {
                               return levels_[static_cast<size_t>(level)].close(total);
                           });
        keys_.clear();
        for (const Level& level : levels_)
            keys_.push_back(level.key(row));
        return chain_->next(keys_);
    }
    void add(Currency amount)
    {
        for (size_t level = 0; level < levels_.size(); ++level)
            chain_->totals(static_cast<int>(level)) += amount;
    }
    [[nodiscard]] bool finish()
    {
        if (chain_)
            return chain_->finish();
        for (size_t level = levels_.size(); level-- > 0;)
            if (!levels_[level].close(Currency()))
                return false;
        return true;
    }

private:
    struct Level {
        KeyOf key;
        Close close;
    };
    std::vector<Level> levels_;
    std::vector<QString> keys_;
    std::optional<BreakChain<QString, Currency>> chain_;
};

} // namespace talvern
