/*
 * A modal grid dialog over its own grid_ model, with a Close button. On the first show it runs
 * fill_ and passes itself as the ReportDisplayControls, so the fill can set the window title
 * through showReportDisplay.
 */
#include "ProfileDisplayForm.h"
#include "core/db/DbError.h"
#include "platform/qt/GridView.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace talvern {

ProfileDisplayForm::ProfileDisplayForm(Dialogs& dialogs, std::function<void(GridModel&, ReportDisplayControls*)> fill,
                                       QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), fill_(std::move(fill)), MSFlexGrid1(new GridView(&grid_, this)),
      Command1(new QPushButton(QStringLiteral("&Close"), this))
{
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    // The grid model starts hidden; Close hides it again.
    grid_.setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    // The starting size of 8800 by 6000 twips, converted to pixels.
    resize(GridView::pixelsFromTwips(8800), GridView::pixelsFromTwips(6000));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    connect(Command1, &QPushButton::clicked, this, [this] {
        grid_.setVisible(false);
        hide();
        done(QDialog::Accepted);
    });
}

ProfileDisplayForm::~ProfileDisplayForm() = default;

void ProfileDisplayForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // filled_ is set before the fill and never reset, so a failed fill is not retried and a second
    // show of the same object does not refill.
    if (filled_)
        return;
    filled_ = true;
    try {
        fill_(grid_, this);
    } catch (const db::DbError& error) {
        dialogs_.inform(error.message());
    }
}

} // namespace talvern
