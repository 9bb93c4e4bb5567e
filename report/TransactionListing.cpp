#include "TransactionListing.h"
#include "ReportRun.h"
#include <algorithm>
#include <optional>

namespace talvern {

namespace {
constexpr int LeftMargin = 500;
constexpr int TopMargin = 400;
constexpr int BottomReserve = 1400;
constexpr int ColumnGap = 60;
const QString HeaderBreak = QStringLiteral("\r\n");
} // namespace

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

int TransactionListing::LocTextX() const { return LeftMargin + ColumnGap; }
int TransactionListing::DetailTextX() const { return LeftMargin + locWidth_ + 2 * ColumnGap; }
int TransactionListing::TotalTextX() const { return LeftMargin + locWidth_ + totalIndent_; }

ReportOutcome TransactionListing::Run(const Walk& walk)
{
    return RunReportBody(layout_, services_.printer, selection_.OutputMode, [&] {
        // The report font and landscape are the printer's from now on, in either mode.
        services_.printer.setFontName(QStringLiteral("Courier New"));
        services_.printer.setOrientation(PageOrientation::Landscape);
        std::optional<GridModel::Fill> fill;
        if (Printing()) {
            if (!setUpPrinter())
                return BodyEnd::Declined;
        } else {
            setUpGrid();
            // A month of rows reaches the screen's view once, when the grid is full.
            fill.emplace(services_.grid);
        }
        VoucherLineReader rows(selection_.ReportDatabase, services_.state, spec_.DataType, spec_.OrderBy);
        return walk(*this, rows) ? BodyEnd::Listed : BodyEnd::EndPagePassed;
    });
}

bool TransactionListing::setUpPrinter()
{
    ReportPageLayout& l = *layout_;
    SetTransactionReportPage(l, selection_);
    l.LeftMargin = LeftMargin;
    l.TopMargin = TopMargin;
    l.BottomReserve = BottomReserve;
    l.ColumnGap = ColumnGap;
    ReportHeading& h = l.Heading;
    h.TitleCentredOn = spec_.TitleInCapitals ? selection_.ReportTitle.toUpper() : selection_.ReportTitle;
    h.PageTextOffset = spec_.PageTextOffset;
    h.ReportCodeOffset = spec_.ReportCodeOffset;
    h.CaptionsUnderlined = false;
    h.Captions = [this](ReportPageLayout& layout) { placeCaptions(layout); };

    l.SetUpReportPrinter();
    locWidth_ = l.RunWidth(QLatin1Char('X'), spec_.LocChars);
    detailWidth_ = l.RunWidth(QLatin1Char('X'), spec_.DetailChars);
    totalIndent_ = l.RunWidth(QLatin1Char('X'), spec_.TotalIndentChars);
    l.RequiredWidth = locWidth_ + ColumnGap + detailWidth_ + ColumnGap;
    l.RightEdge = LeftMargin + detailWidth_;
    return l.CheckReportWidth();
}

void TransactionListing::placeCaptions(ReportPageLayout& l)
{
    l.MoveDown(2);  // an empty line under the title
    l.PlaceText(LeftMargin, QStringLiteral("Loc"));
    l.PlaceText(DetailTextX(), spec_.Caption1);
    l.SetUnderline(true);
    l.MoveDown();
    l.PlaceText(LeftMargin, QStringLiteral("No"));
    l.PlaceText(DetailTextX(), spec_.Caption2);
    l.MoveDown();
}

void TransactionListing::setUpGrid()
{
    ReportPageLayout& l = *layout_;
    l.SetDisplay(services_.grid, &services_.controls);
    l.ReportCode = selection_.ReportCode;
    l.DisplayCaption = QStringLiteral("Report Code:- ") + selection_.ReportCode.toUpper() + QStringLiteral("     ")
                       + selection_.ReportTitle;
    const QString& c1 = spec_.Caption1;
    const QString& c2 = spec_.Caption2;
    const int split = spec_.GridSplit;
    const QStringList headers{QStringLiteral("Loc") + HeaderBreak + QStringLiteral("No"),
                              c1.left(split) + HeaderBreak + c2.left(split),
                              c1.mid(split) + HeaderBreak + c2.mid(split)};
    l.GridColumns.clear();
    for (qsizetype c = 0; c < spec_.GridWidths.size(); ++c)
        l.GridColumns.append({headers.value(c), spec_.GridWidths[c]});
    l.GridHeaderHeight = spec_.GridHeaderHeight;
    l.SetUpReportGrid();
    services_.grid.setCols(spec_.GridCols);  // columns past the widths given are never filled and keep theirs
}

bool TransactionListing::PrintDetailLine(const VoucherLine& line)
{
    spec_.Line(lineText_, line);
    return PrintLine(line.RecPos, lineText_);
}

bool TransactionListing::PrintLine(QStringView locNo, QStringView text)
{
    if (!Printing()) {
        const qsizetype split = std::min<qsizetype>(spec_.GridSplit, text.size());
        const QStringView cells[]{locNo, text.first(split), text.sliced(split)};
        layout_->AddReportGridCells(cells);
        return true;
    }
    if (!layout_->AdvanceReportLine())
        return false;
    layout_->PlaceText(LocTextX(), locNo.toString());
    layout_->PlaceText(DetailTextX(), text.toString());
    return true;
}

bool TransactionListing::PrintTotalLine(const QString& paper, const QString& grid, Currency total)
{
    const TaggedTotal tagged = DrCrTag(total);
    const QString amount = AmountColumn(tagged.Shown) + tagged.Tag;
    if (!Printing()) {
        if (spec_.EmptyRowBeforeTotal)
            layout_->AddReportGridCells({});
        lineText_.resize(0);  // appended to, it keeps its storage
        lineText_ += grid;
        lineText_ += amount;
        const QStringView cells[]{QStringView(), lineText_};
        layout_->AddReportGridCells(cells);
        layout_->AddReportGridCells({});
        return true;
    }
    // One empty line before the total; a heading when the page is full, the total then under it.
    if (!layout_->AdvanceThenCheckPage(2))
        return false;
    layout_->PlaceText(TotalTextX(), paper + amount);
    layout_->MoveDown();
    return true;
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

void TransactionListing::StartNewPage()
{
    if (Printing())
        layout_->StartNewPage();
}

} // namespace talvern
