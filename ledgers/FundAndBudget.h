#pragma once
#include "MonthVouchers.h"
#include "report/ReportRoutines.h"

namespace talvern {

// KOV09: for every account with a closing row in the previous or the current period, a block with its
// code, wrapped title and closing amounts ("Last Month", "This Month"), then its vouchers of the month
// grouped by object class, each group under the class's title. A voucher's line shows the side it
// has under the account: a stores issue under a stock account is always a credit; under a bank account
// a cheque, wages, salary, payment or receipt voucher shows the bank's side (its DRCR reversed); any
// other voucher shows its own side.
ReportOutcome PrintFundAndBudget(const ReportSelection& selection, const ReportServices& services);

// A closing amount as the blocks show it: "1,234.50 CR", "1,234.50 DR", a zero as "0.00" alone.
QString ClosingAmountText(Currency amount);

} // namespace talvern
