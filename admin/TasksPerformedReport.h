#pragma once
#include "TasksPerformed.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/PrinterDevice.h"
#include "report/ReportPageLayout.h"

namespace talvern {

// The "Tasks Performed Report": a user's name, then one line per audit row, grouped by user. On
// paper the texts stand at character columns, pages break after 35 counted lines and nothing is
// bold; in the grid the rows follow one another under the captions.
class TasksPerformedReport {
public:
    struct Request {
        TasksPerformed::Selection selection;
        QString periodText;  // the two date boxes joined by " - ", for the title
        int startPage = 1;   // print mode: the first page sent to the printer
        ReportOutputMode mode = ReportOutputMode::Print;
    };

    TasksPerformedReport(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                         const Clock& clock, GridModel& grid);

    // One run; in print mode the pages laid out, none when no audit row was listed. Throws db::DbError
    // once the print job is ended and the pointer restored.
    int run(const Request& request);

    // The columns of the printed lines, counted from 1, before the offset of 3 is added.
    static constexpr int ColumnOffset = 3;
    static constexpr int LinesPerPage = 35;  // a page breaks once more lines than this are counted

private:
    const Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    PrinterDevice& printer_;
    const Clock& clock_;
    GridModel& grid_;
};

} // namespace talvern
