/*
 * Builds the three column texts of each edit-check line, right-aligned in the fixed widths below,
 * for both batch lines and the closing total line.
 */
#include "EditCheckLines.h"
#include "core/ColumnText.h"

namespace talvern {

namespace {
constexpr int BatchWidth = 2;
constexpr int VouchersWidth = 5;
constexpr int AmountWidth = 15;

QString vouchersText(std::int64_t vouchers) { return rightAligned(QString::number(vouchers), VouchersWidth); }
QString amountColumnText(Currency amount) { return rightAlignedAmount(amount, AmountWidth); }
} // namespace

QStringList BatchLineTexts(int batch, const BatchCount* count)
{
    // A batch number with no vouchers still yields a line of blanks padded to the batch and
    // vouchers widths, since the run outputs every number from 1 to the highest.
    if (!count)
        return {rightAligned(QString(), BatchWidth), rightAligned(QString(), VouchersWidth), QString()};
    return {rightAligned(QString::number(batch), BatchWidth), vouchersText(count->Vouchers),
            amountColumnText(count->Total)};
}

QStringList TotalLineTexts(const BatchCount& grand)
{
    return {QStringLiteral("TOTAL"), vouchersText(grand.Vouchers), amountColumnText(grand.Total)};
}

} // namespace talvern
