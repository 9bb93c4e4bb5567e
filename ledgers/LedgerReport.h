#pragma once
#include "ChartTitles.h"
#include "LedgerTitleWrap.h"
#include "dailyproofs/ReportRun.h"
#include <memory>
#include <optional>

namespace talvern {

// What the general ledger and the fund and budget report share: the run's selection and services,
// its frame, the printer and grid set-up of a transaction report, the chart titles and the title wrap.
class LedgerReport {
protected:
    LedgerReport(const ReportSelection& selection, const ReportServices& services);
    ~LedgerReport();
    LedgerReport(const LedgerReport&) = delete;
    LedgerReport& operator=(const LedgerReport&) = delete;

    bool printing() const { return selection_.OutputMode == ReportOutputMode::Print; }
    // One run: "Courier New" and landscape become the printer's in either mode (the titles are
    // wrapped with its font), then the body; the outcome tells where the output went.
    ReportOutcome run(const std::function<BodyEnd()>& body);
    // The frame's print parameters of a transaction report: "Courier New" landscape at the chosen
    // size, the margins, the Yes/No width question, start and end page, and the standard heading with
    // the "Report Date" box, the report code and the title; the report adds its captions and edges.
    void setPrintParameters(int leftMargin, int bottomReserve);
    // Display: the form's caption and the grid's header row.
    void setUpGrid(const QList<ReportGridColumn>& columns);
    // The screen's own width of `count` "X" (the printer's when no screen is behind the run).
    int formRunWidth(int count) const;
    // The title with its outer blanks removed, wrapped to `width`.
    QStringList wrapTitle(int width, const QString& title);

    const ReportSelection& selection_;
    const ReportServices& services_;
    std::unique_ptr<ReportPageLayout> layout_;
    std::optional<ChartTitles> titles_;  // read once the report knows it has rows

private:
    LedgerTitleWrap wrap_;
};

} // namespace talvern
