#include "MonthGroups.h"
#include <algorithm>
#include <cstring>

namespace talvern::trialbalance {

namespace {

// A key packs its three columns one after another: a length byte and the bytes; Null is a length
// byte of its own, and a value longer than a byte can count carries its length in four bytes.
constexpr unsigned char NullMark = 255;
constexpr unsigned char LongMark = 254;

void pack(std::string& out, const RawText& value)
{
    if (!value) {
        out.push_back(char(NullMark));
        return;
    }
    const std::size_t size = value->size();
    if (size < LongMark) {
        out.push_back(char(size));
    } else {
        out.push_back(char(LongMark));
        const std::uint32_t n = static_cast<std::uint32_t>(size);
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    out.append(*value);
}

unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }

// -1, 0 or 1 as the engine's NOCASE collation compares: ASCII letters folded, then by length.
int compareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = folded(static_cast<unsigned char>(a[i]));
        const unsigned char y = folded(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

void MonthGroups::add(const RawKey& key, Currency amount)
{
    packed_.clear();
    for (const RawText& column : key)
        pack(packed_, column);
    const auto found = totals_.find(packed_);
    if (found != totals_.end())
        found->second += amount;
    else
        totals_.emplace(packed_, amount);
}

RawKey MonthGroups::decode(std::string_view packed)
{
    RawKey key;
    std::size_t at = 0;
    for (RawText& column : key) {
        const auto mark = static_cast<unsigned char>(packed[at++]);
        if (mark == NullMark) {
            column.reset();
            continue;
        }
        std::size_t size = mark;
        if (mark == LongMark) {
            std::uint32_t n = 0;
            std::memcpy(&n, packed.data() + at, sizeof n);
            at += sizeof n;
            size = n;
        }
        column = packed.substr(at, size);
        at += size;
    }
    return key;
}

bool MonthGroups::lessInOrder(const RawText& a, const RawText& b)
{
    if (!a || !b)
        return !a && b;
    const int c = compareNoCase(*a, *b);
    return c != 0 ? c < 0 : *a < *b;
}

std::vector<MonthGroups::Group> MonthGroups::inOrder() const
{
    std::vector<Group> groups;
    groups.reserve(totals_.size());
    for (const auto& [packed, total] : totals_)
        groups.push_back({decode(packed), total});
    std::sort(groups.begin(), groups.end(), [](const Group& x, const Group& y) {
        for (std::size_t c = 0; c < x.key.size(); ++c) {
            if (lessInOrder(x.key[c], y.key[c]))
                return true;
            if (lessInOrder(y.key[c], x.key[c]))
                return false;
        }
        return false;
    });
    return groups;
}

} // namespace talvern::trialbalance
