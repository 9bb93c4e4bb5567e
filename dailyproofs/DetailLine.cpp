#include "DetailLine.h"

namespace talvern {

namespace {
const QChar Blank = QLatin1Char(' ');
constexpr int AmountWidth = 18;

// A field padded with blanks or cut to its width.
QString field(const QString& text, int width) { return text.leftJustified(width, Blank, true); }
} // namespace

QString AmountColumn(Currency amount) { return amount.toGrouped().rightJustified(AmountWidth, Blank); }

TaggedTotal DrCrTag(Currency total)
{
    if (total > Currency())
        return {total, QStringLiteral(" CR 1")};
    if (total < Currency())
        return {-total, QStringLiteral(" DR ")};
    return {total, QString()};
}

QString DetailTag(const QString& drcr)
{
    if (drcr == QLatin1String("1"))
        return QStringLiteral("CR 1  ");
    return QStringLiteral("DR ") + field(drcr, 1) + QStringLiteral("  ");
}

QString DetailDate(const QString& processDate)
{
    return processDate.right(2) + QLatin1Char('/') + processDate.mid(4, 2) + QLatin1Char('/') + processDate.left(4);
}

QString PaymentParticulars(const QString& otherFields)
{
    if (otherFields.mid(16, 1) == QLatin1String("*"))
        return field(otherFields.mid(16, 21), 26);
    return field(otherFields.mid(16, 5), 5) + Blank + field(otherFields.mid(21, 6), 6) + Blank
           + field(otherFields.mid(27, 5), 5) + Blank + field(otherFields.mid(32, 5), 5) + QStringLiteral("  ");
}

QString PaymentTail(const VoucherLine& line)
{
    return PaymentParticulars(line.OtherFields) + field(line.BatchNo, 2) + Blank + field(line.SectionCode, 1) + Blank
           + field(line.ClerkNo, 1) + Blank;
}

QString BuildDetailLine(const VoucherLine& line, DetailTail tail)
{
    QString text;
    text.reserve(120);
    text += field(line.VoucherNo, 5) + Blank + field(line.BankCode, 2) + Blank + field(line.ChequeNo, 5) + Blank
            + field(line.RecType, 1) + Blank + field(DetailDate(line.ProcessDate), 10) + Blank
            + field(line.ChartCd, 9) + Blank + field(line.ObjClass, 2) + Blank + AmountColumn(line.Amount) + Blank
            + DetailTag(line.DRCR) + field(line.OtherFields.left(16), 16) + Blank + tail(line);
    return text;
}

QString TotalLineText(const QString& label, Currency total)
{
    const TaggedTotal t = DrCrTag(total);
    return label + AmountColumn(t.Shown) + t.Tag;
}

} // namespace talvern
