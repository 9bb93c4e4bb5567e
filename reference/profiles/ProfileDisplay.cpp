/*
 * Fills a report grid with one row per record of a record set the caller has already opened and
 * positioned. Each row holds a serial, the code text the display's callback builds from the
 * record, and the title wrapped to the title column. The caption and columns are set up before any
 * row is added, and EndReport closes the grid after the last row.
 */
#include "ProfileDisplay.h"
#include "ProfileReportBoxes.h"
#include "report/ProfileWrap.h"
#include "report/ReportPageLayout.h"

namespace talvern {

namespace {
constexpr int TitleWidth = 5000;
constexpr int RowHeight = 255;
} // namespace

void FillProfileDisplay(const ProfileDisplay& display, db::TableAccess& rows, const TaskContext& s,
                        GridModel& grid, ReportDisplayControls* controls)
{
    ReportPageLayout frame(s.printer, s.dialogs, s.cursor, s.state.ReportCompanyName, s.clock);
    frame.SetDisplay(grid, controls);
    const ProfileWrap wrap(frame.Measure());
    frame.DisplayCaption = display.Caption;
    frame.Columns = {ReportColumn{.Caption = {QStringLiteral("S/No")}, .GridWidths = {700}},
                     ReportColumn{.Caption = {display.CodeHeader}, .GridWidths = {display.CodeWidth}},
                     ReportColumn{.Caption = {QStringLiteral("Chart Title")}, .GridWidths = {TitleWidth}}};
    frame.SetUpReportGrid();
    if (display.ShowGridFirst)
        grid.setVisible(true);

    int serial = 0;
    for (; !rows.EndOfSet(); rows.MoveNext()) {
        // The title wraps to the same 5000 width its column is given, and blank wrapped lines are
        // dropped. Each kept line ends with CRLF, the last one included.
        const QStringList lines = wrap.WrapTextToWidth(TitleWidth, trimBlanks(rows.FieldText(display.TitleField)));
        QString cell;
        for (const QString& line : ProfileWrap::nonBlankLines(lines))
            cell += line + QStringLiteral("\r\n");
        ++serial;
        frame.AddReportGridRow({QString::number(serial), display.CodeText(rows), cell});
        // Every row gets the fixed height 255, whatever its number of lines.
        grid.setRowHeight(frame.GridRow(), RowHeight);
    }
    frame.EndReport();
}

} // namespace talvern
