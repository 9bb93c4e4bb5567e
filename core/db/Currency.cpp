/*
 * Converts between text and Currency's signed count of ten-thousandths. Parsing trims blanks,
 * takes the digits as one integer with an overflow check per digit, then scales by the decimal
 * places not given through toUnits. Writing goes through writeFixed, which rounds to the places
 * asked and fills a stack buffer backwards from its end. toFixed, toString and toGrouped all share
 * that one path.
 */
#include "Currency.h"
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace talvern {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view t)
{
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

bool accumulate(std::int64_t& value, char digit)
{
    // value * 10 + digit fits exactly when value is at most (max - digit) / 10 with integer
    // division, so the check stops before the multiply could wrap.
    if (value > (std::numeric_limits<std::int64_t>::max() - (digit - '0')) / 10)
        return false;
    value = value * 10 + (digit - '0');
    return true;
}

// A count of 10^-decimals as ten-thousandths; nullopt when that no longer fits.
std::optional<std::int64_t> toUnits(std::int64_t value, int decimals)
{
    // Each place short of four multiplies by ten: "12.5" reaches here as 125 with one decimal and
    // leaves as 125000.
    for (int d = decimals; d < 4; ++d) {
        if (value > std::numeric_limits<std::int64_t>::max() / 10)
            return std::nullopt;
        value *= 10;
    }
    return value;
}
} // namespace

std::optional<Currency> Currency::parse(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    // -1 means no point seen yet; from the point on it counts the digits after it.
    int decimals = -1;
    int digits = 0;
    for (char c : text) {
        if (c == '.') {
            if (decimals >= 0)
                return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        // A fifth decimal is refused, not rounded away.
        if (decimals >= 0 && ++decimals > 4)
            return std::nullopt;
        if (!accumulate(value, c))
            return std::nullopt;
        ++digits;
    }
    const auto units = toUnits(value, std::max(decimals, 0));
    // digits == 0 refuses a lone point or a lone sign with a point.
    if (digits == 0 || !units)
        return std::nullopt;
    // units is never negative here, so negating it cannot overflow.
    return Currency(negative ? -*units : *units);
}

std::optional<Currency> Currency::fromImpliedDecimals(std::string_view digits, int decimals)
{
    digits = trimBlanks(digits);
    if (digits.empty() || decimals < 0 || decimals > 4)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || !accumulate(value, c))
            return std::nullopt;
    }
    const auto units = toUnits(value, decimals);
    if (!units)
        return std::nullopt;
    return Currency(*units);
}

std::int64_t Currency::roundedCents() const
{
    // Division truncates toward zero and the remainder keeps the sign of units: -12350 gives q
    // -123 and r -50, and so -124.
    const std::int64_t q = units_ / 100;
    const std::int64_t r = units_ % 100;
    if (r >= 50)
        return q + 1;
    if (r <= -50)
        return q - 1;
    return q;
}

namespace {

// Writes the amount rounded half away from zero to `decimals` places, backwards from `end`, and
// returns where it starts; `grouped` puts a comma between groups of three digits before the point.
// Amounts are written for every line of a report, so without a text per part.
char* writeFixed(std::int64_t units, int decimals, bool grouped, char* end)
{
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t scale = 1;
    for (int d = decimals; d < 4; ++d)
        scale *= 10;
    std::int64_t q = units / scale;
    const std::int64_t r = units % scale;
    // With 2 decimals scale is 100: 12345 gives q 123 and r 45, and 90 < 100 keeps 123 ("1.23");
    // 12350 gives 124.
    if (scale > 1 && 2 * std::llabs(r) >= scale)
        q += units < 0 ? -1 : 1;
    const bool negative = q < 0;
    // The magnitude is taken in unsigned arithmetic because the most negative q has no positive
    // int64 counterpart.
    unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(q) : static_cast<unsigned long long>(q);
    char* at = end;
    for (int d = 0; d < decimals; ++d) {
        *--at = static_cast<char>('0' + mag % 10);
        mag /= 10;
    }
    if (decimals > 0)
        *--at = '.';
    int digits = 0;
    // The do-while writes at least one digit, so a zero amount still prints "0".
    do {
        if (grouped && digits > 0 && digits % 3 == 0)
            *--at = ',';
        *--at = static_cast<char>('0' + mag % 10);
        mag /= 10;
        ++digits;
    } while (mag != 0);
    if (negative)
        *--at = '-';
    return at;
}

// Room for the widest amount: 20 digits, 6 commas, a point, 4 decimals and a sign.
constexpr int FixedRoom = 40;

} // namespace

QString Currency::toFixed(int decimals) const
{
    char text[FixedRoom];
    const char* start = writeFixed(units_, decimals, false, text + FixedRoom);
    return QString::fromLatin1(start, text + FixedRoom - start);
}

QString Currency::toString() const
{
    QString t = toFixed(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Callers of writeGrouped size their buffers by GroupedRoom, which must hold the widest text
// writeFixed writes.
static_assert(Currency::GroupedRoom >= FixedRoom);

char* Currency::writeGrouped(char* end) const { return writeFixed(units_, 2, true, end); }

QString Currency::toGrouped() const
{
    char text[FixedRoom];
    const char* start = writeGrouped(text + FixedRoom);
    return QString::fromLatin1(start, text + FixedRoom - start);
}

} // namespace talvern
