#pragma once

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

// One pass of the monthly trial balance, on the database TrialBalancePass names (0 DATN, 1 MDAN):
// asks "Proceed Confirmation", checks that the period follows the latest computed one, then
// rebuilds the period's TriaBalance rows in one transaction. For a first run of a month it replaces
// PrevRunNo by the run of the latest computed period.
TrialBalanceOutcome ComputeTriabalance(Kov1State& state, Dialogs& dialogs, Cursor& cursor);

struct TrialBalancePasses {
    TrialBalanceOutcome data;    // the DATN pass
    TrialBalanceOutcome merged;  // the MDAN pass
};

// The "Compute &Trial Balance" item: the DATN pass, then the MDAN pass whatever became of the first,
// each with its own question.
TrialBalancePasses runTrialBalancePasses(Kov1State& state, Dialogs& dialogs, Cursor& cursor);

} // namespace talvern
