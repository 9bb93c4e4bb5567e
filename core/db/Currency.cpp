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
    if (value > (std::numeric_limits<std::int64_t>::max() - (digit - '0')) / 10)
        return false;
    value = value * 10 + (digit - '0');
    return true;
}

// A count of 10^-decimals as ten-thousandths; nullopt when that no longer fits.
std::optional<std::int64_t> toUnits(std::int64_t value, int decimals)
{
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
        if (decimals >= 0 && ++decimals > 4)
            return std::nullopt;
        if (!accumulate(value, c))
            return std::nullopt;
        ++digits;
    }
    const auto units = toUnits(value, std::max(decimals, 0));
    if (digits == 0 || !units)
        return std::nullopt;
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
    const std::int64_t q = units_ / 100;
    const std::int64_t r = units_ % 100;
    if (r >= 50)
        return q + 1;
    if (r <= -50)
        return q - 1;
    return q;
}

QString Currency::toFixed(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t scale = 1;
    for (int d = decimals; d < 4; ++d)
        scale *= 10;
    std::int64_t q = units_ / scale;
    const std::int64_t r = units_ % scale;
    if (scale > 1 && 2 * std::llabs(r) >= scale)
        q += units_ < 0 ? -1 : 1;
    const bool negative = q < 0;
    const unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(q) : static_cast<unsigned long long>(q);
    unsigned long long pow10 = 1;
    for (int d = 0; d < decimals; ++d)
        pow10 *= 10;
    QString out = QString::number(mag / pow10);
    if (decimals > 0)
        out += QLatin1Char('.') + QStringLiteral("%1").arg(mag % pow10, decimals, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + out : out;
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

QString Currency::toGrouped() const
{
    QString t = toFixed(2);
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    for (qsizetype i = point - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + t : t;
}

} // namespace talvern
