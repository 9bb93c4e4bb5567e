#pragma once
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace talvern {

// Key changes over an ordered stream of rows, the pipeline every report with group totals runs on.
// Each level (the outermost first: a bank, then its days, then their vouchers) has the key of its
// open group and that group's running totals. When a row's key changes at some level, that level and
// every level inside it close (the innermost first), each with its key and totals, and open again on
// the row's keys with fresh totals; the end of the stream closes every open level. A key that comes
// back after another starts a group of its own.
//
// A handler may stop the stream (an end page that ends the report): next() and finish() then return
// false at once, and the chain is left as it was at the level that stopped.
template <class Key, class Totals>
class BreakChain {
public:
    // level: 0 for the outermost. atEnd: the close comes from finish(), not from a key change.
    using Close = std::function<bool(int level, const Key& key, Totals& totals, bool atEnd)>;
    using Open = std::function<void(int level, const Key& key)>;

    explicit BreakChain(int levels, Close close, Open open = {})
        : levels_(static_cast<size_t>(levels)), close_(std::move(close)), open_(std::move(open))
    {
    }

    // The row's key at each level, the outermost first. Closes what changed, opens it again on the
    // new keys; the caller then adds the row to totals(). False when a close handler stopped the stream.
    bool next(std::span<const Key> keys)
    {
        size_t changed = 0;
        while (changed < levels_.size() && levels_[changed].key && *levels_[changed].key == keys[changed])
            ++changed;
        if (changed == levels_.size())
            return true;
        if (!closeFrom(changed, false))
            return false;
        for (size_t level = changed; level < levels_.size(); ++level) {
            levels_[level].key = keys[level];
            if (open_)
                open_(static_cast<int>(level), keys[level]);
        }
        return true;
    }
    bool next(const Key& key) { return next(std::span<const Key>(&key, 1)); }

    // Closes every open level, the innermost first. Nothing happens when no row came. False when a
    // close handler stopped the stream.
    bool finish() { return closeFrom(0, true); }

    // The running totals of the open group at a level.
    Totals& totals(int level = 0) { return levels_[static_cast<size_t>(level)].totals; }
    // The key of the open group at a level; none before the first row and after finish().
    const std::optional<Key>& key(int level = 0) const { return levels_[static_cast<size_t>(level)].key; }

private:
    struct Level {
        std::optional<Key> key;
        Totals totals{};
    };

    bool closeFrom(size_t outermost, bool atEnd)
    {
        for (size_t level = levels_.size(); level-- > outermost;) {
            Level& l = levels_[level];
            if (!l.key)
                continue;
            if (!close_(static_cast<int>(level), *l.key, l.totals, atEnd))
                return false;
            l.key.reset();
            l.totals = Totals{};
        }
        return true;
    }

    std::vector<Level> levels_;
    Close close_;
    Open open_;
};

} // namespace talvern
