#include "LedgerRoutines.h"
#include "JournalVouchers.h"
#include "StoresIssueListing.h"

namespace talvern {

void addLedgerRoutines(ReportRoutines& routines)
{
    (void)routines;
    routines.add(ReportRoutine::PrintJournalVouchers, PrintJournalVouchers);
    routines.add(ReportRoutine::PrintStoresIssueListing, PrintStoresIssueListing);
}

} // namespace talvern
