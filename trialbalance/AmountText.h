#pragma once
#include "TrialBalanceError.h"
#include "core/db/Currency.h"
#include <QString>
#include <string_view>

namespace talvern::trialbalance {

inline constexpr int AmountWidth = 18;

// The stored form of a trial-balance amount: the value's plain text with "." as the decimal point
// whatever the locale ("1234.5", "-3", "0"), right-aligned in 18 characters.
// Writes the 18 characters (no terminator) into out; throws TrialBalanceError when the text would not fit.
void formatAmount(Currency amount, char* out);
// The same as a text.
QString amountText(Currency amount);

// Reads an amount text back. Only the stored form is accepted: blanks in front, an optional minus,
// digits, and at most four decimals after a "."; anything else (a comma, a thousands separator,
// a blank or empty text) throws TrialBalanceError naming the text.
Currency readAmountText(std::string_view utf8);
Currency readAmountText(const QString& text);

} // namespace talvern::trialbalance
