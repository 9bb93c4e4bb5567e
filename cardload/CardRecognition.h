#pragma once
#include "CardLayout.h"
#include "VoucherCard.h"
#include <cstdint>

namespace talvern {

// Which pass of the edit and load run a card belongs to, by its recognition columns (exact
// comparisons, case counts). One card can belong to more than one pass (a journal card may
// also look like a stores issue); the run reads the file once per data type and asks for each.
//   R: column 1 "R", column 13 "9"
//   P: column 1 "C", column 13 one of 1 2 3 6 7 8
//   J: column 1 "0", column 13 "5"
//   V: columns 1-5 numeric, column 6 "V", column 15 "4"
//   S: columns 1-5 numeric above 0, column 13 "3" or "8", and no "V" in column 6 (a stores
//      issue dated in the 2030s or 2080s has such a column 13)
//   U: not blank and none of the five above
bool belongsToPass(const VoucherCard& card, CardDataType pass);

// All the passes a card belongs to, one bit per data-type index.
class CardDataTypes {
public:
    static CardDataTypes of(const VoucherCard& card);
    bool contains(CardDataType t) const { return (bits_ >> dataTypeIndex(t)) & 1U; }
    bool empty() const { return bits_ == 0; }
    void add(CardDataType t) { bits_ |= static_cast<std::uint8_t>(1U << dataTypeIndex(t)); }
    bool operator==(const CardDataTypes&) const = default;

private:
    std::uint8_t bits_ = 0;
};

} // namespace talvern
