#include "Period.h"
#include "TrialBalanceError.h"
#include "core/Kov1State.h"

namespace talvern::trialbalance {

QString Period::monthText() const { return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')); }

Period currentPeriod(const Kov1State& state)
{
    bool ok = false;
    const int month = state.ProcessMonth.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw TrialBalanceError(QStringLiteral("Process month \"%1\" is not valid").arg(state.ProcessMonth));
    if (state.RunNo < 1 || state.RunNo > 5)
        throw TrialBalanceError(QStringLiteral("Run No %1 is not valid").arg(state.RunNo));
    return Period{state.ProcessYear, month, state.RunNo};
}

Period previousPeriod(const Kov1State& state)
{
    Period p = currentPeriod(state);
    if (p.run == 1) {
        if (p.month == 1) {
            p.month = 12;
            --p.year;
        } else {
            --p.month;
        }
    }
    p.run = state.PrevRunNo;
    return p;
}

} // namespace talvern::trialbalance
