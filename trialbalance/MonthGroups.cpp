#include "MonthGroups.h"
#include "core/db/NoCase.h"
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

void MonthGroups::addAll(const MonthGroups& other)
{
    for (const auto& [packed, total] : other.totals_) {
        const auto [at, added] = totals_.try_emplace(packed, total);
        if (!added)
            at->second += total;
    }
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
    const int c = db::compareNoCase(QByteArrayView(a->data(), qsizetype(a->size())),
                                    QByteArrayView(b->data(), qsizetype(b->size())));
    return c != 0 ? c < 0 : *a < *b;
}

namespace {

// A value's place in the order of lessInOrder as bytes that compare the same way byte by byte:
// Null before any text; a text as its case-folded bytes, then its own bytes, each run ended by two
// zero bytes (a zero byte inside a text is written as a zero and a one), so a text comes before any
// longer text it begins. Keys of several columns laid one after another compare column by column.
void appendOrderKey(std::string& out, const RawText& value)
{
    if (!value) {
        out.push_back('\0');
        return;
    }
    out.push_back('\1');
    for (const bool fold : {true, false}) {
        for (const char c : *value) {
            const auto u = static_cast<unsigned char>(c);
            out.push_back(fold ? db::noCaseFolded(c) : c);
            if (u == 0)
                out.push_back('\1');
        }
        out.append(2, '\0');
    }
}

} // namespace

std::vector<MonthGroups::Group> MonthGroups::inOrder() const
{
    struct Placed {
        std::string order;
        Group group;
    };
    std::vector<Placed> placed;
    placed.reserve(totals_.size());
    for (const auto& [packed, total] : totals_) {
        Placed p{{}, {decode(packed), total}};
        for (const RawText& column : p.group.key)
            appendOrderKey(p.order, column);
        placed.push_back(std::move(p));
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) { return x.order < y.order; });
    std::vector<Group> groups;
    groups.reserve(placed.size());
    for (Placed& p : placed)
        groups.push_back(p.group);
    return groups;
}

} // namespace talvern::trialbalance
