#include "ComputeTriabalance.h"
#include "Balances.h"
#include "MonthSummary.h"
#include "PassDatabase.h"
#include "Period.h"
#include "TrialBalanceError.h"
#include "TriaBalanceTable.h"
#include "core/Kov1State.h"
#include "core/db/Currency.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"

namespace talvern {

using namespace trialbalance;

namespace {

QString question(const ProcessPeriod& current, std::int64_t lastKey, const ProcessPeriod& previous)
{
    if (lastKey != 0)
        return QStringLiteral("Last Processed: Date = %1-%2; Run No = %3, Proceed Processing?")
            .arg(previous.year)
            .arg(previous.month)
            .arg(runOfKey(lastKey));
    return QStringLiteral("Start of Processing: Date = %1-%2; Run No = %3, Proceed Processing?")
        .arg(current.year)
        .arg(current.month)
        .arg(current.run);
}

// The rows the pass rebuilds: those after the previous period. A January pass keeps the previous
// year's December rows that a repeated run would otherwise reach, since it carries nothing from them.
std::int64_t clearingBound(const ProcessPeriod& current, const ProcessPeriod& previous)
{
    return current.monthNumber() == 1 ? std::int64_t(current.year) * 1000 : previous.key();
}

TrialBalanceOutcome computePass(Kov1State& state, Dialogs& dialogs, const QString& path)
{
    ProcessPeriod current = currentPeriod(state);
    PassDatabase database(path);
    const std::int64_t lastKey = lastControlKey(database);
    if (lastKey != 0 && current.run == 1) {
        current.previousRun = static_cast<std::int16_t>(runOfKey(lastKey));
        state.Period.previousRun = current.previousRun;
    }
    const ProcessPeriod previous = current.previous();

    if (!dialogs.askYesNo(question(current, lastKey, previous), QStringLiteral("Proceed Confirmation")))
        return TrialBalanceOutcome::Declined;
    if (lastKey != previous.key() && lastKey != 0 && lastKey != current.key()) {
        dialogs.inform(
            QStringLiteral("This task is abandoned because the last cummulated transactions are not for previous month:- ")
            + QString::number(lastKey));
        return TrialBalanceOutcome::Abandoned;
    }

    // The month may be read in parallel parts on connections of their own, which see what the file
    // holds committed: not when this connection has work of its own open on it.
    const int parts = database.connection().inTransaction() ? 1 : 0;
    // Readers never see half a period: the pass is committed whole or not at all.
    db::Transaction transaction(database.connection());
    // The month is read before anything is written, while the file takes readers besides this pass.
    const MonthTotals month = ReadMonthTransactions(database, current, parts);
    clearPeriodsAfter(database, clearingBound(current, previous));
    if (current.monthNumber() != 1)
        CarryForwardBalances(database, previous.key(), current.key());
    PostMonthTransactions(database, current, month);
    PostClosingBalances(database, current.key());
    writeControlRow(database, current.key());
    transaction.commit();
    return TrialBalanceOutcome::Completed;
}

} // namespace

TrialBalanceOutcome ComputeTriabalance(Kov1State& state, Dialogs& dialogs, Cursor& cursor, TransactionFile file)
{
    BusyGuard busy(cursor);
    const QString& path = file == TransactionFile::Data ? state.DataDbPath : state.MergedDbPath;
    try {
        return computePass(state, dialogs, path);
    } catch (const db::DbError& e) {
        dialogs.inform(e.displayText(), {}, MessageIcon::Critical);
    } catch (const TrialBalanceError& e) {
        dialogs.inform(e.message(), {}, MessageIcon::Critical);
    } catch (const CurrencyOverflow& e) {
        dialogs.inform(QString::fromLatin1(e.what()) + QStringLiteral(" Nothing was stored."), {}, MessageIcon::Critical);
    }
    return TrialBalanceOutcome::Failed;
}

QString TrialBalanceEndLine(const TrialBalancePasses& passes, const Kov1State& state)
{
    const auto ending = [](TrialBalanceOutcome outcome) {
        switch (outcome) {
        case TrialBalanceOutcome::Declined: return QStringLiteral("declined");
        case TrialBalanceOutcome::Abandoned: return QStringLiteral("abandoned, not the month after the last computed");
        case TrialBalanceOutcome::Completed: return QStringLiteral("computed");
        case TrialBalanceOutcome::Failed: return QStringLiteral("not computed, nothing stored");
        }
        return QString();
    };
    const ProcessPeriod& period = state.Period;
    const QString name = period.monthName(state.MonthNames);
    return QStringLiteral("Trial balance of %1 %2, %3: DATN %4; MDAN %5")
        .arg(name.isEmpty() ? period.month : name)
        .arg(period.year)
        .arg(period.runName(), ending(passes.data), ending(passes.merged));
}

TrialBalancePasses runTrialBalancePasses(Kov1State& state, Dialogs& dialogs, Cursor& cursor)
{
    TrialBalancePasses outcome{};
    outcome.data = ComputeTriabalance(state, dialogs, cursor, TransactionFile::Data);
    outcome.merged = ComputeTriabalance(state, dialogs, cursor, TransactionFile::Merged);
    return outcome;
}

} // namespace talvern
