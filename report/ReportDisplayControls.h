#pragma once
#include <QString>

namespace talvern {

// What a report form does around its grid when a report is shown instead of printed. The form
// implements it; the printed-report frame calls it at the start of a display run and on "&Close Display".
class ReportDisplayControls {
public:
    virtual ~ReportDisplayControls() = default;
    // The grid moves to the form's top left corner, "&Close Display" is shown, the run and return
    // buttons (and any selection controls the form chooses) are hidden, the caption becomes the given one.
    virtual void showReportDisplay(const QString& caption) = 0;
    // The selection controls come back: "&Close Display" hidden, the run and return buttons shown.
    virtual void closeReportDisplay() = 0;
    // The fund and budget display hides the chart-title break box as well; it stays hidden after the
    // display closes, until the report is chosen again.
    virtual void hideChartTitleBreak() {}
    // A print run starts: a form that hides its choices while it shows a report shows them again.
    virtual void showPrintControls() {}
};

} // namespace talvern
