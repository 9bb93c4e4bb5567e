/*
 * Registers the four daily proof routines, payments and receipts each by bank and by voucher, in
 * the report routine table against their ReportRoutine values.
 */
#include "DailyProofRoutines.h"
#include "PaymentsByBank.h"
#include "ReceiptsByBank.h"
#include "VoucherSequence.h"

namespace talvern {

void addDailyProofRoutines(ReportRoutines& routines)
{
    routines.add(ReportRoutine::PrintDailyProofPaymentsByBank, PrintDailyProofPaymentsByBank);
    routines.add(ReportRoutine::PrintDailyReceiptsByBank, PrintDailyReceiptsByBank);
    routines.add(ReportRoutine::PrintDailyProofPaymentsByVoucher, PrintDailyProofPaymentsByVoucher);
    routines.add(ReportRoutine::PrintDailyProofReceiptsByVoucher, PrintDailyProofReceiptsByVoucher);
}

} // namespace talvern
