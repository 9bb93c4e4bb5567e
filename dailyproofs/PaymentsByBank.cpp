#include "PaymentsByBank.h"
#include "DailyProofListing.h"
#include "GroupTotals.h"

namespace talvern {

namespace {

ListingSpec paymentsByBank()
{
    ListingSpec spec;
    spec.Caption1 = QStringLiteral(" VCR  BK CHEQ  R             ACCOUNT  OB                       DR     PAYEE'S      "
                                   "PARTICULARS OF PAYMENT   BT S C");
    spec.Caption2 = QStringLiteral(" NO   CD  NO   T  DATE        CODE    CD        AMOUNT         CR      NAMES       "
                                   "<LPO> <INV > <SRV> <SUP> NO N N");
    spec.TotalIndentChars = 20;
    spec.DataType = QStringLiteral("P");
    spec.OrderBy = {QStringLiteral("BankCode"), QStringLiteral("ProcessDate"), QStringLiteral("VoucherNo")};
    spec.Tail = PaymentTail;
    return spec;
}

const QString VoucherTotalPaper = QStringLiteral("*** Voucher Total:- ");
const QString DayTotalPaper = QStringLiteral("    *** Day Total:- ");
const QString BankTotalPaper = QStringLiteral(" *** Bank Total:- ");
const QString VoucherTotalGrid = QString(19, QLatin1Char(' ')) + VoucherTotalPaper;
const QString DayTotalGrid = QString(23, QLatin1Char(' ')) + QStringLiteral("*** Day Total:- ");
const QString BankTotalGrid = QString(22, QLatin1Char(' ')) + QStringLiteral("*** Bank Total:- ");

bool walk(DailyProofListing& listing, VoucherLineReader& rows)
{
    const ReportSelection& s = listing.Selection();
    const bool voucherTotals = !s.Check1;
    const bool pagePerBank = s.Check1 && s.DataType == DataTypeChoice::Payment;

    GroupTotals<VoucherLine> totals;
    totals.add([](const VoucherLine& l) { return l.BankCode; },
               [&](Currency t) {
                   if (!listing.PrintTotalLine(BankTotalPaper, BankTotalGrid, t))
                       return false;
                   if (pagePerBank)
                       listing.StartNewPage();
                   return true;
               });
    totals.add([](const VoucherLine& l) { return l.BankCode + l.ProcessDate; },
               [&](Currency t) { return listing.PrintTotalLine(DayTotalPaper, DayTotalGrid, t); });
    if (voucherTotals)
        totals.add([](const VoucherLine& l) { return l.BankCode + l.ProcessDate + l.VoucherNo; },
                   [&](Currency t) { return listing.PrintTotalLine(VoucherTotalPaper, VoucherTotalGrid, t); });
    return listing.ListLines(rows, totals);
}

} // namespace

ReportOutcome PrintDailyProofPaymentsByBank(const ReportSelection& selection, const ReportServices& services)
{
    DailyProofListing listing(selection, services, paymentsByBank());
    return listing.Run(walk);
}

} // namespace talvern
