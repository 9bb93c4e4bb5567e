#pragma once
#include "ReportRoutines.h"
#include "report/ReportPageLayout.h"
#include <functional>
#include <memory>

namespace talvern {

// How a report's body ended, for RunReportBody.
enum class BodyEnd {
    Finished,        // every line went out
    Listed,          // every line went out; a print run that laid out no page had nothing to list
    EndPagePassed,   // the frame stopped the run at the end page
    Declined,        // the page-width question was answered No
    NoTrialBalance,  // the period has no trial balance rows (messages said so): nothing printed or shown
};

// Runs one report body on its frame and tells how the run ended: where the printed output went, that
// nothing was printed, or the error or the person's Cancel that stopped it (what was shown or sent
// before it stays). The frame is released when a print is stopped, which ends the job with what was sent.
ReportOutcome RunReportBody(std::unique_ptr<ReportPageLayout>& layout, PrinterDevice& printer, ReportOutputMode mode,
                            const std::function<BodyEnd()>& body);
// The printer's set-up for a print run, the grid's for a display; false when the printer's was declined.
bool SetUpOutput(ReportOutputMode mode, const std::function<bool()>& printer, const std::function<void()>& display);

// The page every transaction report of the selection screen prints on: Courier New on landscape A4
// at the chosen size, the chosen pages, the system's heading over the report's title. Each report
// then sets its own margins and heading offsets.
void SetTransactionReportPage(ReportPageLayout& layout, const ReportSelection& selection);

} // namespace talvern
