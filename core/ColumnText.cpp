/*
 * Formats texts and amounts for fixed-width report columns.
 */
#include "ColumnText.h"

namespace talvern {

QString rightAligned(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString padOrCut(const QString& text, int width)
{
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), QLatin1Char(' '));
}

// padCut("AB", 12) gives "AB" plus seven blanks, nine characters in all.
QString padCut(const QString& text, int width) { return (text + QString(7, QLatin1Char(' '))).left(width); }

QString groupedThousands(qint64 number)
{
    QString digits = QString::number(number);
    const qsizetype first = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    // For -1234567 commas go in at 5, then at 2, giving "-1,234,567"; the loop stops before the
    // sign.
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString rightAlignedAmount(Currency amount, int width) { return rightAligned(amount.toGrouped(), width); }

} // namespace talvern
