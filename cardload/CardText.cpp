#include "CardText.h"

namespace talvern::CardText {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsAllDigits(std::string_view text)
{
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

std::int64_t digitsValue(std::string_view digits)
{
    std::int64_t n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

namespace {
// Sign, digits and point of a numeric text; false when it is none.
bool scanNumber(std::string_view text, bool& negative, bool& nonZero)
{
    text = trimmed(text);
    negative = false;
    nonZero = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (isDigit(c)) {
            digit = true;
            nonZero = nonZero || c != '0';
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}
} // namespace

bool IsNumericText(std::string_view text)
{
    bool negative = false, nonZero = false;
    return scanNumber(text, negative, nonZero);
}

bool isPositiveNumber(std::string_view text)
{
    bool negative = false, nonZero = false;
    return scanNumber(text, negative, nonZero) && nonZero && !negative;
}

bool isImpliedDecimalAmount(std::string_view text)
{
    // Leading blanks stand where zeros would; a blank after the first digit would move every digit
    // before it to another place, so the amount would be read ten times too small (or large).
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && IsAllDigits(text.substr(first));
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCased(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

} // namespace talvern::CardText
