/*
 * A case-insensitive set of codes. Codes of up to 16 bytes are folded to upper case, zero-padded
 * into two 64-bit words and kept with their length in an open-addressed table with linear probing.
 * The table's size is always a power of two, 64 or more, so a mask picks the start slot. insert
 * grows the table before it would pass half full, which keeps at least one slot empty and ends
 * every probe. Longer codes are upper-cased and kept in an unordered_set, which contains()
 * consults by length alone.
 */
#include "CodeSet.h"
#include "CardText.h"
#include <cstring>

namespace talvern {

// Precondition: code.size() <= KeyBytes, which both callers check. Unused bytes stay zero, and the
// stored length keeps a code apart from the same code followed by zero bytes.
CodeSet::Key CodeSet::foldedKey(std::string_view code)
{
    Key k;
    char bytes[KeyBytes] = {};
    for (std::size_t i = 0; i < code.size(); ++i)
        bytes[i] = CardText::upper(code[i]);
    std::memcpy(k.words.data(), bytes, KeyBytes);
    k.length = static_cast<std::uint8_t>(code.size());
    return k;
}

// Folds both words and the length into one value, then shifts and multiplies so that high bits
// reach the low bits the mask keeps.
std::uint64_t CodeSet::hash(const Key& k)
{
    std::uint64_t h = k.words[0] * 0x9E3779B97F4A7C15ULL ^ (k.words[1] + k.length) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 29);
}

// Stops at the first unused slot. No slot is ever cleared, so a key past that point cannot exist.
const CodeSet::Slot* CodeSet::find(const Key& k) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(k) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used)
            return nullptr;
        if (s.length == k.length && s.key == k.words)
            return &s;
    }
}

// Table sizes go 0, 64, 128 and so on. Slots are reinserted by fresh hash with no duplicate check,
// since the old table held none.
void CodeSet::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.used)
            continue;
        std::size_t i = hash(Key{s.key, s.length}) & mask;
        while (slots_[i].used)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

// A duplicate, in any letter case, leaves count_ unchanged. The first insert grows 0 to 64 slots;
// the 33rd gives (32+1)*2 = 66 > 64, so the table grows to 128.
void CodeSet::insert(std::string_view code)
{
    if (code.size() > KeyBytes) {
        longCodes_.insert(CardText::upperCased(code));
        return;
    }
    const Key k = foldedKey(code);
    if (find(k))
        return;
    // Kept at most half full so that probe runs stay short.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(k) & mask;
    while (slots_[i].used)
        i = (i + 1) & mask;
    slots_[i] = Slot{k.words, k.length, true};
    ++count_;
}

bool CodeSet::contains(std::string_view code) const
{
    if (code.size() > KeyBytes)
        return longCodes_.count(CardText::upperCased(code)) > 0;
    return find(foldedKey(code)) != nullptr;
}

} // namespace talvern
