#include "DailyProofRoutines.h"
#include "PaymentsByBank.h"

namespace talvern {

void addDailyProofRoutines(ReportRoutines& routines)
{
    routines.add(ReportRoutine::PrintDailyProofPaymentsByBank, PrintDailyProofPaymentsByBank);
}

} // namespace talvern
