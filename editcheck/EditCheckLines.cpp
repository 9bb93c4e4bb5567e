#include "EditCheckLines.h"

namespace talvern {

namespace {
constexpr int BatchWidth = 2;
constexpr int VouchersWidth = 5;
constexpr int AmountWidth = 15;

QString vouchersText(std::int64_t vouchers) { return RightAligned(QString::number(vouchers), VouchersWidth); }
} // namespace

QString RightAligned(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' '), false); }

QString CheckAmountText(Currency amount) { return RightAligned(amount.toGrouped(), AmountWidth); }

QStringList BatchLineTexts(int batch, const BatchCount* count)
{
    if (!count)
        return {RightAligned(QString(), BatchWidth), RightAligned(QString(), VouchersWidth), QString()};
    return {RightAligned(QString::number(batch), BatchWidth), vouchersText(count->Vouchers),
            CheckAmountText(count->Total)};
}

QStringList TotalLineTexts(const BatchCount& grand)
{
    return {QStringLiteral("TOTAL"), vouchersText(grand.Vouchers), CheckAmountText(grand.Total)};
}

} // namespace talvern
