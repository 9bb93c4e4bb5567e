#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// KOV10 (KOV10-VUZ with "For VUZ?"): the general ledger - trial balance of the process period. Per
// account its code and wrapped title, the balance brought forward, a line per record type with its
// debits and credits, and a balance line; then the report's TOTAL line, and in the grid the CHECK
// TOTAL line of the period's own opening, debit, credit and closing rows.
ReportOutcome PrintGeneralLedgerTrialBalance(const ReportSelection& selection, const ReportServices& services);

} // namespace talvern
