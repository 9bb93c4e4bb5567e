#pragma once
#include "ProfileDisplayForm.h"
#include "reference/profiles/SuppliersProfile.h"

namespace talvern {

// "Suppliers Codes Display": every supplier in code order, read through PSuppliersFrm's record source;
// the report form's options do not apply.
class SuppliersDisplayFrm final : public ProfileDisplayForm {
    Q_OBJECT
public:
    SuppliersDisplayFrm(SuppliersProfile& profile, Dialogs& dialogs, QWidget* parent = nullptr);
};

} // namespace talvern
