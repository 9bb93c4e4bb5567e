/*
 * Sets up a proof listed by bank and walks its voucher lines with running totals. BankSequenceSpec
 * fills the ListingSpec with the order by bank, process date and voucher. WalkByBank hands the
 * listing a GroupTotals whose groups print the bank, day and voucher totals through
 * PrintTotalLine.
 */
#include "BankSequence.h"
#include "report/GroupTotals.h"

namespace talvern {

namespace {
const QString VoucherTotalPaper = QStringLiteral("*** Voucher Total:- ");
const QString DayTotalPaper = QStringLiteral("    *** Day Total:- ");
const QString BankTotalPaper = QStringLiteral(" *** Bank Total:- ");
// Each grid label comes to 39 characters, so the amounts that follow line up in the grid.
const QString VoucherTotalGrid = QString(19, QLatin1Char(' ')) + VoucherTotalPaper;
const QString DayTotalGrid = QString(23, QLatin1Char(' ')) + QStringLiteral("*** Day Total:- ");
const QString BankTotalGrid = QString(22, QLatin1Char(' ')) + QStringLiteral("*** Bank Total:- ");
} // namespace

ListingSpec BankSequenceSpec(const QString& dataType, QString caption1, QString caption2, VoucherLineForm line)
{
    ListingSpec spec;
    spec.Caption1 = std::move(caption1);
    spec.Caption2 = std::move(caption2);
    spec.TotalIndentChars = 20;
    spec.DataType = dataType;
    spec.OrderBy = {QStringLiteral("BankCode"), QStringLiteral("ProcessDate"), QStringLiteral("VoucherNo")};
    spec.Line = line;
    return spec;
}

bool WalkByBank(TransactionListing& listing, VoucherLineReader& rows, BankBreaks breaks)
{
    GroupTotals<VoucherLine> totals;
    totals.add({&VoucherLine::BankCode},
               [&](Currency t) {
                   // A false from the listing stops the walk; the new page is asked for only after
                   // the bank total has printed.
                   if (!listing.PrintTotalLine(BankTotalPaper, BankTotalGrid, t))
                       return false;
                   if (breaks.PagePerBank)
                       listing.StartNewPage();
                   return true;
               });
    // The day and voucher keys start with the bank code, so the same date or voucher number under
    // another bank still closes a group.
    totals.add({&VoucherLine::BankCode, &VoucherLine::ProcessDate},
               [&](Currency t) { return listing.PrintTotalLine(DayTotalPaper, DayTotalGrid, t); });
    if (breaks.VoucherTotals)
        totals.add({&VoucherLine::BankCode, &VoucherLine::ProcessDate, &VoucherLine::VoucherNo},
                   [&](Currency t) { return listing.PrintTotalLine(VoucherTotalPaper, VoucherTotalGrid, t); });
    return listing.ListLines(rows, totals);
}

} // namespace talvern
