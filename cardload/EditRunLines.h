#pragma once
#include "CardLayout.h"
#include "VoucherCard.h"
#include "core/db/Currency.h"
#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace talvern {

// The texts of the edit-run report that do not depend on the page: the caption and ruler lines of
// each data type, the card line, the card locator and the batch summary's total.
namespace EditRunLines {

// Column n of a card stands under character n of both rulers (the U pass and the grid header).
inline constexpr std::string_view TensRuler =
    "00000000011111111112222222222333333333344444444445555555555666666666677777777778888";
inline constexpr std::string_view UnitsRuler =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890123";

// ColumnCaptions(t, 1..4) of data-type index t (0 R, 1 P, 2 J, 3 V, 4 S): the two caption lines, then
// the tens and units rulers that number the card column at each position of the card line.
struct CaptionBlock {
    std::string_view line1;
    std::string_view line2;
    std::string_view tens;
    std::string_view units;
};
const std::array<CaptionBlock, 5>& ColumnCaptions();

// The card's fields in card order with one blank between them (95 characters on R, P and S cards,
// 94 on a journal, 97 on a stores issue); the card as it stands on the invalid type.
void BuildPrintLine(const VoucherCard& card, CardDataType type, std::string& out);
QString BuildPrintLine(const VoucherCard& card, CardDataType type);

// The data-type letter, the position's last four digits and the operator's code: "P0012AB".
QString LocNo(CardDataType type, std::int64_t cardPosition, const QString& operatorCode);

// At least nine integer digits, zero-filled and grouped by commas, and two decimals:
// "000,001,234.50", "1,234,567,890.00", "-000,001,234.50".
QString BatchTotalText(Currency total);

// What a valid card adds to its batch total: receipts and journals credits less debits, payments
// and salary breakdowns debits less credits, stores issues their value.
Currency SignedBatchAmount(const VoucherCard& card, CardDataType type);

} // namespace EditRunLines
} // namespace talvern
