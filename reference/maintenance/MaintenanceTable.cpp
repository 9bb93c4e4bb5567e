/*
 * Builds each maintenance form's table description as a function-local static, on the first call,
 * and hands every session the same object. Sessions keep only a reference to it, so it has to
 * outlive them, which a static does.
 */
#include "MaintenanceTable.h"

namespace talvern {

const MaintenanceTable& chartsTable()
{
    static const MaintenanceTable table{QStringLiteral("Charts"),  QStringLiteral("NewChartCode"),
                                        QStringLiteral("ChartTitle"), QStringLiteral("UserCd"),
                                        9,  QStringLiteral("Tag1"),
                                        5,  QStringLiteral("New Chart Code:- ")};
    return table;
}

const MaintenanceTable& suppliersTable()
{
    // "Old Chart Code:- " is what this form has always shown after a Delete.
    static const MaintenanceTable table{QStringLiteral("Suppliers"), QStringLiteral("SupplierCode_S"),
                                        QStringLiteral("SupplierTitle_S"), QStringLiteral("UserCode_S"),
                                        7,  {},
                                        0,  QStringLiteral("Old Chart Code:- ")};
    return table;
}

} // namespace talvern
