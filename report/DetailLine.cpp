#include "DetailLine.h"
#include <algorithm>
#include <span>
#include <type_traits>

namespace talvern {

namespace {

template <class Char>
using Text = std::span<const Char>;

Text<QChar> textOf(const QString& text) { return {text.constData(), std::size_t(text.size())}; }
Text<char> textOf(QLatin1StringView text) { return {text.data(), std::size_t(text.size())}; }

// What QStringView::mid gives, over either kind of text.
template <class Char>
Text<Char> mid(Text<Char> text, std::size_t at, std::size_t count)
{
    return at >= text.size() ? Text<Char>() : text.subspan(at, std::min(count, text.size() - at));
}

template <class Char>
constexpr Char charOf(char ascii)
{
    if constexpr (std::is_same_v<Char, QChar>)
        return QLatin1Char(ascii);
    else
        return ascii;
}

constexpr std::size_t AmountWidth = 18;

// An amount as AmountColumn shows it, held in place: a line's amount needs no string of its own.
template <class Char>
struct AmountText {
    explicit AmountText(Currency amount)
    {
        char digits[Currency::GroupedRoom];
        char* const end = digits + Currency::GroupedRoom;
        const char* start = amount.writeGrouped(end);
        const auto count = std::size_t(end - start);
        size = std::max(count, AmountWidth);
        std::fill_n(text, size - count, charOf<Char>(' '));
        std::transform(start, static_cast<const char*>(end), text + size - count, charOf<Char>);
    }
    Text<Char> view() const { return {text, size}; }

    Char text[Currency::GroupedRoom];
    std::size_t size = 0;
};

// Writes a line's fields one after the other into a line of blanks: each padded or cut to its width.
// A line is built for every voucher of the month, so it is written in place rather than joined.
template <class Char>
class LineWriter {
public:
    explicit LineWriter(Char* at) : at_(at) {}
    // The text cut or padded to `width`, then `gap` blanks.
    void put(Text<Char> text, std::size_t width, std::size_t gap = 0)
    {
        std::copy_n(text.data(), std::min(text.size(), width), at_);
        at_ += width + gap;
    }
    void put(std::string_view ascii)
    {
        at_ = std::transform(ascii.begin(), ascii.end(), at_, charOf<Char>);
    }

private:
    Char* at_;
};

// "05/03/2024" for the digits "20240305", written at `to`; returns its length.
template <class Char>
std::size_t writeDate(Char* to, Text<Char> digits)
{
    const Char slash[]{charOf<Char>('/')};
    std::size_t size = 0;
    for (const Text<Char> part : {digits.last(std::min<std::size_t>(2, digits.size())), Text<Char>(slash),
                                  mid(digits, 4, 2), Text<Char>(slash),
                                  digits.first(std::min<std::size_t>(4, digits.size()))})
        for (const Char c : part)
            to[size++] = c;
    return size;
}

char16_t codeOf(QChar c) { return c.unicode(); }
char16_t codeOf(char c) { return static_cast<unsigned char>(c); }

// Whether the record type is one character and one of `types`.
template <class Char>
bool oneOf(Text<Char> recType, std::string_view types)
{
    if (recType.size() != 1)
        return false;
    const char16_t code = codeOf(recType.front());
    return code < 0x80 && types.find(char(code)) != std::string_view::npos;
}

// The six characters of the tag by the rule (see TagRule).
template <class Char>
void writeTag(LineWriter<Char>& w, Text<Char> recType, Text<Char> drcr, const TagRule& rule)
{
    const bool credit = drcr.size() == 1 && drcr.front() == charOf<Char>('1');
    if (oneOf(recType, rule.CreditTypes))
        w.put("CR 1  ");
    else if (oneOf(recType, rule.OtherSideTypes))
        w.put(credit ? "DR    " : "CR 1  ");
    else if (credit)
        w.put("CR 1  ");
    else {
        w.put("DR ");
        w.put(drcr, 1, 2);
    }
}

// The particulars of a payment or a receipt, columns 84 on: the free text after a "*" in the line's
// `width`, or the pieces of the particulars, each cut or padded to its length with its gap after it.
struct Piece {
    std::size_t at, length, gap;
};
constexpr Piece PaymentPieces[]{{16, 5, 1}, {21, 6, 1}, {27, 5, 1}, {32, 5, 2}};  // LPO, invoice, SRV, supplier
constexpr Piece ReceiptPieces[]{{16, 10, 1}, {26, 6, 1}, {32, 5, 2}};
constexpr std::size_t PaymentParticularsWidth = 26, ReceiptParticularsWidth = 25;

template <class Char>
void writeParticulars(LineWriter<Char>& w, Text<Char> other, std::size_t width, std::span<const Piece> pieces)
{
    if (other.size() > 16 && other[16] == charOf<Char>('*')) {
        w.put(mid(other, 16, 21), width);
        return;
    }
    for (const Piece& p : pieces)
        w.put(mid(other, p.at, p.length), p.length, p.gap);
}

// The widths of a line's parts, each with the blanks after it.
constexpr std::size_t HeadWidth = 28;     // voucher number, bank code, cheque number, record type, date
constexpr std::size_t AccountWidth = 13;  // account code and object class
constexpr std::size_t TagWidth = 7;       // the blank between the amount and the tag, and the tag
constexpr std::size_t NameWidth = 16, NarrationWidth = 37;
constexpr std::size_t BatchSectionClerkWidth = 7;
constexpr std::size_t TailWidth[]{
    NameWidth + 1 + PaymentParticularsWidth + BatchSectionClerkWidth,
    NameWidth + 1 + ReceiptParticularsWidth + BatchSectionClerkWidth,
    NarrationWidth + 1 + BatchSectionClerkWidth,
};

QChar* blankLine(QString& out, std::size_t size)
{
    out.fill(QLatin1Char(' '), qsizetype(size));
    return out.data();
}

char* blankLine(std::string& out, std::size_t size)
{
    out.assign(size, ' ');
    return out.data();
}

std::size_t lineSize(VoucherLineForm form, std::size_t amountWidth)
{
    return HeadWidth + (form.AccountColumns ? AccountWidth : 0) + amountWidth + TagWidth + TailWidth[std::size_t(form.Tail)];
}

// The one writer of a voucher line, over a VoucherLine's texts or plain fields' bytes alike.
template <class Out, class Fields>
void writeLine(Out& out, const Fields& f, VoucherLineForm form, const TagRule& tag)
{
    using Char = std::remove_const_t<typename decltype(textOf(f.VoucherNo))::element_type>;
    const AmountText<Char> amount(f.Amount);
    const std::size_t size = lineSize(form, amount.size);
    LineWriter<Char> w(blankLine(out, size));
    w.put(textOf(f.VoucherNo), 5, 1);
    w.put(textOf(f.BankCode), 2, 1);
    w.put(textOf(f.ChequeNo), 5, 1);
    w.put(textOf(f.RecType), 1, 1);
    Char date[10];
    w.put(Text<Char>(date, writeDate(date, textOf(f.ProcessDate))), 10, 1);
    if (form.AccountColumns) {
        w.put(textOf(f.ChartCd), 9, 1);
        w.put(textOf(f.ObjClass), 2, 1);
    }
    w.put(amount.view(), amount.size, 1);
    writeTag(w, textOf(f.RecType), textOf(f.DRCR), tag);
    const Text<Char> other = textOf(f.OtherFields);
    switch (form.Tail) {
    case LineTail::Payment:
        w.put(other, NameWidth, 1);
        writeParticulars(w, other, PaymentParticularsWidth, PaymentPieces);
        break;
    case LineTail::Receipt:
        w.put(other, NameWidth, 1);
        writeParticulars(w, other, ReceiptParticularsWidth, ReceiptPieces);
        break;
    case LineTail::Narration:
        w.put(other, NarrationWidth, 1);
        break;
    }
    w.put(textOf(f.BatchNo), 2, 1);
    w.put(textOf(f.SectionCode), 1, 1);
    w.put(textOf(f.ClerkNo), 1, 1);
}

} // namespace

int VoucherLineChars(VoucherLineForm form) { return int(lineSize(form, AmountWidth)); }

QString AmountColumn(Currency amount)
{
    const AmountText<QChar> text(amount);
    return QString(text.text, qsizetype(text.size));
}

TaggedTotal DrCrTag(Currency total)
{
    if (total > Currency())
        return {total, QStringLiteral(" CR 1")};
    if (total < Currency())
        return {-total, QStringLiteral(" DR ")};
    return {total, QString()};
}

QString DetailDate(const QString& processDate)
{
    QChar date[10];
    return QString(date, qsizetype(writeDate(date, textOf(processDate))));
}

void WriteVoucherLine(QString& out, const VoucherLine& line, VoucherLineForm form, const TagRule& tag)
{
    writeLine(out, line, form, tag);
}

void WriteVoucherLine(std::string& out, const PlainVoucherFields& line, VoucherLineForm form, const TagRule& tag)
{
    writeLine(out, line, form, tag);
}

QString BuildDetailLine(const VoucherLine& line, VoucherLineForm form, const TagRule& tag)
{
    QString text;
    writeLine(text, line, form, tag);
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
