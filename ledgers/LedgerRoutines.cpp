/*
 * Registers the ledger reports with the selection screen's routine table, pairing each
 * ReportRoutine id with the function that runs that report from a selection and its services.
 */
#include "LedgerRoutines.h"
#include "FundAndBudget.h"
#include "GeneralLedger.h"
#include "JournalVouchers.h"
#include "StoresIssueListing.h"

namespace talvern {

void addLedgerRoutines(ReportRoutines& routines)
{
    routines.add(ReportRoutine::PrintJournalVouchers, PrintJournalVouchers);
    routines.add(ReportRoutine::PrintStoresIssueListing, PrintStoresIssueListing);
    routines.add(ReportRoutine::PrintGeneralLedgerTrialBalance, PrintGeneralLedgerTrialBalance);
    routines.add(ReportRoutine::PrintFundAndBudget, PrintFundAndBudget);
}

} // namespace talvern
