/*
 * Returns the state's process period when it is valid. Otherwise it throws a TrialBalanceError
 * naming one bad field, checking the month first, then the run.
 */
#include "Period.h"
#include "TrialBalanceError.h"
#include "core/Kov1State.h"

namespace talvern::trialbalance {

ProcessPeriod currentPeriod(const Kov1State& state)
{
    const ProcessPeriod& period = state.Period;
    if (period.valid())
        return period;
    const int month = period.monthNumber();
    if (period.month.size() != 2 || month < 1 || month > 12)
        throw TrialBalanceError(QStringLiteral("Process month \"%1\" is not valid").arg(period.month));
    if (period.run < 1 || period.run > 5)
        throw TrialBalanceError(QStringLiteral("Run No %1 is not valid").arg(period.run));
    // Reached only when the month and run pass these checks, so the year is reported as the fault.
    throw TrialBalanceError(QStringLiteral("Process year %1 is not valid").arg(period.year));
}

} // namespace talvern::trialbalance
