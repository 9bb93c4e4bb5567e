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
    DetailWriter Line = WritePaymentLine;  // the report's detail line

    // Print: the Loc No column and the detail line are measured as runs of "X"; the heading's page
    // number and report code end these offsets past LeftMargin + the detail line's width.
    int LocChars = 7;
    int DetailChars = 112;      // the proofs' line has 116 characters
    int PageTextOffset = 1000;
    int ReportCodeOffset = 500;
    bool TitleInCapitals = true;  // the title is centred on its capitals (or as stored)
    // Display: the Loc No, detail and rest-of-line columns, then the columns left empty; a detail line
    // goes into the grid in two pieces, cut after GridSplit characters.
    QList<int> GridWidths{700, 6800, 5500};
    int GridCols = 4;
    int GridHeaderHeight = 600;
    int GridSplit = 64;
    bool EmptyRowBeforeTotal = false;  // a total has an empty grid row before it as well as after
};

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

    bool Printing() const { return selection_.OutputMode == ReportOutputMode::Print; }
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

    // Print-mode geometry, in twips, measured once the font size is set.
    int LocColumnWidth() const { return locWidth_; }
    int DetailLineWidth() const { return detailWidth_; }
    int LocTextX() const;
    int DetailTextX() const;
    int TotalTextX() const;
    // The frame itself, for what a report places beyond voucher and total lines (a summary).
    ReportPageLayout& Layout() { return *layout_; }

private:
    bool setUpPrinter();
    void setUpGrid();
    void placeCaptions(ReportPageLayout& layout);
    ReportOutcome ending() const;

    ReportSelection selection_;
    const ReportServices& services_;
    ListingSpec spec_;
    std::unique_ptr<ReportPageLayout> layout_;
    QString lineText_;  // the detail line's text, built in place line after line
    int locWidth_ = 0;
    int detailWidth_ = 0;
    int totalIndent_ = 0;
};

} // namespace talvern
