#pragma once
#include "ReportCatalogue.h"
#include "ReportSelection.h"
#include "core/Kov1State.h"
#include "core/db/HashMap.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/PrinterDevice.h"
#include "platform/Progress.h"
#include <functional>
#include <optional>

namespace talvern {

class ReportDisplayControls;

// What a report routine works with besides the selection: the session, the person, the printer and
// the screen's grid with the controls around it.
struct ReportServices {
    const Kov1State& state;
    Dialogs& dialogs;
    Cursor& cursor;
    PrinterDevice& printer;
    const Clock& clock;
    GridModel& grid;
    ReportDisplayControls& controls;
    // The person watching the run, who can stop it; none for runs without one (tests, benchmarks).
    Progress* progress = nullptr;
};

// How a report run ended, for the screen's status line.
struct ReportOutcome {
    enum class End {
        Printed,         // the job went to `Output`
        NothingPrinted,  // no page fell in the start and end page: no job was made
        NothingToList,   // the period holds nothing the report prints (it starts no page then)
        Displayed,       // the grid is filled
        Declined,        // the page-width question was answered No
        Failed,          // `Error` stopped the run; what was sent before went to `Output`
        Cancelled,       // the person stopped the run; what was sent before went to `Output`
        NoTrialBalance,  // the period has no trial balance rows to report (messages said so)
    };
    End Ending = End::Displayed;
    QString Output;     // a PDF path or a printer's name; empty when nothing went out
    int PagesLaidOut = 0;
    QString Error;
    bool Printing = true;  // the run was a print, not a display
    // The run went out with its headings alone: the period's trial balance was never computed.
    bool PeriodHasNoTrialBalance = false;
};

// The status line after a run: where the printed output went, that nothing was printed and why, or
// that the output is incomplete. Empty after a display and after the page-width question's No. A run
// that went out though the period has no trial balance rows says that too.
QString ReportStatusLine(const ReportOutcome& outcome);
// The same, with the report's own words for a run that had no row to print ("the period has no
// lines for this report" for the selection screen's reports).
QString ReportStatusLine(const ReportOutcome& outcome, const QString& noRows);

// How a print run that its form drives itself ended (the edit check, the profile reports): the output
// its job left, the pages it laid out (nullopt when it ended before reading a row: the page-width
// question or a refused box stopped it) and the error that stopped it, empty when none did.
ReportOutcome FormPrintOutcome(const QString& output, std::optional<int> pagesLaidOut, const QString& error);

using ReportRoutineFn = std::function<ReportOutcome(const ReportSelection&, const ReportServices&)>;

// The routines the screen's "&OK" can call, filled by whoever opens the screen, so the screen's own
// library needs none of the report libraries.
class ReportRoutines {
public:
    void add(ReportRoutine routine, ReportRoutineFn run) { routines_.insert_or_assign(int(routine), std::move(run)); }
    // nullptr for a routine nobody added.
    const ReportRoutineFn* find(ReportRoutine routine) const
    {
        const auto it = routines_.find(int(routine));
        return it == routines_.end() ? nullptr : &it->second;
    }

private:
    db::HashMap<int, ReportRoutineFn> routines_;
};

// What "&OK" says for a catalogue row whose routine nobody added to the table: the program opening
// the screen left one out, so the report cannot run.
QString MissingRoutineMessage(const CatalogueRow& row);

} // namespace talvern
