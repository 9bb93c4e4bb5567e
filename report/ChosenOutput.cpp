/*
 * Runs one report with the form's before and after steps for the chosen output, and closes a
 * display form's grid.
 */
#include "ChosenOutput.h"
#include "ReportDisplayControls.h"
#include "core/db/DbError.h"
#include "platform/GridModel.h"

namespace talvern {

std::optional<QString> RunChosenOutput(ReportOutputMode chosen, const ChosenOutputSteps& steps,
                                       const std::function<void()>& run)
{
    const bool printing = chosen == ReportOutputMode::Print;
    // Only a print run asks first; a refusal returns before run is called.
    if (printing && steps.BeforePrinting && !steps.BeforePrinting())
        return std::nullopt;
    QString error;
    // Database errors give their display text and other standard exceptions give their what()
    // text; any other thrown type passes through uncaught.
    try {
        run();
    } catch (const db::DbError& e) {
        error = e.displayText();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (printing) {
        // AfterPrinting runs even when the error text is empty, whereas AfterDisplaying runs only
        // when no error occurred.
        if (steps.AfterPrinting)
            steps.AfterPrinting(error);
    } else if (error.isEmpty() && steps.AfterDisplaying) {
        steps.AfterDisplaying();
    }
    return error;
}

bool CloseChosenDisplay(ReportOutputMode chosen, GridModel& grid, ReportDisplayControls* controls)
{
    if (chosen != ReportOutputMode::Display)
        return false;
    grid.setVisible(false);
    // The controls pointer may be null; the grid is hidden either way.
    if (controls)
        controls->closeReportDisplay();
    return true;
}

} // namespace talvern
