#pragma once
#include "ProfileReportBoxes.h"
#include "core/db/TableAccess.h"
#include "core/TaskContext.h"
#include "platform/GridModel.h"
#include <optional>

namespace talvern {

class ReportDisplayControls;

// The code column of the charts report: "Use Old Chart", "Use New Chart", "Both Codes", or no option.
enum class ChartCodeOption { None, OldCode, NewCode, BothCodes };
// The rows listed: "New Chart Codes Only", "Blank Chart Codes Only", "Both", or no option (the whole
// table in its stored order).
enum class ChartRowOption { None, NewCodesOnly, BlankCodesOnly, AllRows };

// Which charts the report and the display list, and in what order.
struct ChartsSelection {
    ChartRowOption Rows = ChartRowOption::None;
    bool SortByOldCode = false;     // Check1 ticked
    bool FundFirst = true;          // Check2 ticked: fund, cost centre, expense
};

struct ChartsReportOptions {
    ChartCodeOption Codes = ChartCodeOption::None;
    ChartsSelection Selection;
    ProfileReportBoxes Boxes;
};

// The charts of accounts of the main database as the profile report "(RKOV 01)" and its grid
// display, and the "Split NewChart" pass that fills the code-part fields. A database or printer
// failure throws (db::DbError, std::runtime_error) and abandons the operation; the report frame
// ends a job that was open and restores the pointer.
class ChartsProfile {
public:
    explicit ChartsProfile(const TaskContext& services) : s_(services) {}

    // The record source of a selection. A new code counts as present when it is not Null and not
    // blank; the sort by old code changes the order only.
    static QString ChartsRecordSource(const ChartsSelection& selection);
    // FFCCCEEEE as FF-CCC-EEEE (a shorter code gives what it has of each part).
    static QString FormattedNewCode(const QString& newCode);
    static bool HasNewCode(const QString& newCode);
    // The code column of a chart's first report line.
    static QString CodeColumnText(ChartCodeOption option, const QString& oldCode, const QString& newCode);
    // Column 1 of the display: the old code in nine characters, then the formatted new code or blanks.
    static QString DisplayCodes(const QString& oldCode, const QString& newCode);

    // Prints the report; false when it was refused or ended before the last chart (width, end page).
    bool PrintChartsOfAccounts(const ChartsReportOptions& options);
    // Fills the grid of the display form with the selection.
    void FillChartDisplay(GridModel& grid, ReportDisplayControls* controls, const ChartsSelection& selection);
    // Fills Chart1 to Chart3 of every row that lacks one of them from its new code, all in one
    // transaction: a failure leaves the table as it was. Returns the number of rows changed.
    int SplitNewChart();

    // The form's record source on Charts, left on the last selection made.
    db::TableAccess Chart;
    // Pages the last Print run laid out, printed or not; nullopt when it ended before reading a chart.
    std::optional<int> LastRunPages;

private:
    void selectCharts(const QString& recordSource);

    TaskContext s_;
};

} // namespace talvern
