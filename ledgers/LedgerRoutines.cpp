#include "LedgerRoutines.h"
#include "JournalVouchers.h"

namespace talvern {

void addLedgerRoutines(ReportRoutines& routines)
{
    (void)routines;
    routines.add(ReportRoutine::PrintJournalVouchers, PrintJournalVouchers);
}

} // namespace talvern
