/*
 * Keeps the task audit trail in the shared state. stampTaskStart must come first and record when a
 * task begins. LogTaskCompletion then turns that stamp and CurrentTaskCode into an Audit row.
 * Completion clears the stamp and code in every case except one: a code found in Tasks whose stamp
 * is incomplete, which is left untouched.
 */
#include "TaskStamp.h"
#include "Kov1.h"
#include "db/TableAccess.h"

namespace talvern {

void stampTaskStart(Kov1State& state, const Clock& clock)
{
    const QDateTime now = clock.now();
    state.TaskStartTime = timeText(now.time());
    state.TaskStartDate = dateNumber(now.date());
}

bool readyToLog(const Kov1State& state)
{
    return !state.CurrentTaskCode.isEmpty() && !state.TaskStartTime.isEmpty() && state.TaskStartDate != 0;
}

void LogTaskCompletion(Kov1State& state, const Clock& clock)
{
    db::TableAccess tasks;
    tasks.Open(state.MainDbPath, QStringLiteral("SELECT * FROM Tasks WHERE TaskCode_Tc = ?"),
               {db::text(state.CurrentTaskCode)});
    if (!tasks.EndOfSet()) {
        // A known task whose stamp was cleared meanwhile waits for the next stamping item.
        if (!readyToLog(state))
            return;
        const QDateTime now = clock.now();
        // Only the HH:mm:ss texts are compared, never the dates. A task started at 09:15:02 and
        // ended at 09:15:02 the next day also leaves no row.
        const QString finishTime = timeText(now.time());
        // A task that ends within the second it started leaves no row: the trail keeps it so.
        if (finishTime != state.TaskStartTime) {
            db::TableAccess audit;
            // The query serves only to get a record set for AddNew. The new row's fields are all
            // set below.
            audit.Open(state.MainDbPath, QStringLiteral("SELECT * FROM Audit WHERE TaskCode_At = '    '"));
            audit.AddNew();
            audit.SetFieldText(QStringLiteral("TaskCode_At"), state.CurrentTaskCode);
            audit.SetFieldText(QStringLiteral("UserCode_At"), state.CurrentUserCode);
            audit.SetFieldValue(QStringLiteral("StartDate_At"), db::number(state.TaskStartDate));
            audit.SetFieldValue(QStringLiteral("FinishDate_At"), db::number(dateNumber(now.date())));
            audit.SetFieldText(QStringLiteral("StartTime_At"), state.TaskStartTime);
            audit.SetFieldText(QStringLiteral("FinishTime_At"), finishTime);
            audit.Update();
        }
    }
    // Reached both after logging and when the code is not in Tasks, so an unknown code is also
    // cleared and counted.
    state.TaskStartTime.clear();
    state.TaskStartDate = 0;
    state.CurrentTaskCode.clear();
    ++state.TasksCompleted;
}

} // namespace talvern
