#pragma once
#include "VoucherCard.h"
#include <cstdint>
#include <string_view>

namespace talvern {

// The data types in the order of the edit form's list; the value is the data-type index.
enum class CardDataType : std::uint8_t { Receipt = 0, Payment = 1, Journal = 2, StoresIssue = 3, Salary = 4, Invalid = 5 };

inline constexpr CardDataType AllCardDataTypes[] = {CardDataType::Receipt, CardDataType::Payment, CardDataType::Journal,
                                                   CardDataType::StoresIssue, CardDataType::Salary, CardDataType::Invalid};

constexpr int dataTypeIndex(CardDataType t) { return static_cast<int>(t); }

// "R", "P", "J", "V", "S"; the invalid type has no letter.
constexpr std::string_view dataTypeLetter(CardDataType t)
{
    constexpr std::string_view letters[] = {"R", "P", "J", "V", "S", ""};
    return letters[static_cast<int>(t)];
}

// Where each field stands on a card. Receipt, payment, journal and salary cards share columns
// 1-42 (CashCard); the stores issue card has a layout of its own; 80-83 are on every card.
namespace CommonCard {
inline constexpr ColumnRange BatchNo{80, 81};
inline constexpr ColumnRange SectionCode{82, 82};
inline constexpr ColumnRange ClerkNo{83, 83};
} // namespace CommonCard

namespace CashCard {
inline constexpr ColumnRange VoucherNo{1, 5};
inline constexpr ColumnRange VoucherDigits{2, 5};
inline constexpr ColumnRange BankCode{6, 7};
inline constexpr ColumnRange ChequeNo{8, 12};
inline constexpr ColumnRange RecType{13, 13};
inline constexpr ColumnRange VoucherDate{14, 21};
inline constexpr ColumnRange Day{14, 15};
inline constexpr ColumnRange Month{16, 17};
inline constexpr ColumnRange Year{18, 21};
inline constexpr ColumnRange ChartCd{22, 30};
inline constexpr ColumnRange Amount{31, 41};
inline constexpr ColumnRange DRCR{42, 42};
inline constexpr ColumnRange OtherFields{43, 79};
inline constexpr ColumnRange PayeesName{43, 58};   // the payer's name on a receipt
inline constexpr ColumnRange Particulars{59, 79};
inline constexpr ColumnRange FreeText{60, 79};
inline constexpr ColumnRange SalaryFreeText{61, 79};  // after a "*" in column 60
inline constexpr ColumnRange LPONo{59, 63};
inline constexpr ColumnRange InvoiceNo{64, 69};
inline constexpr ColumnRange SRVNo{70, 74};
inline constexpr ColumnRange SuppCode{75, 79};
inline constexpr ColumnRange Narrations{43, 79};
inline constexpr int AmountDecimals = 2;
inline constexpr int StarColumn = 59;
} // namespace CashCard

namespace StoresIssueCard {
inline constexpr ColumnRange CrivNo{1, 6};
inline constexpr ColumnRange CrivDigits{1, 5};
inline constexpr int MarkColumn = 6;  // "V"
inline constexpr ColumnRange IssueDate{7, 14};
inline constexpr ColumnRange Day{7, 8};
inline constexpr ColumnRange Month{9, 10};
inline constexpr ColumnRange Year{11, 14};
inline constexpr ColumnRange RecType{15, 15};
inline constexpr ColumnRange ItemsDescription{16, 35};
inline constexpr ColumnRange UnitOfGood{36, 37};
inline constexpr ColumnRange QtyRequired{38, 42};
inline constexpr ColumnRange ClassItemNo{43, 47};
inline constexpr ColumnRange ChartCd{48, 56};
inline constexpr ColumnRange QtyIssued{57, 61};
inline constexpr ColumnRange DRCR{62, 62};
inline constexpr ColumnRange Rate{63, 70};
inline constexpr ColumnRange Value{71, 79};
inline constexpr int RateDecimals = 2;
inline constexpr int ValueDecimals = 2;
} // namespace StoresIssueCard

} // namespace talvern
