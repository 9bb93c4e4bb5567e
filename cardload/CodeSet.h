#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvern {

// A set of short codes compared with ASCII letter case ignored, for the look-ups a run makes
// for every card: the codes sit inline in one open-addressed table, so a look-up touches one or
// two cache lines and allocates nothing. Codes longer than a slot, which no card field can
// equal, go to a plain set.
class CodeSet {
public:
    void insert(std::string_view code);
    bool contains(std::string_view code) const;
    std::size_t size() const { return count_ + longCodes_.size(); }

private:
    static constexpr std::size_t KeyBytes = 16;
    struct Slot {
        std::array<std::uint64_t, 2> key{};
        std::uint8_t length = 0;
        bool used = false;
    };
    struct Key {
        std::array<std::uint64_t, 2> words{};
        std::uint8_t length = 0;
    };
    static Key foldedKey(std::string_view code);
    static std::uint64_t hash(const Key& k);
    const Slot* find(const Key& k) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::unordered_set<std::string> longCodes_;
};

} // namespace talvern
