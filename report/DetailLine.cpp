#include "DetailLine.h"
#include <algorithm>

namespace talvern {

namespace {
const QChar Blank = QLatin1Char(' ');
constexpr qsizetype AmountWidth = 18;

// An amount as AmountColumn shows it, held in place: a line's amount needs no string of its own.
struct AmountText {
    explicit AmountText(Currency amount)
    {
        char digits[Currency::GroupedRoom];
        char* const end = digits + Currency::GroupedRoom;
        const char* start = amount.writeGrouped(end);
        const qsizetype count = end - start;
        size = std::max(count, AmountWidth);
        std::fill_n(text, size - count, Blank);
        std::transform(start, static_cast<const char*>(end), text + size - count,
                       [](char c) { return QChar(QLatin1Char(c)); });
    }
    QStringView view() const { return {text, size}; }

    QChar text[Currency::GroupedRoom];
    qsizetype size = 0;
};

// Writes a line's fields one after the other into a line of blanks: each padded or cut to its width.
// A line is built for every voucher of the month, so it is written in place rather than joined.
class LineWriter {
public:
    explicit LineWriter(QChar* at) : at_(at) {}
    // The text cut or padded to `width`, then `gap` blanks.
    void put(QStringView text, qsizetype width, qsizetype gap = 0)
    {
        std::copy_n(text.data(), std::min(text.size(), width), at_);
        at_ += width + gap;
    }

private:
    QChar* at_;
};

// "05/03/2024" for the digits "20240305", written at `to`; returns its length.
qsizetype writeDate(QChar* to, QStringView digits)
{
    qsizetype size = 0;
    for (QStringView part : {digits.right(2), QStringView(u"/"), digits.mid(4, 2), QStringView(u"/"), digits.left(4)})
        for (QChar c : part)
            to[size++] = c;
    return size;
}

// The six characters of DetailTag.
void writeTag(LineWriter& w, const QString& drcr)
{
    if (drcr == QLatin1String("1")) {
        w.put(u"CR 1  ", 6);
        return;
    }
    w.put(u"DR ", 3);
    w.put(drcr, 1, 2);
}

constexpr qsizetype ParticularsWidth = 26;
constexpr qsizetype PaymentTailWidth = ParticularsWidth + 7;
constexpr qsizetype ReceiptParticularsWidth = 25;
constexpr qsizetype ReceiptTailWidth = ReceiptParticularsWidth + 7;
// The payee's or payer's name (16 characters) and a blank before the particulars.
constexpr qsizetype NameWidth = 17;

void writeParticulars(LineWriter& w, QStringView other)
{
    if (other.mid(16, 1) == QLatin1String("*")) {
        w.put(other.mid(16, 21), ParticularsWidth);
        return;
    }
    w.put(other.mid(16, 5), 5, 1);
    w.put(other.mid(21, 6), 6, 1);
    w.put(other.mid(27, 5), 5, 1);
    w.put(other.mid(32, 5), 5, 2);
}

void writeBatchSectionClerk(LineWriter& w, const VoucherLine& line)
{
    w.put(line.BatchNo, 2, 1);
    w.put(line.SectionCode, 1, 1);
    w.put(line.ClerkNo, 1, 1);
}

void writePaymentTail(LineWriter& w, const VoucherLine& line)
{
    writeParticulars(w, line.OtherFields);
    writeBatchSectionClerk(w, line);
}

// Columns 84-115 of a receipt: 25 characters of particulars (free text after a "*" with four blanks
// after it, or the 10, 6 and 5 character pieces one blank apart and two blanks after), then the
// batch, section and clerk. A receipt line is 115 characters.
void writeReceiptTail(LineWriter& w, const VoucherLine& line)
{
    const QStringView other(line.OtherFields);
    if (other.mid(16, 1) == QLatin1String("*")) {
        w.put(other.mid(16, 21), ReceiptParticularsWidth);
    } else {
        w.put(other.mid(16, 10), 10, 1);
        w.put(other.mid(26, 6), 6, 1);
        w.put(other.mid(32, 5), 5, 2);
    }
    writeBatchSectionClerk(w, line);
}

// Columns 1 to 66, the voucher number to the DR/CR tag, written into `out` as a line of blanks
// `rest` characters longer; the writer returned stands at column 67.
LineWriter writeHead(QString& out, const VoucherLine& line, qsizetype rest)
{
    const AmountText amount(line.Amount);
    out.fill(Blank, 41 + amount.size + 7 + rest);
    LineWriter w(out.data());
    w.put(line.VoucherNo, 5, 1);
    w.put(line.BankCode, 2, 1);
    w.put(line.ChequeNo, 5, 1);
    w.put(line.RecType, 1, 1);
    QChar date[10];
    w.put(QStringView(date, writeDate(date, line.ProcessDate)), 10, 1);
    w.put(line.ChartCd, 9, 1);
    w.put(line.ObjClass, 2, 1);
    w.put(amount.view(), amount.size, 1);
    writeTag(w, line.DRCR);
    return w;
}

} // namespace

QString AmountColumn(Currency amount) { return AmountText(amount).view().toString(); }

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
    QString text(6, Blank);
    LineWriter w(text.data());
    writeTag(w, drcr);
    return text;
}

QString DetailDate(const QString& processDate)
{
    QChar date[10];
    return QString(date, writeDate(date, processDate));
}

QString PaymentParticulars(const QString& otherFields)
{
    QString text(ParticularsWidth, Blank);
    LineWriter w(text.data());
    writeParticulars(w, otherFields);
    return text;
}

QString PaymentTail(const VoucherLine& line)
{
    QString text(PaymentTailWidth, Blank);
    LineWriter w(text.data());
    writePaymentTail(w, line);
    return text;
}

void WritePaymentLine(QString& out, const VoucherLine& line)
{
    LineWriter w = writeHead(out, line, NameWidth + PaymentTailWidth);
    w.put(line.OtherFields, 16, 1);
    writePaymentTail(w, line);
}

void WriteReceiptLine(QString& out, const VoucherLine& line)
{
    LineWriter w = writeHead(out, line, NameWidth + ReceiptTailWidth);
    w.put(line.OtherFields, 16, 1);
    writeReceiptTail(w, line);
}

void WriteDetailLine(QString& out, const VoucherLine& line, QStringView afterTag)
{
    LineWriter w = writeHead(out, line, afterTag.size());
    w.put(afterTag, afterTag.size());
}

QString BuildDetailLine(const VoucherLine& line, DetailWriter write)
{
    QString text;
    write(text, line);
    return text;
}

QString BuildDetailLine(const VoucherLine& line, QStringView afterTag)
{
    QString text;
    WriteDetailLine(text, line, afterTag);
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
    return label + AmountColumn(t.Shown) + t.Tag;
}

} // namespace talvern
