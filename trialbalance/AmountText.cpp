#include "AmountText.h"
#include "TrialBalanceError.h"

namespace talvern::trialbalance {

QString amountText(Currency amount)
{
    const QString plain = amount.toString();
    if (plain.size() > AmountWidth)
        throw TrialBalanceError(QStringLiteral("Amount %1 is too long for the trial balance").arg(plain));
    return plain.rightJustified(AmountWidth, QLatin1Char(' '));
}

namespace {
[[noreturn]] void rejectAmount(const QString& text)
{
    throw TrialBalanceError(QStringLiteral("Amount_T \"%1\" is not a valid amount").arg(text));
}
} // namespace

Currency readAmountText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < n && text[i] == QLatin1Char('-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (digits == 0)
        rejectAmount(text);
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        qsizetype decimals = 0;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++decimals;
        }
        if (decimals == 0 || decimals > 4)
            rejectAmount(text);
    }
    if (i != n)
        rejectAmount(text);
    const auto value = Currency::parse(text.mid(start));
    if (!value)
        rejectAmount(text);
    return *value;
}

} // namespace talvern::trialbalance
