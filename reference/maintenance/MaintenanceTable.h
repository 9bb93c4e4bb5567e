#pragma once
#include <QString>

namespace talvern {

// What the maintenance forms need to know of the table they keep.
struct MaintenanceTable {
    QString table;
    QString codeField;
    QString titleField;
    QString userField;          // stamped with the user's code on every write; empty for none
    int listCodeWidth = 0;      // the code column of a list line
    QString tagField;           // shown after the title in a list line; empty for none
    int listTagWidth = 0;
    QString deletedStatusPrefix; // the status line after a Delete: prefix, the code box, " Deleted"
};

const MaintenanceTable& chartsTable();
const MaintenanceTable& suppliersTable();

} // namespace talvern
