#pragma once
#include "ChartTitles.h"
#include "LedgerTitleWrap.h"
#include "report/ReportRun.h"
#include <memory>
#include <optional>

namespace talvern {

// What the general ledger and the fund and budget report share: the run's selection and services,
// its frame, the printer and grid set-up of a transaction report, the chart titles and the title wrap.
class LedgerReport {
public:
    LedgerReport(const ReportSelection& selection, const ReportServices& services);
    virtual ~LedgerReport();
    LedgerReport(const LedgerReport&) = delete;
    LedgerReport& operator=(const LedgerReport&) = delete;

    // One run: "Courier New" and landscape become the printer's in either mode (the titles are
    // wrapped with its font), then the body; the outcome tells where the output went.
    ReportOutcome Run();

protected:
    virtual BodyEnd body() = 0;
    // The report's printer set-up, after setPrintParameters: false when the run is declined.
    virtual bool setUpPrinter() = 0;
    virtual void setUpDisplay() = 0;
    // The captions under the page heading.
    virtual void placeCaptions(ReportPageLayout& l) = 0;
    // The printer's or the display's set-up, as the run's output asks; false when declined.
    [[nodiscard]] bool setUp();

    // The frame's print parameters of a transaction report: "Courier New" landscape at the chosen
    // size, the margins, the Yes/No width question, start and end page, and the standard heading with
    // the "Report Date" box, the report code, the title and the report's captions; the report adds
    // its edges.
    void setPrintParameters(int leftMargin, int bottomReserve);
    // Display: the form's caption and the grid's header row, from the report's columns.
    void setUpGrid(const QList<ReportColumn>& columns);
    // The screen's own width of `count` "X" (the printer's when no screen is behind the run).
    int formRunWidth(int count) const;
    // The title with its outer blanks removed, wrapped to `width`.
    QStringList wrapTitle(int width, const QString& title);
    // Display: the grid column holds as many characters as a title line wrapped to `width` can have,
    // when that is more than the report declares for it.
    void widenGridColumnToWrap(int gridColumn, int width);

    const ReportSelection& selection_;
    const ReportServices& services_;
    std::unique_ptr<ReportPageLayout> layout_;
    std::optional<ChartTitles> titles_;  // read once the report knows it has rows
    bool periodHasNoTrialBalance_ = false;  // the run's outcome says so beside where it went

private:
    LedgerTitleWrap wrap_;
};

} // namespace talvern
