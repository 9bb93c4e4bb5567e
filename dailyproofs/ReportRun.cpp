/*
 * Turns the way a report body ended into a ReportOutcome, ending the page layout as each case
 * needs. Database and standard exceptions thrown by the body become Failed outcomes.
 * SetTransactionReportPage fills in the page settings the transaction listings share.
 */
#include "ReportRun.h"
#include "core/db/DbError.h"

namespace talvern {

ReportOutcome RunReportBody(std::unique_ptr<ReportPageLayout>& layout, PrinterDevice& printer, bool printing,
                            const std::function<BodyEnd()>& body)
{
    QString error;
    try {
        const BodyEnd end = body();
        // A declined run returns before the layout is ended, with no output.
        if (end == BodyEnd::Declined)
            return {ReportOutcome::End::Declined, {}, 0, {}};
        // With EndPagePassed the page just begun is not counted, so PageNo 6 reports 5 pages.
        const int laidOut = end == BodyEnd::EndPagePassed ? layout->PageNo() - 1 : layout->PageNo();
        // A display with nothing to show is left unended; a print job is always ended so its
        // output can be read.
        if (printing || end != BodyEnd::NothingToShow)
            layout->EndReport();
        if (!printing)
            return {ReportOutcome::End::Displayed, {}, 0, {}};
        const QString output = layout->ReportOutput();
        // Empty output from a completed listing that laid out no page means no lines were listed.
        if (output.isEmpty() && end == BodyEnd::Listed && laidOut == 0)
            return {ReportOutcome::End::NothingToList, {}, 0, {}};
        if (output.isEmpty())
            return {ReportOutcome::End::NothingPrinted, {}, laidOut, {}};
        return {ReportOutcome::End::Printed, output, laidOut, {}};
    } catch (const db::DbError& e) {
        error = e.displayText();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // What was shown so far stays in view; a print job ends with what was sent.
    if (!printing) {
        layout->EndReport();
        return {ReportOutcome::End::Failed, {}, 0, error};
    }
    // Read before the reset, which destroys the layout and leaves the caller's pointer null.
    const bool sentSomething = layout->PrintingStarted();
    layout.reset();
    return {ReportOutcome::End::Failed, sentSomething ? printer.lastOutput() : QString(), 0, error};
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
