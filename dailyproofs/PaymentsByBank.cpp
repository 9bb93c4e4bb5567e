/*
 * Prints the month's payment lines grouped by bank through a TransactionListing built from the
 * bank-sequence spec with payment captions. Check1 is read once and captured, and WalkByBank walks
 * the sorted lines.
 */
#include "PaymentsByBank.h"
#include "BankSequence.h"

namespace talvern {

ReportOutcome PrintDailyProofPaymentsByBank(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(
        selection, services,
        BankSequenceSpec(QStringLiteral("P"),
                         QStringLiteral(" VCR  BK CHEQ  R             ACCOUNT  OB                       DR     PAYEE'S"
                                        "      PARTICULARS OF PAYMENT   BT S C"),
                         QStringLiteral(" NO   CD  NO   T  DATE        CODE    CD        AMOUNT         CR      NAMES "
                                        "      <LPO> <INV > <SRV> <SUP> NO N N"),
                         {LineTail::Payment}));
    // Ticked, the box suppresses voucher totals and starts each bank on a new page.
    const bool ticked = selection.Check1;
    return listing.Run([ticked](TransactionListing& l, VoucherLineReader& rows) {
        // The page break for each bank also needs Payment chosen as the data type. Unticked,
        // voucher totals print and the banks follow on without a break.
        return WalkByBank(l, rows, {!ticked, ticked && l.Selection().DataType == DataTypeChoice::Payment});
    });
}

} // namespace talvern
