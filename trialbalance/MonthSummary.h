#pragma once
#include "PassDatabase.h"
#include "Period.h"

namespace talvern::trialbalance {

// The movement rows of the period, in three control-break passes over the month's vouchers of the
// run: the bank side of receipts and payments on the banks' contra accounts, the stock side of
// stores issues as credits of their stock accounts, and every voucher on its own account. The
// month is read once and each pass's groups summed in memory; the passes then break over the
// groups in their own orders.
void SummariseMonthTransactions(PassDatabase& database, const Period& period);

// The columns of the month's one read.
extern const QString MonthSummaryColumns;

} // namespace talvern::trialbalance
