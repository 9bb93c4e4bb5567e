/*
 * The supplier maintenance form, on MaintenanceFormOf over SupplierMaintenance. It lays out the
 * code box and the title box and moves the focus to the title once a code is complete or a line is
 * picked. On load it fills the code list from logic_.open() under guarded. Its event filter runs
 * codeKeyDown on each key pressed in the code box except Tab and Backtab.
 */
#include "SupplierFrm.h"
#include "core/forms/NamedControl.h"
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace talvern {

SupplierFrm::SupplierFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent)
    : MaintenanceFormOf(state, dialogs, QStringLiteral("Combo1"), parent)
{
    setWindowTitle(QStringLiteral("Charts of Accounts"));
    Label5->setAlignment(Qt::AlignCenter);

    grid_->addWidget(namedLabel("Label1", QStringLiteral("Supplier Code"), this), 0, 0);
    grid_->addWidget(codeBox_, 0, 1);
    grid_->addWidget(namedLabel("Label3", QStringLiteral("Supplier Title:"), this), 1, 0);
    grid_->addWidget(Text1, 1, 1);

    // A code of exactly 7 characters moves the focus on, whether the user typed it or showBoxes
    // set it.
    connect(codeBox_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.size() == 7)
            Text1->setFocus();
    });
    connect(codeBox_, &QComboBox::activated, this, [this] { Text1->setFocus(); });

    // A database failure here shows its message and leaves the code list empty.
    guarded([this] { fillCodeList(logic_.open()); });
}

bool SupplierFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == codeBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Tab and Backtab are left alone, so moving away runs only the focus-out look-up. The rule
        // runs before the key reaches the box, so it sees the text as it was before the keystroke.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            withEntry([](SupplierEntry& entry) { SupplierMaintenance::codeKeyDown(entry); });
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Text1->setFocus();
                // Returning true swallows Enter, so it goes neither to the box nor to the dialog.
                return true;
            }
        }
    }
    return MaintenanceFormOf::eventFilter(watched, event);
}

} // namespace talvern
