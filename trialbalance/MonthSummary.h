#pragma once
#include "PassDatabase.h"
#include "Period.h"

namespace talvern::trialbalance {

// The movement rows of the period, in three control-break passes over the month's vouchers of the
// run: the bank side of receipts and payments on the banks' contra accounts, the stock side of
// stores issues as credits of their stock accounts, and every voucher on its own account.
void SummariseMonthTransactions(PassDatabase& database, const Period& period);

// The three passes' queries over the given KovData table (schema-qualified), in pass order: run,
// month number (yyyymm), first and last date of the month.
QStringList MonthSummaryQueries(const QString& kovData);

} // namespace talvern::trialbalance
