/*
 * Looks up field names by position, ignoring letter case, through an open-addressing table of
 * indexes into names_. assign stores the names and inserts each new one at its hash slot, stepping
 * on past taken slots. indexOf probes the same way until it meets a matching name or an empty
 * slot.
 */
#include "FieldNames.h"

namespace talvern::db {

namespace {

char16_t fold(char16_t c)
{
    // ASCII is folded directly; other code units use Qt's case folding of the single unit.
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + (u'a' - u'A'));
    if (c < 0x80)
        return c;
    return QChar(c).toCaseFolded().unicode();
}

size_t hashFolded(QStringView s)
{
    // Each folded unit is mixed in with an xor and a multiply, so "DrCr" and "DRCR" hash alike.
    size_t h = 1469598103934665603ULL;
    for (QChar c : s) {
        h ^= fold(c.unicode());
        h *= 1099511628211ULL;
    }
    return h;
}

bool equalFolded(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Identical units skip folding.
        if (a[i] != b[i] && fold(a[i].unicode()) != fold(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

void FieldNames::assign(std::vector<QString> names)
{
    names_ = std::move(names);
    size_t capacity = 8;
    // The capacity is a power of two, at least 8 and at least twice the name count: 4 names get 8
    // slots, and 5 names get 16. The table stays at most half full, so every probe ends at an
    // empty slot.
    while (capacity < names_.size() * 2)
        capacity *= 2;
    slots_.assign(capacity, -1);
    mask_ = capacity - 1;
    for (size_t i = 0; i < names_.size(); ++i) {
        if (indexOf(names_[i]) >= 0)
            continue;  // a repeated name keeps its first field
        size_t s = hashFolded(names_[i]) & mask_;
        while (slots_[s] >= 0)
            s = (s + 1) & mask_;
        slots_[s] = static_cast<int>(i);
    }
}

int FieldNames::indexOf(QStringView name) const
{
    if (slots_.empty())
        return -1;
    for (size_t s = hashFolded(name) & mask_;; s = (s + 1) & mask_) {
        const int i = slots_[s];
        if (i < 0)
            return -1;
        if (equalFolded(names_[static_cast<size_t>(i)], name))
            return i;
    }
}

} // namespace talvern::db
