#pragma once
#include "ReportHeading.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/PrinterDevice.h"
#include "platform/Progress.h"
#include <QList>
#include <QStringList>
#include <climits>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

namespace talvern {

class ReportDisplayControls;

enum class ReportOutputMode { Print, Display };
enum class WidthWarningVariant { OkOnly, YesNo };

struct ReportGridColumn {
    QString Header;  // two header lines are joined by "\r\n"
    int Width = 0;   // twips
};

// Thrown by the frame when the person stops a run from its progress dialog. The frame ends the job with
// what was sent, as after an error.
class ReportCancelled : public std::runtime_error {
public:
    ReportCancelled() : std::runtime_error("Report stopped at your request") {}
};

// The printed-report frame of every report: printer set-up, the page-width check, page headings,
// line advance and page overflow, the start and end page, the end of the job, and the grid of
// display mode. A report sets the parameters, calls the steps in order and places its own lines:
//
//   print:   SetUpReportPrinter, (measure columns, set RequiredWidth and RightEdge), CheckReportWidth,
//            for each line AdvanceReportLine then PrintReportText, EndReport
//   display: SetUpReportGrid, AddReportGridRow for each row, EndReport
//
// AdvanceReportLine and PrintPageHeading return false once the run has ended (the end page was
// passed): the report must stop there. Make one frame per report routine call: its destructor ends a
// job that an error abandoned (what was sent stays sent) and every way out restores the mouse pointer.
//
// The printer keeps its state between reports: the frame changes only the font name (when FontName
// is given), the orientation (when LandscapeA4 is asked), the size, bold (on at the first heading,
// never off, unless HeadingSetsBold is false) and underline (on only around underlined heading texts).
class ReportPageLayout {
public:
    ReportPageLayout(PrinterDevice& printer, Dialogs& dialogs, Cursor& cursor, const QString& companyName,
                     const Clock& clock);
    ~ReportPageLayout();
    ReportPageLayout(const ReportPageLayout&) = delete;
    ReportPageLayout& operator=(const ReportPageLayout&) = delete;

    // For reports that can show their content in the form's grid.
    void SetDisplay(GridModel& grid, ReportDisplayControls* controls = nullptr);
    // For runs a person watches: each page laid out, and every so many grid rows, is reported, and a
    // run the person stops ends with ReportCancelled from the step that heard it.
    void SetProgress(Progress& progress) { progress_ = &progress; }

    // ---- Parameters, fixed by the report before its first line (twips unless said).
    QString FontName;            // "Courier New"; empty keeps the printer's current font
    bool LandscapeA4 = false;    // the edit run and the transaction reports
    int BodyFontSize = 10;       // points, the report form's font-size box as a whole number
    int LeftMargin = 0;
    int TopMargin = 400;
    int BottomReserve = 0;
    int ColumnGap = 60;
    int HeadingSpacing = 10;     // line 2 lies HeadingSpacing x 10 below the height of line 1
    int RequiredWidth = 0;       // what the columns need, without the left margin
    int RightEdge = 0;           // where the right-aligned heading texts end, before their offsets
    WidthWarningVariant WidthWarning = WidthWarningVariant::OkOnly;
    QString ReportCode;          // line 2 of the heading
    QString JobName;             // names the print job and its PDF file; the report code when empty
    ReportHeading Heading;
    // A heading of the report's own in place of the standard lines (the edit check prints only the
    // page number and the title). The frame still does the page bookkeeping around it.
    std::function<void(ReportPageLayout&)> CustomHeading;
    // A further condition for printing to start at the start page (the edit run's start batch).
    std::function<bool()> StartPageAlsoRequires;
    // False for a report that sets no bold: its headings leave the printer's bold as it is.
    bool HeadingSetsBold = true;
    QString StartPage;           // the "Start Page" box as typed
    QString EndPage;             // the "End Page" box as typed
    // Display mode.
    QString DisplayCaption;
    QList<ReportGridColumn> GridColumns;
    int GridHeaderHeight = 0;    // 0 leaves the grid's own height

    // ---- Steps.
    void SetUpReportPrinter();
    [[nodiscard]] bool CheckReportWidth();
    void SetUpReportGrid();
    // A page heading when one is due, then LineY moves down `steps` line steps.
    [[nodiscard]] bool AdvanceReportLine(int steps = 1);
    // LineY moves down first, then a page heading when one is due (a total or summary line, which
    // then stands where the heading leaves LineY).
    [[nodiscard]] bool AdvanceThenCheckPage(int steps = 1);
    bool PageHeadingDue() const;
    [[nodiscard]] bool PrintPageHeading();
    // The standard heading lines of ReportHeading; a CustomHeading may call it and add its own.
    void PrintStandardHeading();
    void PrintReportText(int x, int y, const QString& text);
    // Display mode: the next grid row, filled with the given cells from column 0.
    void AddReportGridRow(const QStringList& cells = {});
    // Display mode: the same, the cells given joined by tabs (no cell holds one), so a report filling
    // a large grid builds one text a row.
    void AddReportGridLine(const QString& tabSeparatedCells);
    // The same for texts the caller holds (a report's row of every line): no strings are built.
    void AddReportGridCells(std::span<const QStringView> cells);
    // Display mode: the next grid row stays empty and is not filled by the next AddReportGridRow.
    void SkipGridRow() { ++gridRow_; }

    // ---- Placing text on the current line. Only these calls move the line, so a report never
    // holds its own idea of where the page is.
    // Places a text at x on the current line, `drop` twips lower.
    void PlaceText(int x, const QString& text, int drop = 0) { PrintReportText(x, lineY_ + drop, text); }
    // The line moves down `steps` line steps without a page check (a line that must stay on its page).
    void MoveDown(int steps = 1) { lineY_ += steps * lineStep_; }
    // The line moves down by a distance of the report's own (captions measured at another size).
    void MoveDownBy(int twips) { lineY_ += twips; }
    // For a heading of the report's own: where the lines under it start.
    void PlaceLineAt(int y) { lineY_ = y; }
    // The next line opens a new page, at a break of the report's own.
    void StartNewPage() { forceNewPage_ = true; }
    // Pages are numbered from 1 again, starting with the next line.
    void NumberPagesAfresh()
    {
        pageNo_ = 0;
        pageStarted_ = false;
    }

    // ---- One line of a report whose printed line and grid row carry the same cells. On paper the
    // line first moves down as `feed` says, then each cell is placed at its x (a cell at GridOnly
    // goes to the grid alone); in the grid the cells fill the next row from column 0 and `x` is not
    // read. False once the run has ended: the report must stop there.
    enum class LineFeed {
        HeadingFirst,  // AdvanceReportLine: a page heading when due, then down
        HeadingAfter,  // AdvanceThenCheckPage: down, then a page heading when due
        SamePage,      // MoveDown: the line stays on the page of the one before
    };
    static constexpr int GridOnly = INT_MIN;
    [[nodiscard]] bool OutputLine(const QList<int>& x, const QStringList& cells,
                                  LineFeed feed = LineFeed::HeadingFirst, int steps = 1);

    // ---- One piece of a report whose printed form and grid form differ in shape: the report gives
    // both and the kit writes the one its output takes. On paper the line first moves as `feed` says,
    // then `paper()` places its texts; in the grid `grid()` adds its rows. False once the run has
    // ended. Either form may be empty (a banner only printed, a blank row only in the grid).
    template <class Paper, class Grid>
    [[nodiscard]] bool OutputPiece(LineFeed feed, Paper&& paper, Grid&& grid, int steps = 1)
    {
        if (outputMode_ == ReportOutputMode::Display) {
            grid();
            return true;
        }
        if (!advance(feed, steps))
            return false;
        paper();
        return true;
    }
    // The same for a printed form that moves and checks the page itself: `paper()` returns false
    // once the run has ended.
    template <class Paper, class Grid>
    [[nodiscard]] bool OutputPiece(Paper&& paper, Grid&& grid)
    {
        if (outputMode_ == ReportOutputMode::Display) {
            grid();
            return true;
        }
        return paper();
    }
    // A page heading when one is due on paper (the grid has none); false once the run has ended.
    [[nodiscard]] bool HeadingWhenDue();
    // A block that must not begin low on a page starts on a page of its own when `ownPage`, on the
    // first page, or when the line is three quarters down the page; otherwise two lines lower.
    // Nothing in the grid.
    [[nodiscard]] bool StartBlock(bool ownPage);
    void EndReport();
    void CloseReportDisplay();

    // ---- Measures and placements, in whole twips at the printer's current font. The measures are
    // the device's own: the Qt printer keeps each text's width per font, so asking again is cheap.
    int TextWidth(const QString& text) const { return printer_.textWidth(text); }
    int TextHeight(const QString& text) const { return printer_.textHeight(text); }
    int RunWidth(QChar character, int count) const { return TextWidth(QString(count, character)); }
    // Base x of each column: the first at LeftMargin, each next one past the previous width and a gap.
    QList<int> ColumnBaseX(const QList<int>& widths) const;
    // (page width - width of `measured`) / 2 + LeftMargin + offset, halves to the even twip.
    int CentredX(const QString& measured, int offset = -1000) const;
    void SetUnderline(bool on) { printer_.setFontUnderline(on); }

    // ---- The state of the run, read only: it is cleared when a run starts and moved by the calls above.
    int LineY() const { return lineY_; }
    int LineStep() const { return lineStep_; }     // TextHeight of "MTH201" at the size of the last advance
    int PageBottom() const { return pageBottom_; } // page height - BottomReserve, set by SetUpReportPrinter
    int PageNo() const { return pageNo_; }
    bool PrintingStarted() const { return printingStarted_; }
    bool NewPageAsked() const { return forceNewPage_; }
    int GridRow() const { return gridRow_; }
    ReportOutputMode OutputMode() const { return outputMode_; }
    bool RunEnded() const { return runEnded_; }
    // Where the printed output went (a PDF path or the printer's name); empty when nothing was printed.
    QString ReportOutput() const { return output_; }
    // "Report saved as " and the file, after a run that wrote a PDF file; empty otherwise.
    QString SavedFileNote() const;

private:
    // Moves the line as `feed` says; false once the run has ended.
    bool advance(LineFeed feed, int steps);
    void startRun();
    void finishPrinting();
    void leaveRun();
    // Tells the progress how far the run has come; throws ReportCancelled once the person has stopped it.
    void reportProgress(const QString& done);
    void gridRowAdded();
    // x, or the first x one character clear of the centred text of the same heading line.
    int clearOf(int centredX, const QString& centred, int x) const;

    PrinterDevice& printer_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    const QString companyName_;  // heads every page, in capitals
    const Clock& clock_;
    int pageNo_ = 0;
    bool pageStarted_ = false;
    bool printingStarted_ = false;
    bool firstHeadingDone_ = false;
    bool forceNewPage_ = false;
    int lineY_ = 0;
    int lineStep_ = 0;
    int pageBottom_ = 0;
    int gridRow_ = 0;
    ReportOutputMode outputMode_ = ReportOutputMode::Print;
    GridModel* grid_ = nullptr;
    ReportDisplayControls* controls_ = nullptr;
    std::optional<BusyGuard> busy_;
    Progress* progress_ = nullptr;
    std::optional<ProgressGuard> watched_;
    int pagesLaidOut_ = 0;  // in the whole run, whatever restarts the page numbers
    bool printJobOpen_ = false;
    bool runEnded_ = false;
    QString output_;
};

} // namespace talvern
