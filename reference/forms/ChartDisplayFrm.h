#pragma once
#include "ProfileDisplayForm.h"
#include "reference/profiles/ChartsProfile.h"

namespace talvern {

// "Display of Charts of Account": the charts that PChartFrm's row options and check boxes select, read
// through PChartFrm's own record source, which it leaves on that selection.
class ChartDisplayFrm final : public ProfileDisplayForm {
    Q_OBJECT
public:
    ChartDisplayFrm(ChartsProfile& profile, const ChartsSelection& selection, Dialogs& dialogs,
                    QWidget* parent = nullptr);
};

} // namespace talvern
