#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace talvern {

// The tests the validators apply to card fields, on the card's own bytes.
namespace CardText {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading and trailing blanks removed.
std::string_view trimmed(std::string_view text);

// Nothing left once leading and trailing blanks are removed.
bool isBlank(std::string_view text);

// Every character a digit; an empty text counts as all digits.
bool IsAllDigits(std::string_view text);

// The number a text of digits spells (one that IsAllDigits passed).
std::int64_t digitsValue(std::string_view digits);

// A decimal number once leading and trailing blanks are removed: digits with an optional sign
// right before them and at most one decimal point. Blank, or a blank between digits, is not numeric.
bool IsNumericText(std::string_view text);

// A numeric text whose value is above zero.
bool isPositiveNumber(std::string_view text);

// An amount with implied decimals: digits to the field's last column, with blanks only before
// them. A sign, a point or a blank after a digit would put the amount out by a factor or on the
// wrong side.
bool isImpliedDecimalAmount(std::string_view text);

// ASCII letters in upper case, every other byte as it is.
char upper(char c);
std::string upperCased(std::string_view text);

} // namespace CardText
} // namespace talvern
