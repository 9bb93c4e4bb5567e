#pragma once
#include "report/TransactionListing.h"

namespace talvern {

// The proofs by bank (payments and receipts): lines by bank, day and voucher.
struct BankBreaks {
    bool VoucherTotals = true;  // a total after each voucher
    bool PagePerBank = false;   // in print, each bank after the first starts a new page
};

// The listing of a proof by bank: the order, the total indent and the data type's captions and line.
ListingSpec BankSequenceSpec(const QString& dataType, QString caption1, QString caption2, VoucherLineForm line);

// The walk of a proof by bank: voucher, day and bank totals closed innermost first, and closed once
// with zero when the month is empty.
bool WalkByBank(TransactionListing& listing, VoucherLineReader& rows, BankBreaks breaks);

} // namespace talvern
