/*
 * Lists the month's journal vouchers through TransactionListing, with a ListingSpec that fixes the
 * captions, data type J, the sort order and the line form. walk registers a batch total and a
 * batch-plus-voucher total with GroupTotals, each with a callback that prints its labelled total
 * line, and ListLines feeds the rows through them. BuildJournalLine formats a single line with the
 * same JournalLine form, so it matches the listing's detail lines.
 */
#include "JournalVouchers.h"
#include "report/GroupTotals.h"
#include "report/TransactionListing.h"

namespace talvern {

namespace {

constexpr VoucherLineForm JournalLine{.Tail = LineTail::Narration};

ListingSpec journalVouchers()
{
    ListingSpec spec;
    spec.Caption1 = QStringLiteral(" VCR  BK CHEQ  R             ACCOUNT  OB                       DR              "
                                   "                          BT S C");
    spec.Caption2 = QStringLiteral(" NO   CD  NO   T  DATE        CODE    CD        AMOUNT         CR           "
                                   "NARRATIONS                   NO N N");
    spec.TotalIndentChars = 20;
    spec.DataType = QStringLiteral("J");
    // Sorting by batch and then voucher keeps each batch and each voucher in one run of rows for
    // the group totals in walk.
    spec.OrderBy = {QStringLiteral("BatchNo"), QStringLiteral("VoucherNo"), QStringLiteral("DRCR"),
                    QStringLiteral("SectionCode"), QStringLiteral("ClerkNo")};
    spec.Line = JournalLine;
    spec.DetailChars = 112;
    spec.TitleInCapitals = false;
    return spec;
}

const QString VoucherTotalPaper = QStringLiteral("*** Voucher Total:- ");
const QString BatchTotalPaper = QStringLiteral("*** Batch Total:- ");
// In the grid both labels are 39 characters, so the two amounts end in one column.
const QString VoucherTotalGrid = QString(19, QLatin1Char(' ')) + VoucherTotalPaper;
const QString BatchTotalGrid = QString(21, QLatin1Char(' ')) + BatchTotalPaper;

bool walk(TransactionListing& listing, VoucherLineReader& rows)
{
    GroupTotals<VoucherLine> totals;
    // The batch total takes only BatchNo as its key, while the voucher total uses the pair of
    // BatchNo and VoucherNo.
    totals.add({&VoucherLine::BatchNo},
               [&](Currency t) { return listing.PrintTotalLine(BatchTotalPaper, BatchTotalGrid, t); });
    // The voucher key holds the batch: a voucher number met again in another batch is another voucher.
    totals.add({&VoucherLine::BatchNo, &VoucherLine::VoucherNo},
               [&](Currency t) { return listing.PrintTotalLine(VoucherTotalPaper, VoucherTotalGrid, t); });
    return listing.ListLines(rows, totals);
}

} // namespace

QString BuildJournalLine(const VoucherLine& line) { return BuildDetailLine(line, JournalLine); }

ReportOutcome PrintJournalVouchers(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(selection, services, journalVouchers());
    return listing.Run(walk);
}

} // namespace talvern
