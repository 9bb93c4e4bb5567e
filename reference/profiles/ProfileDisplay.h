#pragma once
#include "core/db/TableAccess.h"
#include "core/TaskContext.h"
#include "platform/GridModel.h"
#include <functional>

namespace talvern {

// What the two profile grid displays differ in; the rest is shared: a three-column grid with
// "S/No" (700) and "Chart Title" (5000), one row of height 255 per record, the serial as plain
// digits and the title wrapped to 5000 twips at the printer's current font, its lines each
// followed by a line break.
struct ProfileDisplay {
    QString Caption;
    QString CodeHeader;
    int CodeWidth = 0;
    QString TitleField;
    std::function<QString(const db::TableAccess&)> CodeText;
    // The suppliers display shows its grid before filling it as well as after.
    bool ShowGridFirst = false;
};

class ReportDisplayControls;

// Fills the grid through the report frame's display mode with every row of `rows` from its current
// position.
void FillProfileDisplay(const ProfileDisplay& display, db::TableAccess& rows, const TaskContext& s,
                        GridModel& grid, ReportDisplayControls* controls);

} // namespace talvern
