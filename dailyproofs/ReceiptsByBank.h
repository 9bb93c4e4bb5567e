#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// KOV06RA (Check1 ticked: "Break by Voucher?") and KOV06RB: the month's receipt lines by bank, day
// and voucher, with day and bank totals; KOV06RA adds voucher totals, KOV06RB starts each bank after
// the first on a new printed page.
ReportOutcome PrintDailyReceiptsByBank(const ReportSelection& selection, const ReportServices& services);

} // namespace talvern
