#pragma once
#include "ReportPageLayout.h"
#include <QString>
#include <functional>
#include <optional>

namespace talvern {

class GridModel;
class ReportDisplayControls;

// What a report form does around one run of its report, by the output the person chose. The form
// says what it does before and after printing and after displaying; which of it applies is decided
// here, so a form never asks which output it has.
struct ChosenOutputSteps {
    // Before a print run (a question, a line saying the run is under way); false: the run does not start.
    std::function<bool()> BeforePrinting;
    // After a print run, whether it ended well or an error stopped it (the form's status line).
    std::function<void(const QString& error)> AfterPrinting;
    // After a display run that no error stopped (the grid brought into view).
    std::function<void()> AfterDisplaying;
};

// Runs the report with the steps that apply to `chosen`. nullopt when BeforePrinting declined the run;
// otherwise the text of the error that stopped it, empty when none did. A step left empty does nothing.
std::optional<QString> RunChosenOutput(ReportOutputMode chosen, const ChosenOutputSteps& steps,
                                       const std::function<void()>& run);

// A form's Close Display: the grid is hidden and the form's controls come back, only while the form's
// chosen output is Display. Says whether it did.
bool CloseChosenDisplay(ReportOutputMode chosen, GridModel& grid, ReportDisplayControls* controls);

} // namespace talvern
