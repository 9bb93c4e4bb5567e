#pragma once
#include "WorkLine.h"

namespace talvern::trialbalance {

// The account the bank side of a receipt or payment is booked to: "01754", the bank's flag, the
// bank code padded to 2 characters and one blank, cut to 9 characters.
QString BankContraCode(const QString& bankCode);

// Appends the work line of one bank contra group. Record types 1, 2, 3, 6, 7 and 9 book the bank
// side on the other side of the voucher line; every other record type keeps the voucher's side.
void AddBankGroupLine(const GroupKey& key, Currency total, WorkList& workList);

} // namespace talvern::trialbalance
