#pragma once
#include "MaintenanceForm.h"
#include "reference/maintenance/SupplierMaintenance.h"

namespace talvern {

// The supplier codes form (captioned "Charts of Accounts"): keeps the Suppliers table of
// state.MainDbPath, saving rows under state.CurrentUserCode. The constructor runs the form's load:
// the codes cut to five characters and the duplicates marked in one transaction, then the code
// list; a database error there is shown through `dialogs` and leaves the table as it was. Show it
// modally with exec(); "&Previous Screen" hides it and ends exec().
class SupplierFrm : public MaintenanceFormOf<SupplierMaintenance, SupplierEntry> {
    Q_OBJECT
public:
    SupplierFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace talvern
