/*
 * Lays out one report run, either on printer pages or as rows of a grid. SetUp picks the path: a
 * print run sets the printer font, measures the columns and checks the width before the report
 * reads its data; a display run reads first and then builds a hidden grid. The report then emits
 * lines through the output, advance and heading calls, which head a page at the page foot and
 * return false once the run has ended. EndReport or EndAfterError closes the run. startRun resets
 * the shared line position, page counters, flags and busy/progress guards for each run.
 */
#include "ReportPageLayout.h"
#include "ChosenOutput.h"
#include "ReportDisplayControls.h"
#include "core/NumericText.h"
#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

namespace talvern {

namespace {
// The line step is this sample's height at the current font size, re-measured on each advance
// because the heading changes the size.
const QString LineStepSample = QStringLiteral("MTH201");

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

ReportPageLayout::ReportPageLayout(PrinterDevice& printer, Dialogs& dialogs, Cursor& cursor,
                                   const QString& companyName, const Clock& clock)
    : printer_(printer), dialogs_(dialogs), cursor_(cursor), companyName_(companyName), clock_(clock)
{
}

// A run left by an exception, such as a cancel, still has its document ended; any error from
// ending it is swallowed so the destructor does not throw.
ReportPageLayout::~ReportPageLayout()
{
    if (!printJobOpen_)
        return;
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

// Fresh guards and zeroed counters let the same layout run again. A progress watch exists only
// when progress_ is set; it is named by JobName, or else by the report code and title.
void ReportPageLayout::startRun()
{
    busy_.reset();
    busy_.emplace(cursor_);
    watched_.reset();
    if (progress_)
        watched_.emplace(*progress_, JobName.isEmpty() ? (ReportCode + QLatin1Char(' ') + Heading.Title).trimmed()
                                                       : JobName);
    pagesLaidOut_ = 0;
    linesOnPage_ = 0;
    characterCell_ = 0;
    pageNo_ = 0;
    pageStarted_ = false;
    printingStarted_ = false;
    firstHeadingDone_ = false;
    forceNewPage_ = false;
    lineY_ = 0;
    gridRow_ = 0;
    runEnded_ = false;
    output_.clear();
}

// After this, the advance and heading calls return false and PrintReportText prints nothing.
void ReportPageLayout::leaveRun()
{
    runEnded_ = true;
    watched_.reset();
    busy_.reset();
}

void ReportPageLayout::reportProgress(const QString& done)
{
    // Cancel in the progress box ends the run by throwing ReportCancelled out of the report.
    if (watched_ && !progress_->advance(done))
        throw ReportCancelled();
}

void ReportPageLayout::gridRowAdded()
{
    // Often enough to answer Cancel at once, rarely enough to cost nothing on a million rows.
    constexpr int rowsBetweenReports = 4096;
    // gridRow_ is at least 1 here, so progress is reported at rows 4096, 8192 and so on.
    if (gridRow_ % rowsBetweenReports == 0)
        reportProgress(QStringLiteral("%1 rows shown").arg(gridRow_));
}

void ReportPageLayout::finishPrinting()
{
    // Cleared before ending, so the destructor does not end the document again if endDocument
    // throws; the output is kept for SavedFileNote.
    printJobOpen_ = false;
    printer_.endDocument();
    output_ = printer_.lastOutput();
    leaveRun();
}

void ReportPageLayout::SetUpReportPrinter()
{
    if (controls_)
        controls_->showPrintControls();
    startRun();
    outputMode_ = ReportOutputMode::Print;
    printJobOpen_ = true;
    printer_.setJobName(JobName.isEmpty() ? ReportCode : JobName);
    if (!FontName.isEmpty())
        printer_.setFontName(FontName);
    if (LandscapeA4)
        printer_.setOrientation(PageOrientation::Landscape);
    printer_.setFontSize(BodyFontSize);
    // Font, orientation and size are set before anything is measured, since the line step and
    // column widths are taken at the printer's font.
    lineStep_ = TextHeight(LineStepSample);
    // With a fixed count of lines per page the foot is never reached, so only KeepLinesPerPage
    // starts new pages.
    pageBottom_ = LinesPerPage > 0 ? INT_MAX : printer_.pageHeight() - BottomReserve;
    if (!Columns.isEmpty())
        measureColumns();
}

void ReportPageLayout::measureColumns()
{
    columnX_ = ColumnsX(Columns);
    columnWidth_.clear();
    columnTextX_.clear();
    RequiredWidth = 0;
    // Only columns after the first add to RightEdge. Example: widths 1000, 800 and 600 give
    // LeftMargin + RightEdgeAllowance + 1400, while RequiredWidth adds all three widths and their
    // gaps.
    RightEdge = LeftMargin + RightEdgeAllowance;
    for (qsizetype c = 0; c < Columns.size(); ++c) {
        const int width = ColumnWidth(Columns[c]);
        columnWidth_.append(width);
        columnTextX_.append(columnX_[c] + Columns[c].Indent);
        RequiredWidth += width + Columns[c].Gap;
        if (c > 0)
            RightEdge += width;
    }
}

QList<int> ReportPageLayout::ColumnsX(const QList<ReportColumn>& columns) const
{
    QList<int> x;
    int at = LeftMargin;
    for (const ReportColumn& column : columns) {
        x.append(at);
        // Example: LeftMargin 500 with widths 1000 and 800 and gaps of 200 gives x positions 500
        // and 1700.
        at += ColumnWidth(column) + column.Gap;
    }
    return x;
}

int ReportPageLayout::ColumnWidth(const ReportColumn& column) const
{
    if (!column.Sample.isEmpty())
        return TextWidth(column.Sample);
    return column.Chars > 0 ? RunWidth(QLatin1Char('X'), column.Chars) : 0;
}

QList<ReportGridColumn> ReportPageLayout::gridColumnsOf(const QList<ReportColumn>& columns) const
{
    QList<ReportGridColumn> grid;
    for (const ReportColumn& column : columns) {
        const QStringList headers = GridCaptionCells(column);
        const QList<int> chars = GridCellChars(column);
        // Each grid cell of a column becomes its own grid column; value(c) gives 0 where
        // GridWidths is shorter, which keeps the grid's own width.
        for (int c = 0; c < column.gridCells(); ++c)
            grid.append({headers[c], column.GridWidths.value(c), chars[c], column.CaptionAlignment});
    }
    return grid;
}

bool ReportPageLayout::SetUp(ReportOutputMode mode) { return SetUp(mode, [] {}); }

bool ReportPageLayout::SetUp(ReportOutputMode mode, const std::function<void()>& readFirst)
{
    // The width is checked before readFirst, so a refused width reads no data; false comes only
    // from that refusal.
    if (mode == ReportOutputMode::Print) {
        SetUpReportPrinter();
        if (!CheckReportWidth())
            return false;
        readFirst();
        return true;
    }
    readFirst();
    SetUpReportGrid();
    return true;
}

void ReportPageLayout::EndAfterError()
{
    if (outputMode_ == ReportOutputMode::Display) {
        EndReport();
        return;
    }
    // The document is ended without reading its output, and any error from ending it gives way to
    // the run's own error.
    if (printJobOpen_) {
        printJobOpen_ = false;
        try {
            printer_.endDocument();
        } catch (...) {
            // The run's own error is the one to report.
        }
    }
    leaveRun();
}

int ReportPageLayout::CharacterColumnX(int column) const
{
    if (characterCell_ == 0) {
        static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The mean width of the 52 letters, at least 1, is cached until the next startRun.
        // Example: letters 5200 wide give a cell of 100, so column 11 starts at 1000. Column 1
        // starts at 0, and no LeftMargin is added.
        characterCell_ = std::max(1, TextWidth(letters) / static_cast<int>(letters.size()));
    }
    return (column - 1) * characterCell_;
}

void ReportPageLayout::showGridCaptions()
{
    gridCaptionsDue_ = false;
    for (int c = 0; c < GridColumns.size(); ++c)
        grid_->setTextMatrix(0, c, GridColumns[c].Header);
}

bool ReportPageLayout::CheckReportWidth()
{
    if (RequiredWidth <= printer_.pageWidth())
        return true;
    const QString text = widthWarningText(WidthWarning);
    bool goOn = false;
    // With OkOnly the box offers only Ok and goOn stays false, so the run is abandoned after the
    // message.
    if (WidthWarning == WidthWarningVariant::OkOnly)
        dialogs_.ask(Message{text, QString(), MessageButtons::Ok, MessageIcon::None});
    else
        goOn = dialogs_.ask(Message{text, QStringLiteral("Printer Width Message"), MessageButtons::YesNo,
                                    MessageIcon::Information})
               == MessageAnswer::Yes;
    if (!goOn) {
        printJobOpen_ = false;  // nothing was opened or printed
        leaveRun();
    }
    return goOn;
}

void ReportPageLayout::SetUpReportGrid()
{
    Q_ASSERT(grid_);
    startRun();
    outputMode_ = ReportOutputMode::Display;
    // A display run applies the printer's font name and orientation as a print run would, but not
    // its body size.
    if (PrinterFontInDisplay) {
        if (!FontName.isEmpty())
            printer_.setFontName(FontName);
        if (LandscapeA4)
            printer_.setOrientation(PageOrientation::Landscape);
    }
    if (controls_)
        controls_->showReportDisplay(DisplayCaption);
    grid_->setVisible(false);
    grid_->clear();
    grid_->setFixedRows(1);
    if (!Columns.isEmpty())
        GridColumns = gridColumnsOf(Columns);
    grid_->setCols(static_cast<int>(GridColumns.size()));
    // Row 0 is the fixed header, and row 1 is the first data row, filled in place by
    // AddReportGridRow.
    grid_->setRows(2);
    if (GridHeaderHeight > 0)
        grid_->setRowHeight(0, GridHeaderHeight);
    for (int c = 0; c < GridColumns.size(); ++c) {
        grid_->setColAlignmentFixed(c, GridColumns[c].Alignment);
        if (GridColumns[c].Width > 0)
            grid_->setColWidth(c, GridColumns[c].Width);
        grid_->setColChars(c, GridColumns[c].Chars);
    }
    gridCaptionsDue_ = true;
    if (!GridCaptionsWithFirstRow)
        showGridCaptions();
    gridRow_ = 0;
}

// A heading is due past the page foot, before the first page, or when KeepLinesPerPage forced one.
bool ReportPageLayout::PageHeadingDue() const { return lineY_ >= pageBottom_ || !pageStarted_ || forceNewPage_; }

bool ReportPageLayout::AdvanceReportLine(int steps)
{
    if (runEnded_)
        return false;
    if (PageHeadingDue() && !PrintPageHeading())
        return false;
    lineStep_ = TextHeight(LineStepSample);
    lineY_ += steps * lineStep_;
    ++linesOnPage_;
    return true;
}

bool ReportPageLayout::AdvanceThenCheckPage(int steps)
{
    if (runEnded_)
        return false;
    lineStep_ = TextHeight(LineStepSample);
    lineY_ += steps * lineStep_;
    // The move comes first. If it reaches the foot, the heading resets the line position and the
    // move is not repeated below it.
    return !PageHeadingDue() || PrintPageHeading();
}

bool ReportPageLayout::PrintPageHeading()
{
    if (runEnded_)
        return false;
    lineY_ = TopMargin;
    linesOnPage_ = 0;
    pageStarted_ = true;
    if (HeadingSetsBold)
        printer_.setFontBold(true);
    // pageNo_ counts every page laid out, printed or not, so the numbering stays right when
    // printing starts at a later page.
    ++pageNo_;
    ++pagesLaidOut_;
    reportProgress(pagesLaidOut_ == 1 ? QStringLiteral("1 page laid out")
                                      : QStringLiteral("%1 pages laid out").arg(pagesLaidOut_));

    const std::optional<int> start = wholeNumberFromText(StartPage);
    // Example: with StartPage "3" and EndPage "4", pages 1 and 2 are laid out unprinted. Page 3
    // starts printing without a new sheet, and page 4 takes a new sheet. The heading of page 5
    // ends the document and returns false. A blank or non-numeric start prints from page 1.
    if (!start || (pageNo_ == *start && (!StartPageAlsoRequires || StartPageAlsoRequires())))
        printingStarted_ = true;
    const std::optional<int> end = wholeNumberFromText(EndPage);
    if (end && pageNo_ > *end) {
        finishPrinting();
        return false;
    }
    // Only a heading after one that was printed begins a sheet, so the first printed page is never
    // preceded by an empty one, whatever its number.
    if (printingStarted_ && firstHeadingDone_)
        printer_.newPage();

    printer_.setFontSize(BodyFontSize);
    if (CustomHeading)
        CustomHeading(*this);
    else
        PrintStandardHeading();
    SetUnderline(false);

    if (printingStarted_)
        firstHeadingDone_ = true;
    forceNewPage_ = false;
    return true;
}

void ReportPageLayout::PrintStandardHeading()
{
    const ReportHeading& h = Heading;
    const int line1 = TopMargin;
    SetUnderline(true);
    PrintReportText(LeftMargin, line1, h.CentreLabel);
    SetUnderline(false);
    const QString company = companyName_.toUpper();
    const int companyX = CentredX(company);
    PrintReportText(companyX, line1, company);
    const QString pageText = h.PageText ? h.PageText(pageNo_) : QStringLiteral("Page ") + QString::number(pageNo_);
    PrintReportText(clearOf(companyX, company, RightEdge - TextWidth(pageText) + h.PageTextOffset), line1, pageText);

    const int line2 = TopMargin + TextHeight(company) + HeadingSpacing * 10;
    lineY_ = line2;
    const QString date = h.DateText.trimmed().isEmpty() ? clock_.today().toString(QStringLiteral("dd/MM/yyyy"))
                                                        : h.DateText;
    PrintReportText(LeftMargin, line2, date);
    const QString systemWords = h.SystemLineCentredOn.isEmpty() ? h.SystemLine : h.SystemLineCentredOn;
    const int systemX = CentredX(systemWords);
    PrintReportText(systemX, line2, h.SystemLine);
    PrintReportText(clearOf(systemX, h.SystemLine, RightEdge - TextWidth(ReportCode) + h.ReportCodeOffset), line2,
                    ReportCode);

    printer_.setFontSize(BodyFontSize + h.TitleSizeStep);
    SetUnderline(true);
    lineY_ = line2 + 2 * TextHeight(systemWords.toUpper());
    const QString titleWords = h.TitleCentredOn.isEmpty() ? h.Title : h.TitleCentredOn;
    PrintReportText(CentredX(titleWords, h.TitleCentreOffset), lineY_, h.Title);

    printer_.setFontSize(BodyFontSize);
    SetUnderline(h.CaptionsUnderlined);
    if (h.Captions)
        h.Captions(*this);
    SetUnderline(false);
}

QString ReportPageLayout::SavedFileNote() const
{
    // The note is empty for a display run, since startRun clears output_, and for any output that
    // is not a .pdf file.
    if (!output_.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return {};
    return QStringLiteral("Report saved as ") + QDir::toNativeSeparators(output_);
}

// Example: a company name at 4000 that is 3000 wide, with "X" 100 wide, moves a right-aligned text
// meant for 6500 to 7100.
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
    // Nothing is printed before the start page or after the run has ended.
    if (printingStarted_ && !runEnded_)
        printer_.print(text);
}

void ReportPageLayout::AddReportGridRow(const QStringList& cells)
{
    Q_ASSERT(grid_);
    if (gridCaptionsDue_)
        showGridCaptions();
    ++gridRow_;
    // Data row 1 was made by SetUpReportGrid. For a later row, when the grid ends just before row
    // gridRow_, the row is appended already filled; otherwise an empty item is added and row
    // gridRow_ is filled cell by cell.
    if (gridRow_ > 1) {
        if (grid_->rows() == gridRow_) {
            // The row added at the end is the one to fill: add it filled.
            grid_->addRow(cells);
            grid_->setRow(gridRow_);
            gridRowAdded();
            return;
        }
        grid_->addItem(QString());
    }
    grid_->setRow(gridRow_);
    for (int c = 0; c < cells.size(); ++c)
        grid_->setTextMatrix(gridRow_, c, cells[c]);
    gridRowAdded();
}

void ReportPageLayout::AddReportGridLine(const QString& tabSeparatedCells)
{
    Q_ASSERT(grid_);
    if (gridCaptionsDue_)
        showGridCaptions();
    // The tabbed line becomes the new last row directly when the grid ends at row gridRow_. The
    // first data row, made in advance, goes through AddReportGridRow instead.
    if (gridRow_ > 0 && grid_->rows() == gridRow_ + 1) {
        ++gridRow_;
        grid_->addItem(tabSeparatedCells);
        grid_->setRow(gridRow_);
        gridRowAdded();
        return;
    }
    AddReportGridRow(tabSeparatedCells.split(QLatin1Char('\t')));
}

void ReportPageLayout::AddReportGridCells(std::span<const QStringView> cells)
{
    Q_ASSERT(grid_);
    if (gridCaptionsDue_)
        showGridCaptions();
    // The row added at the end is the one to fill: add it filled.
    if (gridRow_ >= 1 && grid_->rows() == gridRow_ + 1) {
        ++gridRow_;
        grid_->appendRow(cells);
        grid_->setRow(gridRow_);
        gridRowAdded();
        return;
    }
    QStringList texts;
    for (QStringView cell : cells)
        texts.append(cell.toString());
    AddReportGridRow(texts);
}

bool ReportPageLayout::OutputLine(const QList<int>& x, const QStringList& cells, LineFeed feed, int steps)
{
    if (outputMode_ == ReportOutputMode::Display) {
        AddReportGridRow(cells);
        return true;
    }
    // Print needs one x per cell; an x of GridOnly marks a cell that is shown only in the grid.
    Q_ASSERT(x.size() == cells.size());
    if (!advance(feed, steps))
        return false;
    for (qsizetype c = 0; c < cells.size(); ++c)
        if (x[c] != GridOnly)
            PlaceText(x[c], cells[c]);
    return true;
}

bool ReportPageLayout::OutputColumns(std::span<const QStringView> cells, LineFeed feed, int steps,
                                     EmptyCells emptyCells)
{
    if (outputMode_ == ReportOutputMode::Display) {
        // A row of a few columns, each of a few cells: held in place, no list built per row.
        constexpr std::size_t Room = 16;
        QStringView gridCells[Room];
        std::size_t count = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            static const QList<int> noBreaks;
            // Cells past the declared columns have no breaks and give one grid cell each. Example:
            // columns breaking at {4} and nowhere, with two cells, give three grid cells.
            const QList<int>& breaks = qsizetype(c) < Columns.size() ? Columns.at(qsizetype(c)).GridBreaks : noBreaks;
            const std::size_t pieces = std::size_t(breaks.size()) + 1;
            if (count + pieces > Room)
                throw std::logic_error("A grid row of more than 16 cells");
            SplitAtGridBreaks(cells[c], breaks, std::span(gridCells + count, pieces));
            count += pieces;
        }
        AddReportGridCells(std::span<const QStringView>(gridCells, count));
        return true;
    }
    Q_ASSERT(qsizetype(cells.size()) <= columnX_.size());
    if (!advance(feed, steps))
        return false;
    // An empty cell is skipped unless EmptyCells::Placed is given.
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (emptyCells == EmptyCells::Placed || !cells[c].isEmpty())
            PlaceText(ColumnTextX(int(c)), cells[c].toString());
    return true;
}

bool ReportPageLayout::OutputColumns(const QStringList& cells, LineFeed feed, int steps, EmptyCells emptyCells)
{
    std::vector<QStringView> views(cells.begin(), cells.end());
    return OutputColumns(std::span<const QStringView>(views), feed, steps, emptyCells);
}

bool ReportPageLayout::advance(LineFeed feed, int steps)
{
    switch (feed) {
    case LineFeed::HeadingFirst:
        return AdvanceReportLine(steps);
    case LineFeed::HeadingAfter:
        return AdvanceThenCheckPage(steps);
    case LineFeed::SamePage:
        if (runEnded_)
            return false;
        MoveDown(steps);
        return true;
    }
    return false;
}

bool ReportPageLayout::HeadingWhenDue()
{
    if (outputMode_ == ReportOutputMode::Display)
        return true;
    return !PageHeadingDue() || PrintPageHeading();
}

bool ReportPageLayout::KeepLinesPerPage()
{
    if (outputMode_ == ReportOutputMode::Display)
        return true;
    // Example: with LinesPerPage 50, a call made once 51 lines are counted on the page forces a
    // heading.
    if (LinesPerPage > 0 && linesOnPage_ > LinesPerPage)
        forceNewPage_ = true;
    return !PageHeadingDue() || PrintPageHeading();
}

bool ReportPageLayout::HeadingPastPageFoot()
{
    if (outputMode_ == ReportOutputMode::Display)
        return true;
    // Unlike PageHeadingDue, this heads a page only when the line is strictly past the foot; it
    // ignores an unstarted page and a forced heading.
    return lineY_ <= pageBottom_ || PrintPageHeading();
}

bool ReportPageLayout::StartBlock(bool ownPage, bool headsEmptyRun)
{
    if (outputMode_ == ReportOutputMode::Display)
        return true;
    // Example: with pageBottom_ 16000, a block starting at 12000 or lower begins a new page. So
    // does the first block of an empty run when headsEmptyRun is set. Otherwise two lines of space
    // separate the block from the one before.
    if (ownPage || (headsEmptyRun && pageNo_ == 0) || lineY_ >= pageBottom_ * 3.0 / 4.0)
        return PrintPageHeading();
    MoveDown(2);
    return true;
}

void ReportPageLayout::EndReport()
{
    if (runEnded_)
        return;
    if (outputMode_ == ReportOutputMode::Print) {
        finishPrinting();
        return;
    }
    if (grid_)
        grid_->setVisible(true);
    leaveRun();
}

void ReportPageLayout::CloseReportDisplay()
{
    if (grid_)
        CloseChosenDisplay(outputMode_, *grid_, controls_);
}

bool ReportPageLayout::CloseReportDisplay(ReportOutputMode chosen)
{
    if (chosen != ReportOutputMode::Display)
        return false;
    CloseReportDisplay();
    return true;
}

// ColumnBaseX uses the given widths with one ColumnGap after each. Example: LeftMargin 500, widths
// 1000 and 800 and ColumnGap 100 give 500 and 1600.
QList<int> ReportPageLayout::ColumnBaseX(const QList<int>& widths) const
{
    QList<int> bases;
    int x = LeftMargin;
    for (int width : widths) {
        bases.append(x);
        x += width + ColumnGap;
    }
    return bases;
}

int ReportPageLayout::CentredX(const QString& measured, int offset) const
{
    const double half = (printer_.pageWidth() - TextWidth(measured)) / 2.0;
    // Example: page width 11000 and a text 3000 wide give 4000, plus LeftMargin and the offset. A
    // half is rounded to the nearest even under the default rounding mode, so 4000.5 becomes 4000.
    return static_cast<int>(std::nearbyint(half)) + LeftMargin + offset;
}

} // namespace talvern
