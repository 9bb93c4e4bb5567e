#pragma once
#include <QString>

namespace talvern {
struct Kov1State;
class Dialogs;
class Cursor;

enum class TrialBalanceOutcome {
    Declined,   // the person answered No: nothing written
    Abandoned,  // the table's latest period is not the one before: nothing written
    Completed,  // the period's rows are in place, committed
    Failed,     // an error was shown; the database is as it was before the pass
};

// The transaction file a pass reads and writes: the year's DATN file or its MDAN file.
enum class TransactionFile { Data, Merged };

// One pass of the monthly trial balance, on the file named:
// asks "Proceed Confirmation", checks that the period follows the latest computed one, then
// rebuilds the period's TriaBalance rows in one transaction. For a first run of a month it replaces
// the process period's previous run by the run of the latest computed period.
TrialBalanceOutcome ComputeTriabalance(Kov1State& state, Dialogs& dialogs, Cursor& cursor, TransactionFile file);

struct TrialBalancePasses {
    TrialBalanceOutcome data;    // the DATN pass
    TrialBalanceOutcome merged;  // the MDAN pass
};

// The "Compute &Trial Balance" item, as the main window runs it: the DATN pass, then the MDAN pass
// whatever became of the first, each with its own question.
TrialBalancePasses runTrialBalancePasses(Kov1State& state, Dialogs& dialogs, Cursor& cursor);

// The line the main window shows when both passes have ended: the period and what became of each
// file, "Trial balance of June 2026, 1st Run: DATN computed; MDAN declined".
QString TrialBalanceEndLine(const TrialBalancePasses& passes, const Kov1State& state);

} // namespace talvern
