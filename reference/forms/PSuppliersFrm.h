#pragma once
#include "ProfileReportForm.h"
#include "reference/profiles/SuppliersProfile.h"

class QCheckBox;

namespace talvern {

// "Suppliers Report form": prints the suppliers of state.MainDbPath in code order as "(RKOV 01)"
// "SUPPLIERS CODES" in the printer's current font (Command1 "Print"), and shows them in
// SuppliersDisplayFrm (Command2 "Display", modal). The font size starts at state.ReportFontSize + 1;
// the form centres itself when first shown. Show it modally with exec(); "Prev. Screen" hides it and ends exec().
class PSuppliersFrm final : public ProfileReportForm {
    Q_OBJECT
public:
    explicit PSuppliersFrm(const TaskContext& context);

    SuppliersReportOptions options() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDisplay();

    SuppliersProfile profile_;
    QCheckBox* Check1;
    bool centred_ = false;
};

} // namespace talvern
