/*
 * The suppliers report form. It adds Check1 to the base's options, wires Print to
 * profile_.PrintSuppliersCodes through printed() and Display to a modal SuppliersDisplayFrm, and
 * centres itself the first time it is shown.
 */
#include "PSuppliersFrm.h"
#include "SuppliersDisplayFrm.h"
#include "core/forms/CentreForm.h"
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvern {

PSuppliersFrm::PSuppliersFrm(const TaskContext& context)
    : ProfileReportForm(context.dialogs, context.printer, QStringLiteral("Suppliers Report form"), QStringLiteral("65"),
                        QString::number(context.state.ReportFontSize + 1), context.parent),
      profile_(context),
      Check1(new QCheckBox(QStringLiteral("Surpress Address Break?"), this))
{
    setObjectName(QStringLiteral("PSuppliersFrm"));
    Check1->setObjectName(QStringLiteral("Check1"));
    options_->addWidget(Check1);
    connect(Command1, &QPushButton::clicked, this,
            [this] {
                printed([this] {
                    (void)profile_.PrintSuppliersCodes(options());
                    return profile_.LastRunPages;
                }, QStringLiteral("there are no suppliers"));
            });
    connect(Command2, &QPushButton::clicked, this, &PSuppliersFrm::showDisplay);
}

SuppliersReportOptions PSuppliersFrm::options() const
{
    SuppliersReportOptions o;
    o.Boxes = boxes();
    o.SuppressAddressBreak = Check1->isChecked();
    return o;
}

void PSuppliersFrm::showEvent(QShowEvent* event)
{
    ProfileReportForm::showEvent(event);
    // centred_ limits centring to the first show; later shows keep the place the user moved the
    // form to.
    if (!centred_) {
        centred_ = true;
        CentreForm(*this);
    }
}

void PSuppliersFrm::showDisplay()
{
    // The display shares profile_ by reference, and it ends before this method returns.
    SuppliersDisplayFrm display(profile_, dialogs_, this);
    display.exec();
}

} // namespace talvern
