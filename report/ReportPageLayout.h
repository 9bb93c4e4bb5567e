#pragma once
#include "ReportColumns.h"
#include "ReportHeading.h"
#include "TextMeasure.h"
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
    int Width = 0;   // twips; 0 keeps the grid's own
    int Chars = 0;   // characters of the grid's font, in place of Width; 0: Width
    GridModel::Alignment Alignment = GridModel::Alignment::Left;  // of the header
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
    // The font name and landscape become the printer's in display mode too (a report whose grid
    // texts are measured with the printer's font, or a run that leaves the printer set for the next).
    bool PrinterFontInDisplay = false;
    int BodyFontSize = 10;       // points, the report form's font-size box as a whole number
    int LeftMargin = 0;
    int TopMargin = 400;
    int BottomReserve = 0;
    int ColumnGap = 60;
    int HeadingSpacing = 10;     // line 2 lies HeadingSpacing x 10 below the height of line 1
    // The report's columns on the page, from the left margin on. Set up for print, the kit measures
    // them and derives RequiredWidth (every column and the gap after it) and RightEdge (the left
    // margin, every column but the first, and RightEdgeAllowance); set up for display, the grid's
    // header row and widths.
    QList<ReportColumn> Columns;
    int RightEdgeAllowance = 0;
    int RequiredWidth = 0;       // what the columns need, without the left margin
    int RightEdge = 0;           // where the right-aligned heading texts end, before their offsets
    // Pages break after this many lines counted since the heading (lines moved down to by
    // AdvanceReportLine), at KeepLinesPerPage, and never at the paper's foot; 0: at the paper's foot.
    int LinesPerPage = 0;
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
    bool GridCaptionsWithFirstRow = false;  // the header row stays empty until a row is shown

    // ---- Steps.
    // The one set-up of a run: the printer's, the columns measured and the page width checked (false
    // when the width question was answered No: nothing is printed), or the grid's.
    [[nodiscard]] bool SetUp(ReportOutputMode mode);
    // The same with what the run reads before its lines: on paper after the width question (a
    // declined run reads nothing), for the grid before the grid is cleared and shown (a run that
    // fails reading leaves the screen as it was).
    [[nodiscard]] bool SetUp(ReportOutputMode mode, const std::function<void()>& readFirst);
    // A run an error stopped: the grid shows what it received; a print job ends with what was sent.
    void EndAfterError();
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
    // The same for a line of the report's Columns, cell c in column c: on paper at the column's x and
    // indent, in the grid each column's text in its grid cells. An empty cell is placed on paper
    // unless `emptyCells` says Skipped.
    enum class EmptyCells { Placed, Skipped };
    [[nodiscard]] bool OutputColumns(std::span<const QStringView> cells, LineFeed feed = LineFeed::HeadingFirst,
                                     int steps = 1, EmptyCells emptyCells = EmptyCells::Placed);
    [[nodiscard]] bool OutputColumns(const QStringList& cells, LineFeed feed = LineFeed::HeadingFirst, int steps = 1,
                                     EmptyCells emptyCells = EmptyCells::Placed);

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
    // The same, a page first when more than LinesPerPage lines are on this one: a group that starts
    // here keeps its lines together on one page.
    [[nodiscard]] bool KeepLinesPerPage();
    // A block that must not begin low on a page starts on a page of its own when `ownPage`, when
    // nothing is on paper yet (unless `headsEmptyRun` is false: then it follows on as below), or
    // when the line is three quarters down the page; otherwise two lines lower. Nothing in the grid.
    [[nodiscard]] bool StartBlock(bool ownPage, bool headsEmptyRun = true);
    // A page heading once the line has passed the page's foot (a line standing on it stays); false
    // once the run has ended. Nothing in the grid.
    [[nodiscard]] bool HeadingPastPageFoot();
    void EndReport();
    void CloseReportDisplay();
    // A form's Close Display: closes the display only while the form's chosen mode is Display, and
    // says whether it did.
    [[nodiscard]] bool CloseReportDisplay(ReportOutputMode chosen);

    // ---- Measures and placements, in whole twips at the printer's current font. The measures are
    // the device's own: the Qt printer keeps each text's width per font, so asking again is cheap.
    int TextWidth(const QString& text) const { return printer_.textWidth(text); }
    int TextHeight(const QString& text) const { return printer_.textHeight(text); }
    int RunWidth(QChar character, int count) const { return TextWidth(QString(count, character)); }
    // The same measure for a word wrap the report keeps (its titles), so the report never holds the printer.
    TextMeasure Measure() const { return TextMeasure(printer_); }
    // Base x of each column: the first at LeftMargin, each next one past the previous width and a gap.
    QList<int> ColumnBaseX(const QList<int>& widths) const;
    // The report's Columns as the print set-up measured them: column c's x, its width, where its
    // texts start (x and indent).
    int ColumnX(int c) const { return columnX_.value(c); }
    int ColumnWidth(int c) const { return columnWidth_.value(c); }
    int ColumnTextX(int c) const { return columnTextX_.value(c); }
    // For a report laid out in character columns: the x of column `column` (counted from 1) when a
    // character is as wide as the printer font's average letter.
    int CharacterColumnX(int column) const;
    // A set of columns of the report's own beside its page columns (an account block), measured at
    // the printer's current font: the x of each column from the left margin on, and one column's width.
    QList<int> ColumnsX(const QList<ReportColumn>& columns) const;
    int ColumnWidth(const ReportColumn& column) const;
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
    void measureColumns();
    void showGridCaptions();
    QList<ReportGridColumn> gridColumnsOf(const QList<ReportColumn>& columns) const;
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
    int linesOnPage_ = 0;   // lines advanced to since the last heading
    QList<int> columnX_;
    QList<int> columnWidth_;
    QList<int> columnTextX_;
    mutable int characterCell_ = 0;  // measured at its first use in a run
    bool gridCaptionsDue_ = false;
    bool printJobOpen_ = false;
    bool runEnded_ = false;
    QString output_;
};

} // namespace talvern
