/*
 * A dialog listing the installed printers with "PDF file" always appended last, and the current
 * entry preselected. OK or a double-click accepts it and Cancel rejects it. choice reads the
 * selected entry's text, with the PDF entry when nothing is selected.
 */
#include "PrinterChoiceDialog.h"
#include "PrinterSettings.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace talvern {

PrinterChoiceDialog::PrinterChoiceDialog(const QString& current, const QStringList& printers, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Printer Setup"));
    list_->setObjectName(QStringLiteral("PrinterList"));
    list_->addItems(printers);
    // The PDF entry is always present, always last.
    list_->addItem(PdfFilePrinter);
    const auto matches = list_->findItems(current, Qt::MatchExactly);
    // The match is exact and case-sensitive. When the current name is not listed, the PDF entry
    // (the last item) is selected instead.
    list_->setCurrentItem(matches.isEmpty() ? list_->item(list_->count() - 1) : matches.constFirst());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("PrinterButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click makes the clicked item current and accepts at once.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Printer:"), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

QString PrinterChoiceDialog::choice() const
{
    const QListWidgetItem* item = list_->currentItem();
    // With no current item the PDF entry is the answer.
    return item ? item->text() : QString(PdfFilePrinter);
}

} // namespace talvern
