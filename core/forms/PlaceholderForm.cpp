#include "PlaceholderForm.h"
#include "CentreForm.h"
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvern {

PlaceholderForm::PlaceholderForm(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      PrevScrn(new QPushButton(QStringLiteral("Prev. Screen")))
{
    setObjectName(QStringLiteral("PlaceholderForm"));
    setWindowTitle(caption);
    auto* text = new QLabel(caption + QStringLiteral("\n\nThis task is not available yet."));
    text->setObjectName(QStringLiteral("Label1"));
    text->setAlignment(Qt::AlignCenter);
    PrevScrn->setObjectName(QStringLiteral("PrevScrn"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(PrevScrn, 0, Qt::AlignCenter);
    connect(PrevScrn, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 180);
    CentreForm(*this);
}

} // namespace talvern
