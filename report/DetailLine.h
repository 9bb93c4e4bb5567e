#pragma once
#include "VoucherLine.h"
#include "core/db/Currency.h"
#include <QString>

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

// The six characters after a line's amount: "CR 1  " for a credit; "DR ", the one-character DRCR
// (a blank when it is empty) and two blanks otherwise.
QString DetailTag(const QString& drcr);

// A line's part in a running total: its amount for a credit, minus its amount otherwise.
inline Currency SignedAmount(const QString& drcr, Currency amount)
{
    return drcr == QLatin1String("1") ? amount : -amount;
}

// "05/03/2024" for the digits "20240305".
QString DetailDate(const QString& processDate);

// The 26 characters of a payment's particulars: free text after a "*", or its LPO, invoice, SRV and
// supplier pieces one blank apart.
QString PaymentParticulars(const QString& otherFields);

// Columns 84-116 of a payment: its particulars, then the batch, section and clerk.
QString PaymentTail(const VoucherLine& line);

// The two 112-character column captions over receipt lines and over payment lines in voucher order.
QString ReceiptCaption1();
QString ReceiptCaption2();
QString PaymentCaption1();
QString PaymentCaption2();

// Writes a voucher line's detail line into `out`, whose storage is used again line after line: a
// month of lines is built without a string per line.
using DetailWriter = void (*)(QString& out, const VoucherLine& line);
// The 116-character line of a payment (longer only when its amount widens).
void WritePaymentLine(QString& out, const VoucherLine& line);
// The 115-character line of a receipt.
void WriteReceiptLine(QString& out, const VoucherLine& line);
// Columns 1-66 as every proof writes them (voucher number to the DR/CR tag), then `afterTag` as
// given: for a line whose text after the tag is not split like a payment's or a receipt's.
void WriteDetailLine(QString& out, const VoucherLine& line, QStringView afterTag);

// The same as a string of its own.
QString BuildDetailLine(const VoucherLine& line, DetailWriter write = WritePaymentLine);
QString BuildDetailLine(const VoucherLine& line, QStringView afterTag);

// A total line: the label, the magnitude in the amount column and the tag.
QString TotalLineText(const QString& label, Currency total);

} // namespace talvern
