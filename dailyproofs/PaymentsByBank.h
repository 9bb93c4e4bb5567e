#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// KOV06P: the month's payment lines by bank, day and voucher, with voucher totals (unless Check1
// suppresses them, which also starts each bank on a new printed page), day totals and bank totals.
ReportOutcome PrintDailyProofPaymentsByBank(const ReportSelection& selection, const ReportServices& services);

} // namespace talvern
