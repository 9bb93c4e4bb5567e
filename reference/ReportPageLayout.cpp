/*
 * Runs one report either to the printer or into a display grid. SetUpReportPrinter or
 * SetUpReportGrid starts a run: startRun clears the run state and holds a busy cursor until the
 * run ends. The report then calls AdvanceReportLine for each line, which prints a page heading
 * whenever PageHeadingDue is true, and places its text with PrintReportText, which sends text only
 * from the start page on. A run ends through EndReport, through PrintPageHeading passing the end
 * page, or through a refused width warning. After that the line and heading steps return false and
 * EndReport does nothing. The destructor closes a print job that was left open.
 */
#include "ReportPageLayout.h"
#include "NumericText.h"
#include "ReportDisplayControls.h"
#include <QDir>
#include <algorithm>
#include <cmath>

namespace talvern {

namespace {
// TextHeight of this sample gives LineStep, so line spacing follows the printer's current font
// size.
const QString LineStepSample = QStringLiteral("MTH201");

// Lines are joined with CR LF, and only the closing question differs between the two variants.
QString widthWarningText(WidthWarningVariant variant)
{
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("Report Witdth > Paper Width; your report may be truncated") + nl + nl
           + QStringLiteral("Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer orientation using:")
           + nl + QStringLiteral("  The Printer SetUp sub-menu of FILE main Menu") + nl + nl
           + (variant == WidthWarningVariant::OkOnly ? QStringLiteral("Proceed printing? ")
                                                     : QStringLiteral("Proceed printing any how? "));
}
} // namespace

ReportPageLayout::ReportPageLayout(PrinterDevice& printer, Dialogs& dialogs, Cursor& cursor, const Kov1State& state,
                                   const Clock& clock)
    : printer_(printer), dialogs_(dialogs), cursor_(cursor), state_(state), clock_(clock)
{
}

ReportPageLayout::~ReportPageLayout()
{
    // printJobOpen_ is true only from SetUpReportPrinter until finishPrinting or a refused width
    // check, so a run that ended normally closes nothing here.
    if (!printJobOpen_)
        return;
    // An exception leaving a destructor during stack unwinding would terminate the program, so
    // every exception from endDocument is swallowed.
    try {
        printer_.endDocument();
    } catch (...) {
        // The run is already being abandoned; its own error is the one to report.
    }
}

void ReportPageLayout::SetDisplay(GridModel& grid, ReportDisplayControls* controls)
{
    grid_ = &grid;
    controls_ = controls;
}

void ReportPageLayout::startRun()
{
    // The guard lives until leaveRun or destruction, so the pointer stays busy for the whole run.
    busy_.reset();
    busy_.emplace(cursor_);
    PageNo = 0;
    PageStarted = false;
    PrintingStarted = false;
    FirstHeadingDone = false;
    ForceNewPage = false;
    LineY = 0;
    GridRow = 0;
    runEnded_ = false;
    // Cleared so that ReportOutput and SavedFileNote give nothing for a run abandoned before its
    // job ends.
    output_.clear();
}

void ReportPageLayout::leaveRun()
{
    runEnded_ = true;
    busy_.reset();
}

void ReportPageLayout::finishPrinting()
{
    // Cleared before endDocument, so that if endDocument throws, the destructor does not end the
    // job a second time.
    printJobOpen_ = false;
    printer_.endDocument();
    // Read after endDocument, so the run records where this job's output went.
    output_ = printer_.lastOutput();
    leaveRun();
}

void ReportPageLayout::SetUpReportPrinter()
{
    // Must come first, because it clears runEnded_ and the page state that the headings and line
    // steps rely on.
    startRun();
    OutputMode = ReportOutputMode::Print;
    // Marked open before any printer call, so an exception during set-up still lets the destructor
    // end the job.
    printJobOpen_ = true;
    printer_.setJobName(JobName.isEmpty() ? ReportCode : JobName);
    if (!FontName.isEmpty())
        printer_.setFontName(FontName);
    if (LandscapeA4)
        printer_.setOrientation(PageOrientation::Landscape);
    printer_.setFontSize(BodyFontSize);
    // Both values are measured after the body size is set. For example, a page height of 16000
    // with a BottomReserve of 600 gives a PageBottom of 15400.
    LineStep = TextHeight(LineStepSample);
    PageBottom = printer_.pageHeight() - BottomReserve;
}

bool ReportPageLayout::CheckReportWidth()
{
    // A required width exactly equal to the page width passes without a question.
    if (RequiredWidth <= printer_.pageWidth())
        return true;
    const QString text = widthWarningText(WidthWarning);
    bool goOn = false;
    // With OkOnly the answer is ignored and goOn stays false, so the run stops; only Yes on the
    // YesNo box lets it go on.
    if (WidthWarning == WidthWarningVariant::OkOnly)
        dialogs_.ask(Message{text, QString(), MessageButtons::Ok, MessageIcon::None});
    else
        goOn = dialogs_.ask(Message{text, QStringLiteral("Printer Width Message"), MessageButtons::YesNo,
                                    MessageIcon::Information})
               == MessageAnswer::Yes;
    // Ending the run here makes AdvanceReportLine return false at once and EndReport do nothing.
    if (!goOn) {
        printJobOpen_ = false;  // nothing was opened or printed
        leaveRun();
    }
    return goOn;
}

void ReportPageLayout::SetUpReportGrid()
{
    // SetDisplay must have been called before this.
    Q_ASSERT(grid_);
    startRun();
    OutputMode = ReportOutputMode::Display;
    if (controls_)
        controls_->showReportDisplay(DisplayCaption);
    // The grid stays hidden while it is filled; EndReport shows it.
    grid_->setVisible(false);
    grid_->clear();
    // Row 0 is the fixed header row. Two rows leave one empty body row, which the first
    // AddReportGridRow fills.
    grid_->setFixedRows(1);
    grid_->setCols(static_cast<int>(GridColumns.size()));
    grid_->setRows(2);
    if (GridHeaderHeight > 0)
        grid_->setRowHeight(0, GridHeaderHeight);
    for (int c = 0; c < GridColumns.size(); ++c) {
        grid_->setColAlignmentFixed(c, GridModel::Alignment::Left);
        grid_->setColWidth(c, GridColumns[c].Width);
        grid_->setTextMatrix(0, c, GridColumns[c].Header);
    }
    GridRow = 0;
}

// A heading is due for the first line of a run (PageStarted false), once LineY reaches PageBottom,
// or after a report sets ForceNewPage.
bool ReportPageLayout::PageHeadingDue() const { return LineY >= PageBottom || !PageStarted || ForceNewPage; }

bool ReportPageLayout::AdvanceReportLine(int steps)
{
    // Once the run has ended, nothing more is laid out and the report must stop.
    if (runEnded_)
        return false;
    if (PageHeadingDue() && !PrintPageHeading())
        return false;
    // Re-measured on every call because the report may have changed the font size since the last
    // line. For example, a LineStep of 240 with steps 2 moves LineY from 1000 to 1480.
    LineStep = TextHeight(LineStepSample);
    LineY += steps * LineStep;
    return true;
}

bool ReportPageLayout::AdvanceThenCheckPage(int steps)
{
    if (runEnded_)
        return false;
    LineStep = TextHeight(LineStepSample);
    LineY += steps * LineStep;
    // The heading comes after the move here, so the line placed next stands where the heading left
    // LineY on the new page.
    return !PageHeadingDue() || PrintPageHeading();
}

bool ReportPageLayout::PrintPageHeading()
{
    if (runEnded_)
        return false;
    // LineY starts at TopMargin; the heading lines then move it further down.
    LineY = TopMargin;
    PageStarted = true;
    printer_.setFontBold(true);
    // PageNo counts every heading, including the pages before the start page, which print nothing.
    ++PageNo;

    // With no number, printing starts at the first heading. For example, with Start Page 3,
    // headings 1 and 2 print nothing and heading 3 sets PrintingStarted, which then stays set.
    const std::optional<int> start = wholeNumberFromText(StartPage);
    if (!start || (PageNo == *start && (!StartPageAlsoRequires || StartPageAlsoRequires())))
        PrintingStarted = true;
    const std::optional<int> end = wholeNumberFromText(EndPage);
    // For example, with End Page 5, the heading of page 6 ends the job and returns false, so page
    // 6 is never begun.
    if (end && PageNo > *end) {
        finishPrinting();
        return false;
    }
    // Only a heading after one that was printed begins a sheet, so the first printed page is never
    // preceded by an empty one, whatever its number.
    if (PrintingStarted && FirstHeadingDone)
        printer_.newPage();

    // Reset because the previous page may have ended at another size.
    printer_.setFontSize(BodyFontSize);
    if (CustomHeading)
        CustomHeading(*this);
    else
        PrintStandardHeading();
    SetUnderline(false);

    // Set only once printing has started, so headings before the start page do not count as
    // printed.
    if (PrintingStarted)
        FirstHeadingDone = true;
    // A forced break is used up by this heading.
    ForceNewPage = false;
    return true;
}

void ReportPageLayout::PrintStandardHeading()
{
    const ReportHeading& h = Heading;
    const int line1 = TopMargin;
    SetUnderline(true);
    PrintReportText(LeftMargin, line1, h.CentreLabel);
    SetUnderline(false);
    const QString company = state_.ReportCompanyName.toUpper();
    const int companyX = CentredX(company);
    PrintReportText(companyX, line1, company);
    const QString pageText = h.PageText ? h.PageText(PageNo) : QStringLiteral("Page ") + QString::number(PageNo);
    // For example, with RightEdge 11000, a page text 900 wide and offset 0, x is 10100, unless
    // clearOf moves it past the company name.
    PrintReportText(clearOf(companyX, company, RightEdge - TextWidth(pageText) + h.PageTextOffset), line1, pageText);

    const int line2 = TopMargin + TextHeight(company) + HeadingSpacing * 10;
    LineY = line2;
    // A blank DateText prints today's date from clock_.
    const QString date = h.DateText.trimmed().isEmpty() ? clock_.today().toString(QStringLiteral("dd/MM/yyyy"))
                                                        : h.DateText;
    PrintReportText(LeftMargin, line2, date);
    // The centre can be measured on other words than the ones printed, so the printed line starts
    // where those words would be centred.
    const QString systemWords = h.SystemLineCentredOn.isEmpty() ? h.SystemLine : h.SystemLineCentredOn;
    const int systemX = CentredX(systemWords);
    PrintReportText(systemX, line2, h.SystemLine);
    PrintReportText(clearOf(systemX, h.SystemLine, RightEdge - TextWidth(ReportCode) + h.ReportCodeOffset), line2,
                    ReportCode);

    printer_.setFontSize(BodyFontSize + h.TitleSizeStep);
    SetUnderline(true);
    LineY = line2 + 2 * TextHeight(systemWords.toUpper());
    const QString titleWords = h.TitleCentredOn.isEmpty() ? h.Title : h.TitleCentredOn;
    PrintReportText(CentredX(titleWords, h.TitleCentreOffset), LineY, h.Title);

    printer_.setFontSize(BodyFontSize);
    SetUnderline(h.CaptionsUnderlined);
    // Captions print at the body size with the heading's underline setting, and underline is
    // switched off after them.
    if (h.Captions)
        h.Captions(*this);
    SetUnderline(false);
}

QString ReportPageLayout::SavedFileNote() const
{
    // Only an output ending in .pdf, in any case, gives a note; a printer name gives an empty one.
    if (!output_.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return {};
    return QStringLiteral("Report saved as ") + QDir::toNativeSeparators(output_);
}

int ReportPageLayout::clearOf(int centredX, const QString& centred, int x) const
{
    // Narrow columns put RightEdge inside the centred text: the right-aligned text then starts one
    // character past it instead of overprinting it.
    return std::max(x, centredX + TextWidth(centred) + TextWidth(QStringLiteral("X")));
}

void ReportPageLayout::PrintReportText(int x, int y, const QString& text)
{
    // The position is set even for a page before the start page, as the printer's position would be.
    printer_.setCurrentX(x);
    printer_.setCurrentY(y);
    // Before the start page, and after the run has ended, only the position moves.
    if (PrintingStarted && !runEnded_)
        printer_.print(text);
}

void ReportPageLayout::AddReportGridRow(const QStringList& cells)
{
    Q_ASSERT(grid_);
    // The first row fills the empty body row that SetUpReportGrid left; later rows are added.
    ++GridRow;
    if (GridRow > 1) {
        // rows() equal to GridRow means row GridRow does not exist yet, so it is appended with its
        // cells. Otherwise an empty item is added and the cells are written below.
        if (grid_->rows() == GridRow) {
            // The row added at the end is the one to fill: add it filled.
            grid_->addRow(cells);
            grid_->setRow(GridRow);
            return;
        }
        grid_->addItem(QString());
    }
    grid_->setRow(GridRow);
    // Only as many columns as there are cells are written.
    for (int c = 0; c < cells.size(); ++c)
        grid_->setTextMatrix(GridRow, c, cells[c]);
}

void ReportPageLayout::EndReport()
{
    // A second call, or a call after the run has ended, does nothing.
    if (runEnded_)
        return;
    if (OutputMode == ReportOutputMode::Print) {
        finishPrinting();
        return;
    }
    if (grid_)
        grid_->setVisible(true);
    leaveRun();
}

void ReportPageLayout::CloseReportDisplay()
{
    if (OutputMode != ReportOutputMode::Display || !grid_)
        return;
    grid_->setVisible(false);
    if (controls_)
        controls_->closeReportDisplay();
}

QList<int> ReportPageLayout::ColumnBaseX(const QList<int>& widths) const
{
    QList<int> bases;
    // For example, with LeftMargin 0, widths {1000, 2000} and ColumnGap 60, the bases are 0 and
    // 1060.
    int x = LeftMargin;
    for (int width : widths) {
        bases.append(x);
        x += width + ColumnGap;
    }
    return bases;
}

int ReportPageLayout::CentredX(const QString& measured, int offset) const
{
    // For example, a page width of 11000 and a text width of 3001 give a half of 3999.5, which
    // rounds to 4000. With LeftMargin 0 and the default offset of -1000, x is 3000.
    const double half = (printer_.pageWidth() - TextWidth(measured)) / 2.0;
    return static_cast<int>(std::nearbyint(half)) + LeftMargin + offset;
}

} // namespace talvern
