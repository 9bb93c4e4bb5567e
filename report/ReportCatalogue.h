#pragma once
#include "ReportSelection.h"
#include "core/Kov1State.h"
#include <QStringList>
#include <optional>
#include <span>

namespace talvern {

// The report routines the selection screen can run.
enum class ReportRoutine {
    PrintDailyProofReceiptsByVoucher,
    PrintDailyProofPaymentsByVoucher,
    PrintDailyReceiptsByBank,
    PrintDailyProofPaymentsByBank,
    PrintStoresIssueListing,
    PrintJournalVouchers,
    PrintFundAndBudget,
    PrintGeneralLedgerTrialBalance,
};

// What the screen's choices say when "&OK" is pressed.
struct SelectionChoice {
    int Item = -1;  // the selected catalogue item, from 0; -1 when none is selected
    DataTypeChoice DataType = DataTypeChoice::None;
    bool Check1 = false;
    bool ForVuz = false;
};

// One row of the report catalogue: the choice it answers and what "&OK" does with it. A condition
// left empty matches any value.
struct CatalogueRow {
    int Item = 0;
    DataTypeChoice DataType = DataTypeChoice::None;
    std::optional<bool> Check1;
    std::optional<bool> ForVuz;
    QString Title;
    QString Code;
    ReportRoutine Routine = ReportRoutine::PrintDailyProofReceiptsByVoucher;
};

// The six items of the catalogue list, top to bottom.
const QStringList& CatalogueItems();
// The row the choice selects; nullptr when it selects none (no item, or an item that needs a data
// type without one).
const CatalogueRow* FindCatalogueRow(const SelectionChoice& choice);
// The items whose data type (Receipt or Payment) is chosen on the screen.
bool OffersDataType(int item);
// True when the chosen item needs a data type and none is chosen.
bool LacksDataType(const SelectionChoice& choice);
// True for the item that refuses "&OK" without a data type with DataTypeMessage() in a message box;
// the other such item says it on the status line only.
bool NeedsDataTypeMessage(const SelectionChoice& choice);
QString DataTypeMessage();

// "JANUARY 2019": the process month's name in capitals and the process year.
QString ProcessMonthLabel(const Kov1State& state);
// "REPORT SELECTION FORM -- JANUARY 2019": the screen's caption while it offers the catalogue.
QString SelectionCaption(const Kov1State& state);
// The row's title, "  --  " and the process month label.
QString ReportTitleFor(const CatalogueRow& row, const Kov1State& state);

// The routine's name, for messages.
QString RoutineName(ReportRoutine routine);

} // namespace talvern
