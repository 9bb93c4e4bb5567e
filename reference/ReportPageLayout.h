#pragma once
#include "ReportHeading.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/PrinterDevice.h"
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvern {

class ReportDisplayControls;

enum class ReportOutputMode { Print, Display };
enum class WidthWarningVariant { OkOnly, YesNo };

struct ReportGridColumn {
    QString Header;  // two header lines are joined by "\r\n"
    int Width = 0;   // twips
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
// never off) and underline (on only around underlined heading texts).
class ReportPageLayout {
public:
    ReportPageLayout(PrinterDevice& printer, Dialogs& dialogs, Cursor& cursor, const Kov1State& state,
                     const Clock& clock);
    ~ReportPageLayout();
    ReportPageLayout(const ReportPageLayout&) = delete;
    ReportPageLayout& operator=(const ReportPageLayout&) = delete;

    // For reports that can show their content in the form's grid.
    void SetDisplay(GridModel& grid, ReportDisplayControls* controls = nullptr);

    // ---- Parameters, fixed by the report before its first line (twips unless said).
    QString FontName;            // "Courier New"; empty keeps the printer's current font
    bool LandscapeA4 = false;    // the edit run and the transaction reports
    int BodyFontSize = 10;       // points, the report form's font-size box as a whole number
    int LeftMargin = 0;
    int TopMargin = 400;
    int BottomReserve = 0;
    int PageBottom = 0;          // page height - BottomReserve, set by SetUpReportPrinter
    int ColumnGap = 60;
    int HeadingSpacing = 10;     // line 2 lies HeadingSpacing x 10 below the height of line 1
    int LineStep = 0;            // TextHeight of "MTH201" at the current size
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
    QString StartPage;           // the "Start Page" box as typed
    QString EndPage;             // the "End Page" box as typed
    // Display mode.
    QString DisplayCaption;
    QList<ReportGridColumn> GridColumns;
    int GridHeaderHeight = 0;    // 0 leaves the grid's own height

    // ---- State of a run, cleared when the run starts. Reports may reset PageNo and PageStarted
    // together to number pages afresh, and set ForceNewPage to start a page at a break of their own.
    int PageNo = 0;
    bool PageStarted = false;
    bool PrintingStarted = false;
    bool FirstHeadingDone = false;
    bool ForceNewPage = false;
    int LineY = 0;
    int GridRow = 0;
    ReportOutputMode OutputMode = ReportOutputMode::Print;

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
    void SetFontSize(int points) { printer_.setFontSize(points); }
    void SetUnderline(bool on) { printer_.setFontUnderline(on); }

    bool RunEnded() const { return runEnded_; }
    // Where the printed output went (a PDF path or the printer's name); empty when nothing was printed.
    QString ReportOutput() const { return output_; }
    // "Report saved as " and the file, after a run that wrote a PDF file; empty otherwise.
    QString SavedFileNote() const;
    PrinterDevice& Printer() { return printer_; }
    GridModel* Grid() { return grid_; }

private:
    void startRun();
    void finishPrinting();
    void leaveRun();
    // x, or the first x one character clear of the centred text of the same heading line.
    int clearOf(int centredX, const QString& centred, int x) const;

    PrinterDevice& printer_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    const Kov1State& state_;
    const Clock& clock_;
    GridModel* grid_ = nullptr;
    ReportDisplayControls* controls_ = nullptr;
    std::optional<BusyGuard> busy_;
    bool printJobOpen_ = false;
    bool runEnded_ = false;
    QString output_;
};

} // namespace talvern
