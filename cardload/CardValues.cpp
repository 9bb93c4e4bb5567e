/*
 * Checks and reads the day-first date, amount and account fields of punched cards. The date
 * helpers take eight columns as ddmmyyyy and read each part by position. isRealDate and dateNumber
 * first require all eight to be digits. The ColumnRange helpers pick the stores issue layout for
 * that one data type and the cash card layout for every other. processDate, amount and chartCode
 * then read a VoucherCard's field through those ranges and pass it to the matching string helper.
 */
#include "CardValues.h"
#include "CardText.h"

namespace talvern::CardValues {

using CardText::digitsValue;

namespace {
// Gregorian rule: 1900 is not leap (divisible by 100), 2000 is (divisible by 400).
bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Precondition: m is 1 to 12, since it indexes the table directly; isRealDate checks the range
// before calling.
std::int64_t daysInMonth(std::int64_t y, std::int64_t m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}
} // namespace

// Splits by position without checking: "07031995" gives "07/03/1995".
std::string CardDateText(std::string_view ddmmyyyy)
{
    std::string out;
    out.reserve(10);
    out.append(ddmmyyyy.substr(0, 2)).append("/").append(ddmmyyyy.substr(2, 2)).append("/").append(ddmmyyyy.substr(4, 4));
    return out;
}

bool isRealDate(std::string_view ddmmyyyy)
{
    if (ddmmyyyy.size() != 8 || !CardText::IsAllDigits(ddmmyyyy))
        return false;
    const std::int64_t d = digitsValue(ddmmyyyy.substr(0, 2));
    const std::int64_t m = digitsValue(ddmmyyyy.substr(2, 2));
    const std::int64_t y = digitsValue(ddmmyyyy.substr(4, 4));
    // The month test comes before daysInMonth, so a month of 00 or 13 never indexes the table.
    // "29022023" fails because 2023 is not leap and February allows 28.
    return y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

// Compares character by character, as typed, so " 3" never equals "03".
bool isProcessMonth(std::string_view mm, const ProcessPeriod& period)
{
    const QString& month = period.month;
    return mm.size() == 2 && month.size() == 2 && month[0] == QLatin1Char(mm[0]) && month[1] == QLatin1Char(mm[1]);
}

// Only the year's digits and the month's two columns are checked; the day may be anything,
// including blanks.
bool isInPeriod(std::string_view ddmmyyyy, const ProcessPeriod& period)
{
    if (ddmmyyyy.size() != 8)
        return false;
    const std::string_view year = ddmmyyyy.substr(4, 4);
    return CardText::IsAllDigits(year) && digitsValue(year) == period.year
           && isProcessMonth(ddmmyyyy.substr(2, 2), period);
}

std::optional<std::int32_t> dateNumber(std::string_view ddmmyyyy)
{
    if (ddmmyyyy.size() != 8 || !CardText::IsAllDigits(ddmmyyyy))
        return std::nullopt;
    // "07031995" becomes 1995*10000 + 3*100 + 7 = 19950307, so ordering the numbers orders the
    // dates.
    const std::int64_t yyyymmdd = digitsValue(ddmmyyyy.substr(4, 4)) * 10000 + digitsValue(ddmmyyyy.substr(2, 2)) * 100
                                  + digitsValue(ddmmyyyy.substr(0, 2));
    return static_cast<std::int32_t>(yyyymmdd);
}

std::optional<Currency> impliedAmount(std::string_view digits, int decimals)
{
    if (!CardText::isImpliedDecimalAmount(digits))
        return std::nullopt;
    return Currency::fromImpliedDecimals(digits, decimals);
}

std::string accountCode(std::string_view field)
{
    return CardText::upperCased(CardText::trimmed(field));
}

ColumnRange dateColumns(CardDataType type)
{
    return type == CardDataType::StoresIssue ? StoresIssueCard::IssueDate : CashCard::VoucherDate;
}

ColumnRange accountColumns(CardDataType type)
{
    return type == CardDataType::StoresIssue ? StoresIssueCard::ChartCd : CashCard::ChartCd;
}

ColumnRange amountColumns(CardDataType type)
{
    return type == CardDataType::StoresIssue ? StoresIssueCard::Value : CashCard::Amount;
}

std::optional<std::int32_t> processDate(const VoucherCard& card, CardDataType type)
{
    return dateNumber(card.field(dateColumns(type)));
}

std::optional<Currency> amount(const VoucherCard& card, CardDataType type)
{
    return impliedAmount(card.field(amountColumns(type)),
                         type == CardDataType::StoresIssue ? StoresIssueCard::ValueDecimals : CashCard::AmountDecimals);
}

std::string chartCode(const VoucherCard& card, CardDataType type)
{
    return accountCode(card.field(accountColumns(type)));
}

} // namespace talvern::CardValues
