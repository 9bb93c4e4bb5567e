#include "Period.h"
#include "TrialBalanceError.h"
#include "core/Kov1State.h"

namespace talvern::trialbalance {

ProcessPeriod currentPeriod(const Kov1State& state)
{
    if (const std::optional<ProcessPeriod> period = ProcessPeriod::of(state))
        return *period;
    const int month = state.ProcessMonth.toInt();
    if (state.ProcessMonth.size() != 2 || month < 1 || month > 12)
        throw TrialBalanceError(QStringLiteral("Process month \"%1\" is not valid").arg(state.ProcessMonth));
    if (state.RunNo < 1 || state.RunNo > 5)
        throw TrialBalanceError(QStringLiteral("Run No %1 is not valid").arg(state.RunNo));
    throw TrialBalanceError(QStringLiteral("Process year %1 is not valid").arg(state.ProcessYear));
}

} // namespace talvern::trialbalance
