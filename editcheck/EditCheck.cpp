#include "EditCheck.h"
#include "EditCheckLines.h"

namespace talvern {

namespace {
constexpr int LeftMargin = 500;
constexpr int BottomReserve = 2400;
// The heading's right edge lies this far past the vouchers and amount columns.
constexpr int RightEdgeAllowance = 500;

const QString BatchCaption = QStringLiteral("Batch No");
const QString VouchersCaption = QStringLiteral("No in Batch");
const QString AmountCaption = QStringLiteral("Total Amount");

// The captions start this far into their columns; the batch and total lines as each column says.
constexpr int CaptionIndent = 60;

QList<ReportColumn> checkColumns()
{
    return {ReportColumn{.Chars = 10, .Gap = 60, .Indent = 100, .Caption = {BatchCaption}, .GridWidths = {1500}},
            ReportColumn{.Chars = 16, .Gap = 60, .Indent = 200, .Caption = {VouchersCaption}, .GridWidths = {2000}},
            ReportColumn{.Chars = 21, .Gap = 0, .Indent = 60, .Caption = {AmountCaption}, .GridWidths = {3000}}};
}
} // namespace

EditCheck::EditCheck(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                     const Clock& clock, GridModel& grid, CheckFormControls& controls)
    : state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), grid_(grid), controls_(controls),
      clock_(clock)
{
}

EditCheck::~EditCheck() = default;

QString EditCheck::MonthLabel() const { return state_.Period.monthAndYear(state_.MonthNames).toUpper(); }

QString EditCheck::CheckTitle() const
{
    return QStringLiteral("Edit Check (%1)").arg(state_.Period.monthAndYear(state_.MonthNames));
}

QString EditCheck::ClosedDisplayCaption() const
{
    return QStringLiteral("Edit Check Form (%1)").arg(state_.Period.monthAndYear(state_.MonthNames));
}

void EditCheck::configure(ReportPageLayout& layout) const
{
    layout.SetDisplay(grid_, &controls_);
    layout.FontName.clear();  // the printer's current font, at 10 points
    layout.BodyFontSize = 10;
    layout.LeftMargin = LeftMargin;
    layout.BottomReserve = BottomReserve;
    layout.WidthWarning = WidthWarningVariant::YesNo;
    layout.ReportCode = QStringLiteral("EditCheck");  // names the print job only
    layout.DisplayCaption = CheckTitle();
    layout.Columns = checkColumns();
    layout.RightEdgeAllowance = RightEdgeAllowance;
}

bool EditCheck::RunEditCheck(ReportOutputMode mode)
{
    BusyGuard busy(cursor_);
    LastRunPages.reset();
    // A run that fails is dropped here, which ends its printer job; the last good run stays for "&Close Display".
    auto layout = std::make_unique<ReportPageLayout>(printer_, dialogs_, cursor_, state_.ReportCompanyName, clock_);
    configure(*layout);
    setHeading(*layout);
    BatchCounts counts;
    const bool goOn = layout->SetUp(mode, [&] {
        controls_.setCaption(CheckTitle());
        counts = CountLoadedBatches(state_.DataDbPath, state_.Period);
    });
    if (!goOn)
        return false;
    outputCounts(*layout, counts);
    layout->EndReport();
    LastRunPages = layout->PageNo();
    run_ = std::move(layout);
    return true;
}

void EditCheck::setHeading(ReportPageLayout& layout) const
{
    const QString title = CheckTitle();
    const QString company = state_.ReportCompanyName.toUpper();
    layout.CustomHeading = [title, company](ReportPageLayout& l) {
        l.SetUnderline(false);  // whatever the printer was left with
        const QString pageText = QStringLiteral("Page ") + QString::number(l.PageNo());
        l.PrintReportText(l.RightEdge - l.TextWidth(pageText), l.TopMargin, pageText);
        // The second heading line is left empty; only its height is kept.
        int y = l.TopMargin + l.TextHeight(company) + l.HeadingSpacing * 10;
        y += 2 * l.LineStep();
        l.SetUnderline(true);
        l.PrintReportText(l.CentredX(title), y, title);
        l.SetUnderline(false);
        l.PlaceLineAt(y + 2 * l.LineStep());
        const QStringList captions{BatchCaption, VouchersCaption, AmountCaption};
        for (qsizetype c = 0; c < captions.size(); ++c)
            l.PlaceText(l.ColumnX(int(c)) + CaptionIndent, captions[c]);
        l.MoveDown();
    };
}

void EditCheck::outputCounts(ReportPageLayout& layout, const BatchCounts& counts) const
{
    // Row 1 of the grid stays empty: the first batch goes to row 2.
    layout.SkipGridRow();
    if (counts.MaxBatch < 1)
        return;
    for (int batch = 1; batch <= counts.MaxBatch; ++batch)
        if (!layout.OutputColumns(BatchLineTexts(batch, counts.find(batch))))
            return;
    // The total follows the last batch on its page, even below the page bottom.
    (void)layout.OutputColumns(TotalLineTexts(counts.Grand), ReportPageLayout::LineFeed::SamePage);
}

void EditCheck::CloseCheckDisplay(ReportOutputMode selected)
{
    // Nothing is shown before the first run, so there is nothing to close.
    if (run_ && run_->CloseReportDisplay(selected))
        controls_.setCaption(ClosedDisplayCaption());
}

} // namespace talvern
