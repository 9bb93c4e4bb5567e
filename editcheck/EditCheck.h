#pragma once
#include "BatchCounts.h"
#include "CheckFormControls.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "report/ReportPageLayout.h"
#include <memory>
#include <optional>

namespace talvern {

// The edit check of the process period: the run's loaded vouchers of the month in the DATN file,
// counted and totalled per batch, printed under a heading of the page number and the title only,
// or listed in the form's grid.
class EditCheck {
public:
    EditCheck(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, const Clock& clock,
              GridModel& grid, CheckFormControls& controls);
    ~EditCheck();
    EditCheck(const EditCheck&) = delete;
    EditCheck& operator=(const EditCheck&) = delete;

    // Returns false when the page-width question ended the run. Database failures throw db::DbError
    // after the printer job has been ended and the pointer restored; the grid is then not shown.
    bool RunEditCheck(ReportOutputMode mode);
    // The pages the last run laid out, printed or not; nullopt when it ended before reading a row.
    std::optional<int> LastRunPages;
    // "&Close Display": acts only while "Display" is the selected mode.
    void CloseCheckDisplay(ReportOutputMode selected);

    // "JUNE 2026", the form's month label.
    QString MonthLabel() const;
    // "Edit Check (June 2026)": the caption from a run on, and the printed title.
    QString CheckTitle() const;
    // "Edit Check Form (June 2026)": the caption once the display is closed.
    QString ClosedDisplayCaption() const;

private:
    void configure(ReportPageLayout& layout) const;
    // The check's own page heading: page number, title and column captions.
    void setHeading(ReportPageLayout& layout) const;
    // The batch lines and the total, on paper or in the grid as the run was set up.
    void outputCounts(ReportPageLayout& layout, const BatchCounts& counts) const;

    const Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    PrinterDevice& printer_;
    GridModel& grid_;
    CheckFormControls& controls_;
    const Clock& clock_;
    // The last run, kept for "&Close Display".
    std::unique_ptr<ReportPageLayout> run_;
};

} // namespace talvern
