/*
 * Builds a small dialog that shows a task's caption with a note that the task is not available
 * yet, and one button that accepts the dialog.
 */
#include "PlaceholderForm.h"
#include "CentreForm.h"
#include "NamedControl.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace talvern {

PlaceholderForm::PlaceholderForm(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      PrevScrn(named(new QPushButton(QStringLiteral("Prev. Screen")), "PrevScrn"))
{
    setObjectName(QStringLiteral("PlaceholderForm"));
    setWindowTitle(caption);
    auto* text = namedLabel("Label1", caption + QStringLiteral("\n\nThis task is not available yet."));
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(PrevScrn, 0, Qt::AlignCenter);
    connect(PrevScrn, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 180);
    // Centred only after the resize, so the centring uses the final size.
    CentreForm(*this);
}

} // namespace talvern
