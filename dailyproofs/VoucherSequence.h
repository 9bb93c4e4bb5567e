#pragma once
#include "report/ReportRoutines.h"

namespace talvern {

// KOV05P: the month's payment lines by day, batch and voucher, with a total after every run of two or
// more consecutive lines of one cheque number and a total after every batch of a day.
ReportOutcome PrintDailyProofPaymentsByVoucher(const ReportSelection& selection, const ReportServices& services);

// KOV05R: the month's receipt lines by day, batch and voucher, with a total after every batch of a day.
ReportOutcome PrintDailyProofReceiptsByVoucher(const ReportSelection& selection, const ReportServices& services);

} // namespace talvern
