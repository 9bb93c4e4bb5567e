#pragma once
#include "Kov1State.h"
#include "platform/Clock.h"

// The audit trail: the main window stamps when a task starts and, when it returns, logs it.
namespace talvern {

// Sets TaskStartTime (HH:mm:ss) and TaskStartDate (yyyymmdd) from the clock.
void stampTaskStart(Kov1State& state, const Clock& clock);

// True when a code is set and the stamp is complete: what a stamping handler checks before logging.
bool readyToLog(const Kov1State& state);

// Appends one Audit row for CurrentTaskCode when the code is in Tasks, the stamp is complete and the
// time text has moved on since the start; then clears the stamp and the code and counts the task
// in TasksCompleted. A code in Tasks with an incomplete stamp changes nothing. Throws db::DbError
// when the main database cannot be read.
void LogTaskCompletion(Kov1State& state, const Clock& clock);

} // namespace talvern
