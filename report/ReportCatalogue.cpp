/*
 * Maps the selection screen's choices to a report. A fixed table of rows is searched in order, and
 * the first row whose item, data type and check-box conditions all hold is taken. That row gives
 * the title, code and routine to run. The other helpers say when an item needs a data type, and
 * build the caption and report title from the process month.
 */
#include "ReportCatalogue.h"
#include <array>

namespace talvern {

namespace {
using D = DataTypeChoice;
using R = ReportRoutine;

const std::array<CatalogueRow, 11>& rows()
{
    // Order matters, as FindCatalogueRow takes the first match. Item 0 rows require Receipt or
    // Payment, so item 0 with no data type finds no row. Item 1 splits on both data type and
    // Check1, and item 5 on ForVuz. Items 2 to 4 match whatever else is chosen. The two Receipt
    // rows of item 1 share one routine and differ only in title and code.
    static const std::array<CatalogueRow, 11> table{{
        {0, D::Receipt, {}, {}, QStringLiteral("Daily Proof Cash Receipts in Voucher Sequence"), QStringLiteral("KOV05R"),
         R::PrintDailyProofReceiptsByVoucher},
        {0, D::Payment, {}, {}, QStringLiteral("Daily Proof Cash Payments in Voucher Sequence"), QStringLiteral("KOV05P"),
         R::PrintDailyProofPaymentsByVoucher},
        {1, D::Receipt, true, {}, QStringLiteral("Daily Cash Receipts by Bank"), QStringLiteral("KOV06RA"),
         R::PrintDailyReceiptsByBank},
        {1, D::Receipt, false, {}, QStringLiteral("Daily Cash Receipts by Bank Sequence"), QStringLiteral("KOV06RB"),
         R::PrintDailyReceiptsByBank},
        {1, D::Payment, true, {}, QStringLiteral("Daily Proof Cash Payments by Bank"), QStringLiteral("KOV06P"),
         R::PrintDailyProofPaymentsByBank},
        {1, D::Payment, false, {}, QStringLiteral("Daily Proof Cash Payments by Bank Sequence"), QStringLiteral("KOV06P"),
         R::PrintDailyProofPaymentsByBank},
        {2, D::None, {}, {}, QStringLiteral("Stores Issue - Daily Proof Listing"), QStringLiteral("KOV07V"),
         R::PrintStoresIssueListing},
        {3, D::None, {}, {}, QStringLiteral("Journal Voucher"), QStringLiteral("KOV08J"), R::PrintJournalVouchers},
        {4, D::None, {}, {}, QStringLiteral("Fund and Budget"), QStringLiteral("KOV09"), R::PrintFundAndBudget},
        {5, D::None, {}, false, QStringLiteral("Detailed General Ledger - Trial Balance"), QStringLiteral("KOV10"),
         R::PrintGeneralLedgerTrialBalance},
        {5, D::None, {}, true, QStringLiteral("General Ledger - Trial Balance"), QStringLiteral("KOV10-VUZ"),
         R::PrintGeneralLedgerTrialBalance},
    }};
    return table;
}

bool matches(const CatalogueRow& row, const SelectionChoice& choice)
{
    // Example: Item 1 with Payment and Check1 false passes only the sixth row, "Daily Proof Cash
    // Payments by Bank Sequence". An Item of -1 matches no row.
    return row.Item == choice.Item && (row.DataType == D::None || row.DataType == choice.DataType)
           && (!row.Check1 || *row.Check1 == choice.Check1) && (!row.ForVuz || *row.ForVuz == choice.ForVuz);
}
} // namespace

const QStringList& CatalogueItems()
{
    // A position in this list is the Item number that the catalogue rows use, 0 to 5.
    static const QStringList items{QStringLiteral("Daily Proof By Voucher Sequence"),
                                   QStringLiteral("Daily Proof By Bank Sequence"),
                                   QStringLiteral("Stores Issue by CRIV No order"), QStringLiteral("Journal Voucher"),
                                   QStringLiteral("Fund and Budget"), QStringLiteral("General Ledger")};
    return items;
}


const CatalogueRow* FindCatalogueRow(const SelectionChoice& choice)
{
    for (const CatalogueRow& row : rows())
        if (matches(row, choice))
            return &row;
    return nullptr;
}

bool OffersDataType(int item) { return item == 0 || item == 1; }

bool LacksDataType(const SelectionChoice& choice)
{
    return OffersDataType(choice.Item) && choice.DataType == D::None;
}

bool NeedsDataTypeMessage(const SelectionChoice& choice)
{
    // Item 0 without a data type lacks one too, but only item 1 gets the message box.
    return choice.Item == 1 && LacksDataType(choice);
}

QString DataTypeMessage() { return QStringLiteral("Please, Select Data type (Receipt or Payment) to proceed"); }

QString ProcessMonthLabel(const Kov1State& state)
{
    // The whole label is upper-cased, month name included.
    return state.Period.monthAndYear(state.MonthNames).toUpper();
}

QString SelectionCaption(const Kov1State& state)
{
    return QStringLiteral("REPORT SELECTION FORM -- ") + ProcessMonthLabel(state);
}

QString ReportTitleFor(const CatalogueRow& row, const Kov1State& state)
{
    return row.Title + QStringLiteral("  --  ") + ProcessMonthLabel(state);
}

QString RoutineName(ReportRoutine routine)
{
    // Every enumerator has a case; the empty string after the switch answers only a value outside
    // them.
    switch (routine) {
    case R::PrintDailyProofReceiptsByVoucher: return QStringLiteral("PrintDailyProofReceiptsByVoucher");
    case R::PrintDailyProofPaymentsByVoucher: return QStringLiteral("PrintDailyProofPaymentsByVoucher");
    case R::PrintDailyReceiptsByBank: return QStringLiteral("PrintDailyReceiptsByBank");
    case R::PrintDailyProofPaymentsByBank: return QStringLiteral("PrintDailyProofPaymentsByBank");
    case R::PrintStoresIssueListing: return QStringLiteral("PrintStoresIssueListing");
    case R::PrintJournalVouchers: return QStringLiteral("PrintJournalVouchers");
    case R::PrintFundAndBudget: return QStringLiteral("PrintFundAndBudget");
    case R::PrintGeneralLedgerTrialBalance: return QStringLiteral("PrintGeneralLedgerTrialBalance");
    }
    return {};
}

} // namespace talvern
