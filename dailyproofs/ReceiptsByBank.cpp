#include "ReceiptsByBank.h"
#include "BankSequence.h"

namespace talvern {

ReportOutcome PrintDailyReceiptsByBank(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(selection, services,
                              BankSequenceSpec(QStringLiteral("R"), ReceiptCaption1(), ReceiptCaption2(), {LineTail::Receipt}));
    // Ticked, the box asks for voucher totals; unticked, each bank starts a new page.
    const bool ticked = selection.Check1;
    return listing.Run([ticked](TransactionListing& l, VoucherLineReader& rows) {
        return WalkByBank(l, rows, {ticked, !ticked && l.Selection().DataType == DataTypeChoice::Receipt});
    });
}

} // namespace talvern
