#pragma once
#include "ProfileReportBoxes.h"
#include "core/db/TableAccess.h"
#include "core/TaskContext.h"
#include "platform/GridModel.h"
#include <optional>

namespace talvern {

class ProfileWrap;
class ReportDisplayControls;

struct SuppliersReportOptions {
    ProfileReportBoxes Boxes;
    bool SuppressAddressBreak = false;  // Check1 "Surpress Address Break?": the title's lines joined by ", "
};

// The suppliers of the main database in code order, as the profile report "(RKOV 01)" "SUPPLIERS
// CODES" in the printer's current font, and as the grid display. Failures throw as in ChartsProfile.
class SuppliersProfile {
public:
    explicit SuppliersProfile(const TaskContext& services) : s_(services) {}

    // Prints the report; false when it was refused or ended before the last supplier.
    bool PrintSuppliersCodes(const SuppliersReportOptions& options);
    // Fills the grid of the display form with every supplier in code order.
    void FillSuppliersDisplay(GridModel& grid, ReportDisplayControls* controls);

    // The form's record source on Suppliers, left on the last selection made.
    db::TableAccess Supp;
    // Pages the last Print run laid out, printed or not; nullopt when it ended before reading a supplier.
    std::optional<int> LastRunPages;

private:
    void selectSuppliers();
    // The supplier's printed lines: its title wrapped to the column, or joined into one line.
    QStringList titleLines(const ProfileWrap& wrap, int width, bool joined);

    TaskContext s_;
};

} // namespace talvern
