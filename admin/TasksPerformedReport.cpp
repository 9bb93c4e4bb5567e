#include "TasksPerformedReport.h"
#include "core/Kov1.h"

namespace talvern {

namespace {

constexpr int offset = TasksPerformedReport::ColumnOffset;

// Lays a run out on paper: texts at character columns, the page heading of the report's own.
class PaperLines final : public TasksPerformed::Sink {
public:
    PaperLines(ReportPageLayout& layout, QString periodText, QString today, QString companyName)
        : layout_(layout), period_(std::move(periodText)), today_(std::move(today)), companyName_(std::move(companyName))
    {
        // One character cell: the average width of the printer font's characters.
        static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        cell_ = std::max(1, layout_.TextWidth(sample) / static_cast<int>(sample.size()));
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
        if (lineCount_ > TasksPerformedReport::LinesPerPage)
            layout_.StartNewPage();
        if (layout_.PageHeadingDue() && !layout_.PrintPageHeading())
            return false;
        if (namePending_) {
            namePending_ = false;
            if (!nextLine())
                return false;
            place(offset + 2, name_);
            ++lineCount_;
        }
        if (!nextLine())
            return false;
        place(offset + 4, row.title);
        place(offset + 55, row.dates);
        place(offset + 81, row.times);
        ++lineCount_;
        return true;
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
        const int x = (column - 1) * cell_;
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
        lineCount_ = 0;
    }

    ReportPageLayout& layout_;
    QString period_;
    QString today_;
    QString companyName_;
    QString name_;
    bool namePending_ = false;
    int lineCount_ = 99;  // the first row makes a page heading
    int cell_ = 1;
    int lineEnd_ = 0;     // where the last text placed on the current line ends
};

// Fills the grid straight through its model: the captions before the first row, a user's name
// row, then the task rows; every filled row is followed by an empty one, so the grid ends with one.
class GridLines final : public TasksPerformed::Sink {
public:
    explicit GridLines(GridModel& grid) : grid_(grid) {}

    bool userStarts(const QString& name) override
    {
        name_ = name.toUpper();
        namePending_ = true;
        return true;
    }

    bool task(const TaskPerformed& row) override
    {
        if (!captioned_) {
            captioned_ = true;
            grid_.setTextMatrix(0, 0, QStringLiteral("Tasks Performed"));
            grid_.setTextMatrix(0, 1, QStringLiteral("Date"));
            grid_.setTextMatrix(0, 2, QStringLiteral("Time"));
        }
        if (namePending_) {
            namePending_ = false;
            add(QString(), name_, QString(), QString());
        }
        add(indent_, row.title, row.dates, row.times);
        return true;
    }

    void finish()
    {
        if (captioned_)
            grid_.addItem(QString());
    }

private:
    // Row 1 is filled where it stands; each later row is appended filled, and finish() adds the last,
    // empty one. The first cell is the indent and the text; a later row's cells are written into one
    // text kept from row to row, as the grid copies what it is given.
    void add(const QString& indent, const QString& first, const QString& second, const QString& third)
    {
        if (!filledFirst_) {
            filledFirst_ = true;
            grid_.setTextMatrix(1, 0, indent + first);
            grid_.setTextMatrix(1, 1, second);
            grid_.setTextMatrix(1, 2, third);
            return;
        }
        cells_.resize(0);
        cells_.append(indent).append(first).append(u'\t').append(second).append(u'\t').append(third);
        // A tab typed into a title would start a cell of its own.
        if (first.contains(u'\t'))
            cells_ = QStringList{QString(indent + first).replace(u'\t', u' '), second, third}.join(u'\t');
        grid_.addItem(cells_);
    }

    const QString indent_ = QStringLiteral("   ");
    GridModel& grid_;
    QString name_;
    bool namePending_ = false;
    bool captioned_ = false;
    bool filledFirst_ = false;
    QString cells_;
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
    // Pages break by the line count alone, never at the paper's foot.
    layout.BottomReserve = -(1 << 29);
    layout.StartPage = QString::number(request.startPage);
    layout.GridColumns = {{QString(), 3500}, {QString(), 2500}, {QString(), 2000}};

    if (request.mode == ReportOutputMode::Print) {
        layout.SetUpReportPrinter();
        PaperLines lines(layout, request.periodText, shortDateText(clock_.today()), state_.ReportCompanyName);
        TasksPerformed::run(state_.MainDbPath, request.selection, lines);
    } else {
        layout.SetUpReportGrid();
        GridLines lines(grid_);
        TasksPerformed::run(state_.MainDbPath, request.selection, lines);
        lines.finish();
    }
    layout.EndReport();
    return request.mode == ReportOutputMode::Print ? layout.PageNo() : 0;
}

} // namespace talvern
