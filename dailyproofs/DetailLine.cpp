/*
 * Formats the fixed-column text of daily proof lines: voucher detail lines, total lines and the
 * column captions. Each line starts as a row of blanks sized to its fields. LineWriter copies each
 * field in place, cut to its width, so no field can push the next one out of its column. writeHead
 * fills the shared first 66 columns, and a tail function or a ready text fills the rest.
 */
#include "DetailLine.h"
#include <algorithm>

namespace talvern {

namespace {
const QChar Blank = QLatin1Char(' ');
constexpr int AmountWidth = 18;

// A field padded with blanks or cut to its width.
QString field(const QString& text, int width) { return text.leftJustified(width, Blank, true); }
} // namespace

// Right-aligned in 18 columns; a grouped amount longer than that is kept whole, not cut.
QString AmountColumn(Currency amount) { return amount.toGrouped().rightJustified(AmountWidth, Blank); }

// The tag goes with the magnitude: 150.00 shows as 150.00 with " CR 1", -150.00 as 150.00 with "
// DR ", and zero with no tag.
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
    // "1" reads as a credit; any other code shows as DR followed by its first character, six
    // columns wide like the credit tag.
    if (drcr == QLatin1String("1"))
        return QStringLiteral("CR 1  ");
    return QStringLiteral("DR ") + field(drcr, 1) + QStringLiteral("  ");
}

QString DetailDate(const QString& processDate)
{
    // A process date such as 20240315 becomes 15/03/2024: the last two characters, characters 5
    // and 6, then the first four. The parts come to at most 10 characters, the size of the buffer.
    const QStringView digits(processDate);
    QChar date[10];
    qsizetype size = 0;
    for (QStringView part : {digits.right(2), QStringView(u"/"), digits.mid(4, 2), QStringView(u"/"), digits.left(4)})
        for (QChar c : part)
            date[size++] = c;
    return QString(date, size);
}

namespace {

// Writes a line's fields one after the other into a line of blanks: each padded or cut to its width.
// A line is built for every voucher of the month, so it is written in place rather than joined.
class LineWriter {
public:
    explicit LineWriter(QString& line) : at_(line.data()) {}
    // The text cut or padded to `width`, then `gap` blanks.
    void put(QStringView text, qsizetype width, qsizetype gap = 0)
    {
        // Copies at most width characters and moves past the whole width plus the gap, leaving the
        // blanks the line was filled with; the writer never grows the line, so the line must
        // already be long enough.
        std::copy_n(text.data(), std::min(text.size(), width), at_);
        at_ += width + gap;
    }

private:
    QChar* at_;
};

constexpr qsizetype ParticularsWidth = 26;
// The batch number, section code and clerk number, each with one blank after it, add 7 columns.
constexpr qsizetype PaymentTailWidth = ParticularsWidth + 7;
constexpr qsizetype ReceiptParticularsWidth = 25;
constexpr qsizetype ReceiptTailWidth = ReceiptParticularsWidth + 7;

void writeParticulars(LineWriter& w, QStringView other)
{
    // A '*' at position 16 of the other fields marks free text, and 21 characters from there fill
    // the 26-column particulars. Otherwise four fields of 5, 6, 5 and 5 characters are spaced 1,
    // 1, 1 and 2 blanks apart, which is also 26 columns.
    if (other.mid(16, 1) == QLatin1String("*")) {
        w.put(other.mid(16, 21), ParticularsWidth);
        return;
    }
    w.put(other.mid(16, 5), 5, 1);
    w.put(other.mid(21, 6), 6, 1);
    w.put(other.mid(27, 5), 5, 1);
    w.put(other.mid(32, 5), 5, 2);
}

} // namespace

QString PaymentParticulars(const QString& otherFields)
{
    QString text(ParticularsWidth, Blank);
    LineWriter w(text);
    writeParticulars(w, otherFields);
    return text;
}

QString PaymentTail(const VoucherLine& line)
{
    QString text(PaymentTailWidth, Blank);
    LineWriter w(text);
    writeParticulars(w, line.OtherFields);
    w.put(line.BatchNo, 2, 1);
    w.put(line.SectionCode, 1, 1);
    w.put(line.ClerkNo, 1, 1);
    return text;
}

namespace {

// Columns 41 + amount + 7 (the fields up to the DR/CR tag), then `rest` characters.
QString blankLine(const QString& amount, qsizetype rest) { return QString(41 + amount.size() + 7 + rest, Blank); }

// Writes columns 1 to 66, the voucher number to the DR/CR tag, into a line of blanks; the writer
// returned stands at column 67.
LineWriter writeHead(QString& text, const VoucherLine& line, const QString& amount)
{
    LineWriter w(text);
    // The voucher number to the object class take columns 1 to 41. The amount at its own length, a
    // blank and the six-column tag follow, which is why blankLine sizes the line from the amount
    // rather than from 18.
    w.put(line.VoucherNo, 5, 1);
    w.put(line.BankCode, 2, 1);
    w.put(line.ChequeNo, 5, 1);
    w.put(line.RecType, 1, 1);
    w.put(DetailDate(line.ProcessDate), 10, 1);
    w.put(line.ChartCd, 9, 1);
    w.put(line.ObjClass, 2, 1);
    w.put(amount, amount.size(), 1);
    w.put(DetailTag(line.DRCR), 6);
    return w;
}

} // namespace

QString BuildDetailLine(const VoucherLine& line, DetailTail tail)
{
    const QString amount = AmountColumn(line.Amount);
    const QString rest = tail(line);
    // 17 columns hold the first 16 characters of the other fields and a blank, then the tail
    // follows.
    QString text = blankLine(amount, 17 + rest.size());
    LineWriter w = writeHead(text, line, amount);
    w.put(line.OtherFields, 16, 1);
    w.put(rest, rest.size());
    return text;
}

QString BuildDetailLine(const VoucherLine& line, QStringView afterTag)
{
    const QString amount = AmountColumn(line.Amount);
    QString text = blankLine(amount, afterTag.size());
    LineWriter w = writeHead(text, line, amount);
    w.put(afterTag, afterTag.size());
    return text;
}

QString ReceiptTail(const VoucherLine& line)
{
    QString text(ReceiptTailWidth, Blank);
    LineWriter w(text);
    const QStringView other(line.OtherFields);
    if (other.mid(16, 1) == QLatin1String("*")) {
        // Receipt free text gets 25 columns; the other layout is 10, 6 and 5 characters spaced 1,
        // 1 and 2 blanks apart, also 25 columns.
        w.put(other.mid(16, 21), ReceiptParticularsWidth);
    } else {
        w.put(other.mid(16, 10), 10, 1);
        w.put(other.mid(26, 6), 6, 1);
        w.put(other.mid(32, 5), 5, 2);
    }
    w.put(line.BatchNo, 2, 1);
    w.put(line.SectionCode, 1, 1);
    w.put(line.ClerkNo, 1, 1);
    return text;
}

QString ReceiptCaption1()
{
    return QStringLiteral(" VCR  BK CHEQ  R            ACCOUNT OB                       DR     PAYER'S      "
                          "PARTICULARS OF RECEIPT   BT S C");
}

QString ReceiptCaption2()
{
    return QStringLiteral(" NO   CD  NO   T  DATE       CODE   CD        AMOUNT         CR      NAMES       "
                          "<--------> <DBW> <DR CD  NO N N");
}

QString PaymentCaption1()
{
    return QStringLiteral(" VCR  BK CHEQ  R            ACCOUNT OB                       DR     PAYEE'S      "
                          "PARTICULARS OF PAYMENT   BT S C");
}

QString PaymentCaption2()
{
    return QStringLiteral(" NO   CD  NO   T  DATE       CODE   CD        AMOUNT         CR      NAMES       "
                          "<LPO> <INV > <SRV> <SUP> NO N N");
}

QString TotalLineText(const QString& label, Currency total)
{
    const TaggedTotal t = DrCrTag(total);
    // The label is followed by the total's magnitude in the amount column and then its DR or CR
    // tag.
    return label + AmountColumn(t.Shown) + t.Tag;
}

} // namespace talvern
