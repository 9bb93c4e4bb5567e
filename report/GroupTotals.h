#pragma once
#include "core/BreakChain.h"
#include "core/db/Currency.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace talvern {

// The nested group totals of a listing (bank, day, voucher ...) on the report kit's break chain.
// Every level sums the amounts of its rows. A listing of an empty month still closes each level
// once, innermost first, with a zero total: the reports print their totals then too.
//
// A level's key is the row's texts of some fields one after the other (bank code and date: "05" and
// "20240301" give "0520240301"). A month's rows are compared with the open group's key in place,
// without building the row's key: the chain is handed a number per group, which changes when the key does.
template <class Row>
class GroupTotals {
public:
    using Field = QString Row::*;
    // Returns false to stop the walk (the run has ended).
    using Close = std::function<bool(Currency total)>;

    // Levels are added outermost first.
    void add(std::initializer_list<Field> key, Close close)
    {
        levels_.push_back({std::vector<Field>(key), std::move(close), {}, 0, false});
    }

    // Closes the groups the row leaves, innermost first. False when a close stopped the walk.
    [[nodiscard]] bool enter(const Row& row)
    {
        if (!chain_)
            chain_.emplace(static_cast<int>(levels_.size()),
                           [this](int level, const std::uint64_t&, Currency& total, bool) {
                               return levels_[static_cast<size_t>(level)].close(total);
                           });
        keys_.resize(levels_.size());
        for (size_t i = 0; i < levels_.size(); ++i) {
            Level& level = levels_[i];
            if (!level.seen || !sameKey(level, row)) {
                level.key.resize(0);  // keeps its storage
                for (Field f : level.fields)
                    level.key += row.*f;
                level.seen = true;
                ++level.group;
            }
            keys_[i] = level.group;
        }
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
        std::vector<Field> fields;
        Close close;
        QString key;              // the open group's key
        std::uint64_t group = 0;  // its number
        bool seen = false;
    };

    static bool sameKey(const Level& level, const Row& row)
    {
        const QStringView key(level.key);
        qsizetype at = 0;
        for (Field f : level.fields) {
            const QString& text = row.*f;
            if (text.size() > key.size() - at || key.sliced(at, text.size()) != QStringView(text))
                return false;
            at += text.size();
        }
        return at == key.size();
    }

    std::vector<Level> levels_;
    std::vector<std::uint64_t> keys_;
    std::optional<BreakChain<std::uint64_t, Currency>> chain_;
};

} // namespace talvern
