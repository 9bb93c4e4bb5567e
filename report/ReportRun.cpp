/*
 * Runs a report body on its frame and maps how it ended, or the exception that stopped it, to a
 * ReportOutcome. SetUpOutput picks the printer's or the grid's set-up, and
 * SetTransactionReportPage fills the page settings shared by the transaction reports.
 */
#include "ReportRun.h"
#include "core/db/DbError.h"

namespace talvern {

bool SetUpOutput(ReportOutputMode mode, const std::function<bool()>& printer, const std::function<void()>& display)
{
    if (mode == ReportOutputMode::Print)
        return printer();
    display();
    return true;
}

ReportOutcome RunReportBody(std::unique_ptr<ReportPageLayout>& layout, PrinterDevice& printer, ReportOutputMode mode,
                            const std::function<BodyEnd()>& body)
{
    const bool printing = mode == ReportOutputMode::Print;
    using End = ReportOutcome::End;
    // Every outcome carries the Printing flag taken from the mode.
    const auto outcome = [printing](End ending, const QString& output = {}, int laidOut = 0, const QString& error = {}) {
        return ReportOutcome{ending, output, laidOut, error, printing};
    };
    // Made before the body runs, so a stopped print can still report from job.output() what was
    // sent once the frame is released.
    const PrintedJob job(printer);
    QString error;
    bool cancelled = false;
    try {
        const BodyEnd end = body();
        if (end == BodyEnd::Declined)
            return outcome(End::Declined);
        // When the end page stopped the run, the current page number counts one page never laid
        // out: PageNo 6 means 5 pages.
        const int laidOut = end == BodyEnd::EndPagePassed ? layout->PageNo() - 1 : layout->PageNo();
        // A display with no trial balance is left unended; a print always ends its report.
        if (printing || end != BodyEnd::NoTrialBalance)
            layout->EndReport();
        if (end == BodyEnd::NoTrialBalance)
            return outcome(End::NoTrialBalance);
        if (!printing)
            return outcome(End::Displayed);
        const QString output = layout->ReportOutput();
        // Only a completed listing with no page laid out counts as nothing to list; other empty
        // output, such as every page falling before the start page, is NothingPrinted.
        if (output.isEmpty() && end == BodyEnd::Listed && laidOut == 0)
            return outcome(End::NothingToList);
        if (output.isEmpty())
            return outcome(End::NothingPrinted, {}, laidOut);
        return outcome(End::Printed, output, laidOut);
    } catch (const ReportCancelled&) {
        cancelled = true;
    } catch (const db::DbError& e) {
        error = e.displayText();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    const End ending = cancelled ? End::Cancelled : End::Failed;
    // What was shown so far stays in view; a print job ends with what was sent.
    if (!printing) {
        layout->EndReport();
        return outcome(ending, {}, 0, error);
    }
    layout.reset();
    return outcome(ending, job.output(), 0, error);
}

void SetTransactionReportPage(ReportPageLayout& layout, const ReportSelection& selection)
{
    layout.FontName = QStringLiteral("Courier New");
    layout.LandscapeA4 = true;
    layout.BodyFontSize = selection.FontSize;
    layout.HeadingSpacing = 10;
    layout.WidthWarning = WidthWarningVariant::YesNo;
    layout.ReportCode = selection.ReportCode;
    layout.StartPage = selection.StartPage;
    layout.EndPage = selection.EndPage;
    layout.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM (KOV)");
    layout.Heading.Title = selection.ReportTitle;
    layout.Heading.TitleSizeStep = 0;
}

} // namespace talvern
