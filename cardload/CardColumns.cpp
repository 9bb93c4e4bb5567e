/*
 * Formats card column ranges for messages: "CC", then the first and last column as two digits
 * each. It also maps a data type to its fixed record-type range.
 */
#include "CardColumns.h"

namespace talvern {

namespace {
void appendTwoDigits(std::string& out, int n)
{
    // Only the last two digits are kept, so column 5 gives "05" and column 123 gives "23".
    out += static_cast<char>('0' + (n / 10) % 10);
    out += static_cast<char>('0' + n % 10);
}
} // namespace

void appendCardColumns(std::string& out, ColumnRange r)
{
    out += "CC ";
    appendTwoDigits(out, r.first);
    out += '-';
    appendTwoDigits(out, r.last);
}

std::string CardColumns(ColumnRange r)
{
    std::string out;
    appendCardColumns(out, r);
    return out;
}

std::string recordTypeColumns(CardDataType type)
{
    switch (type) {
    case CardDataType::Payment:
    case CardDataType::Journal:
    case CardDataType::Salary:
        return "CC 013-13";
    case CardDataType::StoresIssue:
        return "CC 015-15";
    case CardDataType::Receipt:
    case CardDataType::Invalid:
        break;
    }
    // Receipt and Invalid cards reach this point and get an empty text.
    return {};
}

} // namespace talvern
