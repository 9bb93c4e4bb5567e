/*
 * Converts Currency amounts to and from the fixed 18-character stored text. formatAmount writes
 * the digits from the right end of a scratch buffer, drops trailing zero decimals, and then
 * left-pads the result with blanks into the caller's buffer. amountText wraps that output as a
 * QString. readAmountText accepts only that layout, builds a count of ten-thousandths while
 * checking for overflow, and reports any bad text through rejectAmount.
 */
#include "AmountText.h"
#include "TrialBalanceError.h"
#include <cstdint>
#include <cstring>
#include <limits>

namespace talvern::trialbalance {

void formatAmount(Currency amount, char* out)
{
    const std::int64_t units = amount.units();
    // The negation is done in unsigned arithmetic, so the most negative int64 still yields its
    // magnitude without overflow.
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::uint64_t whole = magnitude / Currency::UnitsPerWhole;
    auto fraction = static_cast<unsigned>(magnitude % Currency::UnitsPerWhole);
    int decimals = 4;
    // Trailing zero decimals are dropped, so a fraction of 5000 prints as ".5", and a fraction of
    // zero prints no point at all.
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    // 32 bytes hold the 20 digits of any uint64 plus the decimals, the point and the sign.
    char text[32];
    int start = sizeof text;
    for (int i = 0; i < decimals; ++i, fraction /= 10)
        text[--start] = static_cast<char>('0' + fraction % 10);
    if (decimals > 0)
        text[--start] = '.';
    // A do-while loop writes "0" for an amount below one whole, such as "0.5".
    do {
        text[--start] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (units < 0)
        text[--start] = '-';
    const int length = static_cast<int>(sizeof text) - start;
    if (length > AmountWidth)
        throw TrialBalanceError(QStringLiteral("Amount %1 is too long for the trial balance").arg(amount.toString()));
    // Blanks fill the left part of the field. An 8-character text such as "-1234.75" gets 10
    // blanks.
    std::memset(out, ' ', static_cast<size_t>(AmountWidth - length));
    std::memcpy(out + AmountWidth - length, text + start, static_cast<size_t>(length));
}

QString amountText(Currency amount)
{
    char text[AmountWidth];
    formatAmount(amount, text);
    return QString::fromLatin1(text, AmountWidth);
}

namespace {
[[noreturn]] void rejectAmount(std::string_view utf8)
{
    throw TrialBalanceError(QStringLiteral("Amount_T \"%1\" is not a valid amount")
                                .arg(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

// Only blanks are skipped in front. A trailing blank or any other character stops the scan early
// and is rejected by the i != n check.
Currency readAmountText(std::string_view utf8)
{
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n && utf8[i] == ' ')
        ++i;
    const bool negative = i < n && utf8[i] == '-';
    if (negative)
        ++i;
    std::int64_t units = 0;
    auto take = [&](char digit) {
        const int d = digit - '0';
        // Rejects the amount before units * 10 + d could pass the int64 maximum.
        if (units > (std::numeric_limits<std::int64_t>::max() - d) / 10)
            rejectAmount(utf8);
        units = units * 10 + d;
    };
    size_t digits = 0;
    for (; i < n && isDigit(utf8[i]); ++i, ++digits)
        take(utf8[i]);
    if (digits == 0)
        rejectAmount(utf8);
    int decimals = 0;
    if (i < n && utf8[i] == '.') {
        for (++i; i < n && isDigit(utf8[i]); ++i, ++decimals) {
            // A fifth decimal digit is rejected rather than rounded.
            if (decimals == 4)
                rejectAmount(utf8);
            take(utf8[i]);
        }
        if (decimals == 0)
            rejectAmount(utf8);
    }
    if (i != n)
        rejectAmount(utf8);
    // The amount is scaled to four decimals. "-3.5" gives units 35 with one decimal, padded to
    // 35000, then returned as -35000.
    for (; decimals < 4; ++decimals)
        take('0');
    // units is never above the int64 maximum here, so negating it cannot overflow. "-0" reads as
    // zero.
    return Currency::fromUnits(negative ? -units : units);
}

Currency readAmountText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return readAmountText(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

} // namespace talvern::trialbalance
