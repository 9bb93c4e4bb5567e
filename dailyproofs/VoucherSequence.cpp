#include "VoucherSequence.h"
#include "BankSequence.h"
#include "report/GroupTotals.h"
#include <cstdint>

namespace talvern {

namespace {

const QString BatchTotalPaper = QStringLiteral("*** Batch Total:- ");
const QString ChequeTotalPaper = QStringLiteral("*** Cheque Total:- ");
const QString BatchTotalGrid = QString(21, QLatin1Char(' ')) + BatchTotalPaper;
const QString ChequeTotalGrid = QString(21, QLatin1Char(' ')) + ChequeTotalPaper;

// The listing of the proofs by bank but for the order, the total indent and the three-row grid totals.
ListingSpec voucherSequence(const QString& dataType, QString caption1, QString caption2, VoucherLineForm line)
{
    ListingSpec spec = BankSequenceSpec(dataType, std::move(caption1), std::move(caption2), line);
    spec.TotalIndentChars = 22;
    spec.OrderBy = {QStringLiteral("ProcessDate"), QStringLiteral("BatchNo"), QStringLiteral("VoucherNo")};
    spec.EmptyRowBeforeTotal = true;
    return spec;
}

// Batch totals keyed on the date and the batch, so one batch number on two days makes two batches.
// With cheque totals, a run of consecutive lines of one cheque number is a group of its own: it is
// tested before the batch and runs across batches, days and banks, and is totalled from two lines on.
bool walkByVoucher(TransactionListing& listing, VoucherLineReader& rows, bool chequeTotals)
{
    std::int64_t chequeLines = 0;
    GroupTotals<VoucherLine> cheques;
    cheques.add({&VoucherLine::ChequeNo},
                [&](Currency t) {
                    const bool twoOrMore = chequeLines > 1;
                    chequeLines = 0;
                    return !twoOrMore || listing.PrintTotalLine(ChequeTotalPaper, ChequeTotalGrid, t);
                });
    GroupTotals<VoucherLine> batches;
    batches.add({&VoucherLine::ProcessDate, &VoucherLine::BatchNo},
                [&](Currency t) { return listing.PrintTotalLine(BatchTotalPaper, BatchTotalGrid, t); });

    VoucherLine line;
    while (rows.next(line)) {
        if ((chequeTotals && !cheques.enter(line)) || !batches.enter(line) || !listing.PrintDetailLine(line))
            return false;
        const Currency amount = SignedAmount(line.DRCR, line.Amount);
        if (chequeTotals) {
            cheques.add(amount);
            ++chequeLines;
        }
        batches.add(amount);
    }
    return (!chequeTotals || cheques.finish()) && batches.finish();
}

} // namespace

ReportOutcome PrintDailyProofPaymentsByVoucher(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(
        selection, services, voucherSequence(QStringLiteral("P"), PaymentCaption1(), PaymentCaption2(), {LineTail::Payment}));
    return listing.Run([](TransactionListing& l, VoucherLineReader& rows) { return walkByVoucher(l, rows, true); });
}

ReportOutcome PrintDailyProofReceiptsByVoucher(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(
        selection, services, voucherSequence(QStringLiteral("R"), ReceiptCaption1(), ReceiptCaption2(), {LineTail::Receipt}));
    return listing.Run([](TransactionListing& l, VoucherLineReader& rows) { return walkByVoucher(l, rows, false); });
}

} // namespace talvern
