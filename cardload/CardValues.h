#pragma once
#include "CardLayout.h"
#include "core/ProcessPeriod.h"
#include "core/db/Currency.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvern::CardValues {

// Date fields hold ddmmyyyy (8 columns).

// "dd/mm/yyyy", each part as typed: how messages show a date.
std::string CardDateText(std::string_view ddmmyyyy);

// A real calendar date read day first. Every part must be digits: a stored date is built from
// the digits (yyyymmdd), so a blank in place of a leading zero is no date.
bool isRealDate(std::string_view ddmmyyyy);

// The card's year and month, as typed, equal the process year and month.
bool isInPeriod(std::string_view ddmmyyyy, const ProcessPeriod& period);

// Two columns, as typed, equal the process month's two digits.
bool isProcessMonth(std::string_view mm, const ProcessPeriod& period);

// yyyymmdd, as ProcessDate stores it; nullopt unless all eight columns are digits.
std::optional<std::int32_t> dateNumber(std::string_view ddmmyyyy);

// Digits with implied decimals, blanks before them allowed ("00000012345", 2 -> 123.45).
std::optional<Currency> impliedAmount(std::string_view digits, int decimals);

// An account code as stored: upper case, no blanks around.
std::string accountCode(std::string_view field);

// The same read off a card of a data type: the stores issue card keeps its date in 07-14,
// its account in 48-56 and its amount (the value) in 71-79.
ColumnRange dateColumns(CardDataType type);
ColumnRange accountColumns(CardDataType type);
ColumnRange amountColumns(CardDataType type);
std::optional<std::int32_t> processDate(const VoucherCard& card, CardDataType type);
std::optional<Currency> amount(const VoucherCard& card, CardDataType type);
std::string chartCode(const VoucherCard& card, CardDataType type);

} // namespace talvern::CardValues
