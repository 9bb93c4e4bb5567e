/*
 * The suppliers grid display: a ProfileDisplayForm whose fill calls profile.FillSuppliersDisplay
 * on the first show.
 */
#include "SuppliersDisplayFrm.h"

namespace talvern {

SuppliersDisplayFrm::SuppliersDisplayFrm(SuppliersProfile& profile, Dialogs& dialogs, QWidget* parent)
    : ProfileDisplayForm(
          dialogs,
          [&profile](GridModel& grid, ReportDisplayControls* controls) { profile.FillSuppliersDisplay(grid, controls); },
          parent)
{
    setObjectName(QStringLiteral("SuppliersDisplayFrm"));
    setWindowTitle(QStringLiteral("Suppliers Codes Display"));
}

} // namespace talvern
