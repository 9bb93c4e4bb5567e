#include "LedgerRoutines.h"

namespace talvern {

void addLedgerRoutines(ReportRoutines& routines)
{
    (void)routines;
}

} // namespace talvern
