#pragma once
#include "DetailLine.h"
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
    DetailTail Tail = PaymentTail;
};

// The frame every daily proof is built on: the printer or grid set-up, the page-width question, the
// page heading with its column captions, the voucher lines with their Loc No, the total lines, and the
// end of the run with what became of the output.
//
// A proof hands Run() its walk over the rows; the walk calls PrintDetailLine and PrintTotalLine and
// stops when either returns false (the end page was passed).
class DailyProofListing {
public:
    using Walk = std::function<bool(DailyProofListing& listing, VoucherLineReader& rows)>;

    DailyProofListing(const ReportSelection& selection, const ReportServices& services, ListingSpec spec);
    ~DailyProofListing();
    DailyProofListing(const DailyProofListing&) = delete;
    DailyProofListing& operator=(const DailyProofListing&) = delete;

    // One run: set-up, the rows selected, the walk, the end. Errors end the run with what was sent.
    ReportOutcome Run(const Walk& walk);

    bool Printing() const { return selection_.OutputMode == ReportOutputMode::Print; }
    const ReportSelection& Selection() const { return selection_; }
    [[nodiscard]] bool PrintDetailLine(const VoucherLine& line);
    // A total line: `paper` on the printed page, `grid` in the grid, each followed by the total's
    // magnitude and its tag.
    [[nodiscard]] bool PrintTotalLine(const QString& paper, const QString& grid, Currency total);
    // The next voucher line starts a new printed page (nothing in display mode).
    void StartNewPage();

    // Print-mode geometry, in twips, measured once the font size is set.
    int LocColumnWidth() const { return locWidth_; }
    int DetailLineWidth() const { return detailWidth_; }
    int LocTextX() const;
    int DetailTextX() const;
    int TotalTextX() const;

private:
    bool setUpPrinter();
    void setUpGrid();
    void placeCaptions(ReportPageLayout& layout);
    ReportOutcome ending() const;

    ReportSelection selection_;
    const ReportServices& services_;
    ListingSpec spec_;
    std::unique_ptr<ReportPageLayout> layout_;
    int locWidth_ = 0;
    int detailWidth_ = 0;
    int totalIndent_ = 0;
};

} // namespace talvern
