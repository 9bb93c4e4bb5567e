#pragma once
#include <QByteArray>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace talvern {

// Money arithmetic whose result leaves the range of Currency: a run that meets it stops and stores
// nothing rather than carry on with a wrapped total.
class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow()
        : std::overflow_error("An amount is out of range: a total went past plus or minus 922,337,203,685,477.58.")
    {
    }
};

// An exact money amount: a signed 64-bit count of ten-thousandths, as the old engine's Currency.
// Addition, subtraction and multiplication that leave the range throw CurrencyOverflow.
class Currency {
public:
    static constexpr std::int64_t UnitsPerWhole = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }
    static constexpr Currency fromCents(std::int64_t cents) { return Currency(checkedProduct(cents, 100)); }
    static constexpr Currency fromWhole(std::int64_t whole) { return Currency(checkedProduct(whole, UnitsPerWhole)); }

    // "123", "-123.4567", " 12.5 " (blanks around allowed); "." is the only decimal point.
    // nullopt for anything else, or more than four decimals, or out of range.
    static std::optional<Currency> parse(std::string_view text);
    static std::optional<Currency> parse(const char* text) { return parse(std::string_view(text)); }
    static std::optional<Currency> parse(const QString& text)
    {
        const QByteArray latin = text.toLatin1();
        return parse(std::string_view(latin.constData(), static_cast<size_t>(latin.size())));
    }
    // A field of digits with `decimals` implied decimal places ("00000012345", 2 -> 123.45).
    // Blanks around the digits are allowed; nullopt when anything else is there, no digit at all,
    // or an amount out of range.
    static std::optional<Currency> fromImpliedDecimals(std::string_view digits, int decimals);

    constexpr std::int64_t units() const { return units_; }
    // Value in cents, rounding half away from zero.
    std::int64_t roundedCents() const;

    // The value as the engine reads it out: shortest text, "." as the point ("12.5", "-3", "0").
    QString toString() const;
    // Fixed number of decimals (rounded half away from zero), no grouping: "1234.50".
    QString toFixed(int decimals = 2) const;
    // Grouped with "," and two decimals, as the reports' "###,###,###,##0.00".
    QString toGrouped() const;
    // The same text written backwards into a buffer ending at `end`, with room for GroupedRoom
    // characters before it; returns where the text starts. For a line built without a string per amount.
    static constexpr int GroupedRoom = 40;
    char* writeGrouped(char* end) const;

    constexpr Currency operator-() const { return Currency(checkedDifference(0, units_)); }
    constexpr Currency operator+(Currency o) const { return Currency(checkedSum(units_, o.units_)); }
    constexpr Currency operator-(Currency o) const { return Currency(checkedDifference(units_, o.units_)); }
    constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr Currency operator*(std::int64_t n) const { return Currency(checkedProduct(units_, n)); }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    static constexpr std::int64_t checkedSum(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw CurrencyOverflow();
        return r;
    }
    static constexpr std::int64_t checkedDifference(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throw CurrencyOverflow();
        return r;
    }
    static constexpr std::int64_t checkedProduct(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw CurrencyOverflow();
        return r;
    }
    std::int64_t units_ = 0;
};

} // namespace talvern
