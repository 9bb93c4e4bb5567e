/*
 * Shows a report text in a dialog that reads like paper and can print a picture of itself.
 * Appended text goes to both the visible Text1 and the hidden Text3. Text3 is the master copy:
 * Text1 is reset from it whenever the dialog is shown and after every key released in Text1, so
 * typing never lasts. Print Screen grabs the dialog painted on the print background and sends the
 * image to the printer, sized in twips.
 */
#include "ReportFrm.h"
#include "CentreForm.h"
#include "NamedControl.h"
#include <QHBoxLayout>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace talvern {

ReportFrm::ReportFrm(PrinterDevice& printer, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), printer_(printer),
      dialogs_(dialogs), Text1(named(new QPlainTextEdit, "Text1")), Text3(named(new QPlainTextEdit, "Text3")),
      Prt(named(new QPushButton(QStringLiteral("&Print Screen")), "Prt")),
      CloseButton(named(new QPushButton(QStringLiteral("&Close")), "CloseButton")),
      MSFlexGrid1(named(new QTableWidget, "MSFlexGrid1"))
{
    setObjectName(QStringLiteral("ReportFrm"));
    setWindowTitle(QStringLiteral("SCREEN REPORT FORM"));
    // The scroll bar stays on, and the colours are fixed to black on white whatever the style.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paper = Text1->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(paper);
    // Routes Text1's key releases through eventFilter below.
    Text1->installEventFilter(this);
    // Text3 never shows; it only keeps the text that Text1 is restored from. The grid is kept
    // hidden as well.
    Text3->hide();
    MSFlexGrid1->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Prt);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addWidget(Text3);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);

    connect(Prt, &QPushButton::clicked, this, &ReportFrm::printScreen);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 520);
    CentreForm(*this);
}

QColor ReportFrm::printBackground()
{
    return QColor(255, 0, 255);
}

void ReportFrm::clearText()
{
    Text1->clear();
    Text3->clear();
}

void ReportFrm::appendText(const QString& text)
{
    // The text is built whole and set once: appending block by block would add line breaks.
    Text1->setPlainText(Text1->toPlainText() + text);
    Text3->setPlainText(Text3->toPlainText() + text);
}

void ReportFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reset after the base handler, so the dialog opens showing the full text from its start.
    restoreText();
}

void ReportFrm::restoreText()
{
    // Setting the text again also brings the caret back to the start.
    Text1->setPlainText(Text3->toPlainText());
}

bool ReportFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever was typed is undone as the key comes up: the viewer only shows.
    if (watched == Text1 && event->type() == QEvent::KeyRelease)
        restoreText();
    return QDialog::eventFilter(watched, event);
}

void ReportFrm::printScreen()
{
    // The palette and fill are saved and put back around the grab, so only the image carries the
    // print background; the fill must be on for the window colour to be painted at all.
    const QPalette saved = palette();
    const bool savedFill = autoFillBackground();
    QPalette marked = saved;
    marked.setColor(QPalette::Window, printBackground());
    setPalette(marked);
    setAutoFillBackground(true);
    const QImage image = grab().toImage();
    setPalette(saved);
    setAutoFillBackground(savedFill);
    try {
        // At the screen's resolution, a pixel is 1440 / dpi twips.
        const double twipsPerPixel = 1440.0 / logicalDpiX();
        printer_.setCurrentX(0);
        printer_.setCurrentY(0);
        // At 96 dpi a pixel is 15 twips, so a 720 by 520 dialog prints as 10800 by 7800 twips from
        // the top left corner.
        printer_.printImage(image, static_cast<int>(width() * twipsPerPixel), static_cast<int>(height() * twipsPerPixel));
        printer_.endDocument();
    } catch (const std::exception& e) {
        // A printer error ends the print and its message is shown; the dialog stays open.
        dialogs_.inform(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace talvern
