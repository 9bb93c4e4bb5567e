#include "TasksPerformedReport.h"
#include "core/Kov1.h"

namespace talvern {

namespace {

constexpr int offset = TasksPerformedReport::ColumnOffset;

// The report's lines, for the kit to lay out on paper or in the grid. On paper the texts stand at
// character columns under a page heading of the report's own and a user's group is kept on one page
// of at most LinesPerPage counted lines; the grid shows a user's name row, then the task rows, and
// ends with an empty row.
class TaskLines final : public TasksPerformed::Sink {
public:
    TaskLines(ReportPageLayout& layout, QString periodText, QString today, QString companyName)
        : layout_(layout), period_(std::move(periodText)), today_(std::move(today)), companyName_(std::move(companyName))
    {
        layout_.CustomHeading = [this](ReportPageLayout&) { heading(); };
    }

    bool userStarts(const QString& name) override
    {
        name_ = name.toUpper();
        namePending_ = true;
        return true;
    }

    bool task(const TaskPerformed& row) override
    {
        if (!layout_.KeepLinesPerPage())
            return false;
        if (namePending_) {
            namePending_ = false;
            const bool named = layout_.OutputPiece([&] {
                if (!nextLine())
                    return false;
                place(offset + 2, name_);
                return true;
            }, [&] {
                const QStringView cells[]{name_, QStringView(), QStringView()};
                layout_.AddReportGridCells(cells);
            });
            if (!named)
                return false;
        }
        return layout_.OutputPiece([&] {
            if (!nextLine())
                return false;
            place(offset + 4, row.title);
            place(offset + 55, row.dates);
            place(offset + 81, row.times);
            return true;
        }, [&] {
            // The indent and the title in one cell, built in one text kept from row to row.
            titleCell_.resize(0);
            titleCell_.append(indent_).append(row.title);
            const QStringView cells[]{titleCell_, row.dates, row.times};
            layout_.AddReportGridCells(cells);
        });
    }

    // The grid ends with an empty row after the last one shown.
    void finish()
    {
        (void)layout_.OutputPiece([] { return true; }, [&] {
            if (layout_.GridRow() > 0)
                layout_.AddReportGridCells({});
        });
    }

private:
    bool nextLine()
    {
        lineEnd_ = 0;
        return layout_.AdvanceReportLine(1);
    }

    // A column the line has already passed is taken on the next line.
    void place(int column, const QString& text)
    {
        const int x = layout_.CharacterColumnX(column);
        if (x < lineEnd_) {
            layout_.MoveDown(1);
            lineEnd_ = 0;
        }
        layout_.PlaceText(x, text);
        lineEnd_ = x + layout_.TextWidth(text);
    }

    void headingLine()
    {
        layout_.MoveDown(1);
        lineEnd_ = 0;
    }

    // Eight lines, none of them counted: the first empty, the user's name last.
    void heading()
    {
        lineEnd_ = 0;
        headingLine();
        place(3, QStringLiteral("Date: ") + today_);
        place(50, QStringLiteral("Page: ") + QString::number(layout_.PageNo()));
        headingLine();
        headingLine();
        place(offset + 15, companyName_);
        headingLine();
        layout_.SetUnderline(true);
        place(offset + 28, QStringLiteral("Tasks Performed Report(") + period_ + u')');
        headingLine();
        headingLine();
        place(offset + 3, QStringLiteral("Tasks Performed"));
        place(offset + 66, QStringLiteral("Date"));
        place(offset + 90, QStringLiteral("Time"));
        layout_.SetUnderline(false);
        headingLine();
        place(offset + 2, name_);
        namePending_ = false;
    }

    const QString indent_ = QStringLiteral("   ");
    ReportPageLayout& layout_;
    QString period_;
    QString today_;
    QString companyName_;
    QString name_;
    QString titleCell_;
    bool namePending_ = false;
    int lineEnd_ = 0;  // where the last text placed on the current line ends
};

} // namespace

TasksPerformedReport::TasksPerformedReport(const Kov1State& state, Dialogs& dialogs, Cursor& cursor,
                                           PrinterDevice& printer, const Clock& clock, GridModel& grid)
    : state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), clock_(clock), grid_(grid)
{
}

int TasksPerformedReport::run(const Request& request)
{
    ReportPageLayout layout(printer_, dialogs_, cursor_, state_.ReportCompanyName, clock_);
    layout.SetDisplay(grid_);
    layout.HeadingSetsBold = false;
    layout.JobName = QStringLiteral("Tasks Performed Report");
    layout.FontName = state_.ReportFontName;
    layout.BodyFontSize = state_.ReportFontSize;
    layout.LeftMargin = 0;
    layout.TopMargin = 0;
    layout.LinesPerPage = LinesPerPage;
    layout.StartPage = QString::number(request.startPage);
    // On paper the texts stand at character columns; in the grid a column holds a user's name (a
    // surname of 20 characters, ", " and other names of 30) or a task's title of 40 after its indent,
    // the dates "dd/mm/yyyy - dd/mm/yyyy" and the times "hh:mm:ss - hh:mm:ss".
    layout.Columns = {ReportColumn{.Caption = {QStringLiteral("Tasks Performed")}, .GridWidths = {3500}, .GridChars = 52},
                      ReportColumn{.Caption = {QStringLiteral("Date")}, .GridWidths = {2500}, .GridChars = 23},
                      ReportColumn{.Caption = {QStringLiteral("Time")}, .GridWidths = {2000}, .GridChars = 19}};
    layout.GridCaptionsWithFirstRow = true;
    TaskLines lines(layout, request.periodText, shortDateText(clock_.today()), state_.ReportCompanyName);
    if (!layout.SetUp(request.mode))
        return 0;
    TasksPerformed::run(state_.MainDbPath, request.selection, lines);
    lines.finish();
    layout.EndReport();
    return layout.PageNo();
}

} // namespace talvern
