#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// Adds the daily proofs that are built to the selection screen's routine table.
void addDailyProofRoutines(ReportRoutines& routines);

} // namespace talvern
