#pragma once
#include "MonthGroups.h"
#include "PassDatabase.h"
#include "Period.h"

namespace talvern::trialbalance {

// The month's vouchers of the run summed per group of each of the three summary passes: the bank
// side of receipts and payments, the stock side of stores issues, and every voucher on its own account.
struct MonthTotals {
    MonthGroups bank, stores, accounts;
};

// Reads the month once and sums its groups in memory. `parts` is as KovDataMonth::readInParts takes
// it: 1 reads on the pass's own connection (which then also sees what it has not committed); any
// other count reads what the file holds committed, in parallel parts.
MonthTotals ReadMonthTransactions(PassDatabase& database, const ProcessPeriod& period, int parts);

// The movement rows of the period, in three control-break passes over the month's totals, each in
// its own order: the bank side on the banks' contra accounts, stores issues as credits of their
// stock accounts, every voucher on its own account.
void PostMonthTransactions(PassDatabase& database, const ProcessPeriod& period, const MonthTotals& totals);

// The columns of the month's one read.
extern const QString MonthSummaryColumns;

} // namespace talvern::trialbalance
