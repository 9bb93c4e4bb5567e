/*
 * Gives ProfileDisplayForm a fill step that has the charts profile fill the grid for the selection
 * given at construction.
 */
#include "ChartDisplayFrm.h"

namespace talvern {

ChartDisplayFrm::ChartDisplayFrm(ChartsProfile& profile, const ChartsSelection& selection, Dialogs& dialogs,
                                 QWidget* parent)
    : ProfileDisplayForm(
          dialogs,
          [&profile, selection](GridModel& grid, ReportDisplayControls* controls) {
              // The lambda captures profile by reference and selection by copy, so profile must
              // outlive the form.
              profile.FillChartDisplay(grid, controls, selection);
          },
          parent)
{
    setObjectName(QStringLiteral("ChartDisplayFrm"));
    setWindowTitle(QStringLiteral("Display of Charts of Account"));
}

} // namespace talvern
