#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// Adds the ledger reports that are built to the selection screen's routine table.
void addLedgerRoutines(ReportRoutines& routines);

} // namespace talvern
