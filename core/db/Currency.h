#pragma once
#include <QByteArray>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talvern {

// An exact money amount: a signed 64-bit count of ten-thousandths, as the old engine's Currency.
class Currency {
public:
    static constexpr std::int64_t UnitsPerWhole = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }
    static constexpr Currency fromCents(std::int64_t cents) { return Currency(cents * 100); }
    static constexpr Currency fromWhole(std::int64_t whole) { return Currency(whole * UnitsPerWhole); }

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

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency operator+(Currency o) const { return Currency(units_ + o.units_); }
    constexpr Currency operator-(Currency o) const { return Currency(units_ - o.units_); }
    constexpr Currency& operator+=(Currency o) { units_ += o.units_; return *this; }
    constexpr Currency& operator-=(Currency o) { units_ -= o.units_; return *this; }
    constexpr Currency operator*(std::int64_t n) const { return Currency(units_ * n); }
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool isZero() const { return units_ == 0; }

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

} // namespace talvern
