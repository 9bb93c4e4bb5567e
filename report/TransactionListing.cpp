#include "TransactionListing.h"
#include "ReportRun.h"
#include <optional>

namespace talvern {

namespace {
constexpr int LeftMargin = 500;
constexpr int TopMargin = 400;
constexpr int BottomReserve = 1400;
constexpr int ColumnGap = 60;
} // namespace

QList<ReportColumn> ListingColumns(const ListingSpec& spec)
{
    ReportColumn loc = LocNoColumn({QStringLiteral("Loc"), QStringLiteral("No")}, spec.LocGridWidth, ColumnGap);
    loc.Indent = ColumnGap;
    // A voucher line may run on past its printed column: the grid shows it whole.
    const ReportColumn detail{.Chars = spec.DetailChars, .Gap = ColumnGap, .Indent = ColumnGap,
                              .Caption = {spec.Caption1, spec.Caption2}, .GridWidths = spec.DetailGridWidths,
                              .GridBreaks = {spec.DetailGridBreak}, .GridChars = VoucherLineChars(spec.Line)};
    QList<ReportColumn> columns{loc, detail};
    if (spec.EmptyGridColumn)
        columns.append(ReportColumn{.GridWidths = {0}});
    return columns;
}

void PlaceListingCaptions(ReportPageLayout& l, const QString& caption1, const QString& caption2)
{
    l.MoveDown(2);  // an empty line under the title
    l.PlaceText(l.ColumnX(0), QStringLiteral("Loc"));
    l.PlaceText(l.ColumnTextX(1), caption1);
    l.SetUnderline(true);
    l.MoveDown();
    l.PlaceText(l.ColumnX(0), QStringLiteral("No"));
    l.PlaceText(l.ColumnTextX(1), caption2);
    l.MoveDown();
}

TransactionListing::TransactionListing(const ReportSelection& selection, const ReportServices& services, ListingSpec spec)
    : selection_(selection), services_(services), spec_(std::move(spec)),
      layout_(std::make_unique<ReportPageLayout>(services.printer, services.dialogs, services.cursor,
                                                 services.state.ReportCompanyName,
                                                 services.clock))
{
    if (services.progress)
        layout_->SetProgress(*services.progress);
}

TransactionListing::~TransactionListing() = default;

ReportOutcome TransactionListing::Run(const Walk& walk)
{
    return RunReportBody(layout_, services_.printer, selection_.OutputMode, [&] {
        // A month of rows reaches the screen's view once, when the grid is full.
        std::optional<GridModel::Fill> fill;
        if (selection_.OutputMode == ReportOutputMode::Display)
            fill.emplace(services_.grid);
        if (!setUp())
            return BodyEnd::Declined;
        VoucherLineReader rows(selection_.ReportDatabase, services_.state.Period, spec_.DataType, spec_.OrderBy);
        return walk(*this, rows) ? BodyEnd::Listed : BodyEnd::EndPagePassed;
    });
}

bool TransactionListing::setUp()
{
    ReportPageLayout& l = *layout_;
    SetTransactionReportPage(l, selection_);
    // The report font and landscape are the printer's from now on, in either mode.
    l.PrinterFontInDisplay = true;
    l.SetDisplay(services_.grid, &services_.controls);
    l.DisplayCaption = QStringLiteral("Report Code:- ") + selection_.ReportCode.toUpper() + QStringLiteral("     ")
                       + selection_.ReportTitle;
    l.LeftMargin = LeftMargin;
    l.TopMargin = TopMargin;
    l.BottomReserve = BottomReserve;
    l.ColumnGap = ColumnGap;
    l.Columns = ListingColumns(spec_);
    l.GridHeaderHeight = spec_.GridHeaderHeight;
    ReportHeading& h = l.Heading;
    h.TitleCentredOn = spec_.TitleInCapitals ? selection_.ReportTitle.toUpper() : selection_.ReportTitle;
    h.PageTextOffset = spec_.PageTextOffset;
    h.ReportCodeOffset = spec_.ReportCodeOffset;
    h.CaptionsUnderlined = false;
    h.Captions = [this](ReportPageLayout& layout) { placeCaptions(layout); };
    if (!l.SetUp(selection_.OutputMode))
        return false;
    // A total's text starts the total indent past the Loc No column, with no gap.
    totalX_ = l.ColumnsX({ReportColumn{.Chars = LocNoChars}, ReportColumn{.Chars = spec_.TotalIndentChars}, {}})
                  .last();
    return true;
}

void TransactionListing::placeCaptions(ReportPageLayout& l) { PlaceListingCaptions(l, spec_.Caption1, spec_.Caption2); }

bool TransactionListing::PrintDetailLine(const VoucherLine& line)
{
    WriteVoucherLine(lineText_, line, spec_.Line);
    return PrintLine(line.RecPos, lineText_);
}

bool TransactionListing::PrintLine(QStringView locNo, QStringView text)
{
    const QStringView cells[]{locNo, text};
    return layout_->OutputColumns(cells);
}

bool TransactionListing::PrintTotalLine(const QString& paper, const QString& grid, Currency total)
{
    const TaggedTotal tagged = DrCrTag(total);
    const QString amount = AmountColumn(tagged.Shown) + tagged.Tag;
    ReportPageLayout& l = *layout_;
    // On paper one empty line before the total (a heading when the page is full, the total then under
    // it) and the line after it; in the grid the total in the detail column's first cell, its empty rows
    // around it.
    return l.OutputPiece(ReportPageLayout::LineFeed::HeadingAfter, [&] {
        l.PlaceText(totalX_, paper + amount);
        l.MoveDown();
    }, [&] {
        if (spec_.EmptyRowBeforeTotal)
            l.AddReportGridCells({});
        lineText_.resize(0);  // appended to, it keeps its storage
        lineText_ += grid;
        lineText_ += amount;
        const QStringView cells[]{QStringView(), lineText_};
        l.AddReportGridCells(cells);
        l.AddReportGridCells({});
    }, 2);
}

bool TransactionListing::ListLines(VoucherLineReader& rows, GroupTotals<VoucherLine>& totals)
{
    VoucherLine line;
    while (rows.next(line)) {
        if (!totals.enter(line) || !PrintDetailLine(line))
            return false;
        totals.add(SignedAmount(line.DRCR, line.Amount));
    }
    return totals.finish();
}

void TransactionListing::StartNewPage() { layout_->StartNewPage(); }

} // namespace talvern
