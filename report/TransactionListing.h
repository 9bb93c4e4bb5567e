#pragma once
#include "DetailLine.h"
#include "GroupTotals.h"
#include "ReportRoutines.h"
#include "VoucherLineReader.h"
#include "report/ReportPageLayout.h"
#include <functional>

namespace talvern {

// What one daily proof gives the listing frame.
struct ListingSpec {
    QString Caption1;           // the two column caption lines
    QString Caption2;
    int TotalIndentChars = 20;  // a total line starts this many "X" past the Loc No column
    QString DataType;           // "P" payments, "R" receipts
    QStringList OrderBy;        // the proof's order, e.g. {"BankCode", "ProcessDate", "VoucherNo"}
    VoucherLineForm Line;       // the report's detail line

    // The detail column: a run of so many "X" on paper; the heading's page number and report code
    // end these offsets past LeftMargin + the detail column's width. The Loc No column before it is
    // every listing's (LocNoColumn).
    int DetailChars = 112;      // the proofs' line has 116 characters
    int PageTextOffset = 1000;
    int ReportCodeOffset = 500;
    bool TitleInCapitals = true;  // the title is centred on its capitals (or as stored)
    // Display: the Loc No column, then the detail line in two grid cells, the second from the field
    // at DetailGridBreak on (the proofs': the payee's or payer's name past the DR/CR tag); an empty
    // column after them when EmptyGridColumn.
    int LocGridWidth = 700;
    QList<int> DetailGridWidths{6800, 5500};
    int DetailGridBreak = 66;
    bool EmptyGridColumn = true;
    int GridHeaderHeight = 600;
    bool EmptyRowBeforeTotal = false;  // a total has an empty grid row before it as well as after
};

// A listing's page columns: the Loc No and the detail line, each text a column gap into its column,
// and an empty grid column after them when the listing keeps one (EmptyGridColumn).
QList<ReportColumn> ListingColumns(const ListingSpec& spec);
// The captions under a listing's heading: "Loc" over "No" at the margin, the two caption lines over
// the detail line, the second underlined.
void PlaceListingCaptions(ReportPageLayout& layout, const QString& caption1, const QString& caption2);

// The frame every daily proof is built on: the printer or grid set-up, the page-width question, the
// page heading with its column captions, the voucher lines with their Loc No, the total lines, and the
// end of the run with what became of the output.
//
// A proof hands Run() its walk over the rows; the walk calls PrintDetailLine and PrintTotalLine and
// stops when either returns false (the end page was passed).
class TransactionListing {
public:
    using Walk = std::function<bool(TransactionListing& listing, VoucherLineReader& rows)>;

    TransactionListing(const ReportSelection& selection, const ReportServices& services, ListingSpec spec);
    ~TransactionListing();
    TransactionListing(const TransactionListing&) = delete;
    TransactionListing& operator=(const TransactionListing&) = delete;

    // One run: set-up, the rows selected, the walk, the end. Errors end the run with what was sent.
    ReportOutcome Run(const Walk& walk);

    const ReportSelection& Selection() const { return selection_; }
    [[nodiscard]] bool PrintDetailLine(const VoucherLine& line);
    // A line built by the report: its Loc No and its text, on paper or in the grid as a detail line.
    [[nodiscard]] bool PrintLine(QStringView locNo, QStringView text);
    // A total line: `paper` on the printed page, `grid` in the grid, each followed by the total's
    // magnitude and its tag.
    [[nodiscard]] bool PrintTotalLine(const QString& paper, const QString& grid, Currency total);
    // The walk of a listing with group totals: each line closes the groups it leaves, is printed, and
    // adds its signed amount to the groups it is in; the end closes every group (also for an empty
    // month). False when the end page stopped it.
    [[nodiscard]] bool ListLines(VoucherLineReader& rows, GroupTotals<VoucherLine>& totals);
    // The next voucher line starts a new printed page (nothing in display mode).
    void StartNewPage();

    // Where a total line's text starts on paper: past the Loc No column and the total indent.
    int TotalTextX() const { return totalX_; }
    // The frame itself, for what a report places beyond voucher and total lines (a summary).
    ReportPageLayout& Layout() { return *layout_; }

private:
    bool setUp();
    void placeCaptions(ReportPageLayout& layout);
    ReportOutcome ending() const;

    ReportSelection selection_;
    const ReportServices& services_;
    ListingSpec spec_;
    std::unique_ptr<ReportPageLayout> layout_;
    QString lineText_;  // the detail line's text, built in place line after line
    int totalX_ = 0;
};

} // namespace talvern
