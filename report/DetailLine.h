#pragma once
#include "VoucherLine.h"
#include "core/db/Currency.h"
#include <QString>
#include <string>
#include <string_view>

namespace talvern {

// An amount as the transaction reports print it: grouped with two decimals, right-aligned in 18
// characters. An amount that needs more keeps every digit and widens its field.
QString AmountColumn(Currency amount);

// What a total line shows: the magnitude of the total and its tag, " CR 1" above zero, " DR " below
// zero, nothing at zero.
struct TaggedTotal {
    Currency Shown;
    QString Tag;
};
TaggedTotal DrCrTag(Currency total);

// A line's part in a running total: its amount for a credit, minus its amount otherwise.
inline Currency SignedAmount(const QString& drcr, Currency amount)
{
    return drcr == QLatin1String("1") ? amount : -amount;
}

// "05/03/2024" for the digits "20240305".
QString DetailDate(const QString& processDate);

// The two 112-character column captions over receipt lines and over payment lines in voucher order.
QString ReceiptCaption1();
QString ReceiptCaption2();
QString PaymentCaption1();
QString PaymentCaption2();

// The text after a voucher line's DR/CR tag.
enum class LineTail {
    // 116 characters in all: the payee's name (16 characters), the particulars (the LPO, invoice, SRV
    // and supplier pieces one blank apart, or the free text after a "*"), batch, section and clerk.
    Payment,
    // 115 characters in all: the payer's name, the particulars (pieces of 10, 6 and 5 characters, or
    // the free text after a "*"), batch, section and clerk.
    Receipt,
    // 111 characters in all: 37 characters of narration, then batch, section and clerk (the batch
    // always at column 105).
    Narration,
};

// The columns of a voucher line: voucher number, bank code, cheque number, record type, date, the
// account code and object class when AccountColumns, the amount, the DR/CR tag, then the tail.
// Without the account columns a line is 13 characters shorter. A line is longer only when its amount
// widens.
struct VoucherLineForm {
    LineTail Tail = LineTail::Payment;
    bool AccountColumns = true;
};

// The six characters after a line's amount. By default the line's own side: "CR 1  " for a credit
// (DRCR "1"), otherwise "DR ", the first character of its DRCR (a blank when it is empty) and two
// blanks. A report listing lines under an account may show other sides: the lines of a record type
// (one character) in CreditTypes as a credit whatever their side; those of a record type in
// OtherSideTypes with the side opposite to their own, "DR    " for a credit and "CR 1  " otherwise.
struct TagRule {
    std::string_view CreditTypes{};
    std::string_view OtherSideTypes{};
};

// The characters of a voucher line of the form whose amount fits its 18 characters.
int VoucherLineChars(VoucherLineForm form);

// A voucher line's fields as the month readers hold them when every byte is a printable ASCII
// character: what it prints is the same as the VoucherLine of those texts.
struct PlainVoucherFields {
    QLatin1StringView VoucherNo{}, BankCode{}, ChequeNo{}, RecType{}, ProcessDate{}, ChartCd{}, ObjClass{};
    Currency Amount{};
    QLatin1StringView DRCR{}, OtherFields{}, BatchNo{}, SectionCode{}, ClerkNo{};
};

// Writes a voucher line into `out`, whose storage is used again line after line: a month of lines is
// built without a string per line. The plain fields' line has the same characters, a byte each.
void WriteVoucherLine(QString& out, const VoucherLine& line, VoucherLineForm form, const TagRule& tag = {});
void WriteVoucherLine(std::string& out, const PlainVoucherFields& line, VoucherLineForm form, const TagRule& tag = {});

// The same as a string of its own.
QString BuildDetailLine(const VoucherLine& line, VoucherLineForm form = {}, const TagRule& tag = {});

// A total line: the label, the magnitude in the amount column and the tag.
QString TotalLineText(const QString& label, Currency total);

} // namespace talvern
