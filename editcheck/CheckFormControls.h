#pragma once
#include "report/ReportDisplayControls.h"

namespace talvern {

// What the edit check changes on its form besides the grid: the display controls and the caption.
class CheckFormControls : public ReportDisplayControls {
public:
    virtual void setCaption(const QString& caption) = 0;
};

} // namespace talvern
