#pragma once
#include "platform/Dialogs.h"
#include "platform/PrinterDevice.h"
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace talvern {

// The screen report viewer: a text the user reads but cannot change, "&Print Screen" and "&Close".
class ReportFrm : public QDialog {
    Q_OBJECT
public:
    ReportFrm(PrinterDevice& printer, Dialogs& dialogs, QWidget* parent = nullptr);

    // Empties Text1 and Text3.
    void clearText();
    // Appends to both Text1 and Text3.
    void appendText(const QString& text);

    // The background the form takes while it is printed: colour 13 of the 16-colour palette.
    static QColor printBackground();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreText();
    void printScreen();

    PrinterDevice& printer_;
    Dialogs& dialogs_;
    QPlainTextEdit* Text1;
    QPlainTextEdit* Text3;
    QPushButton* Prt;
    QPushButton* CloseButton;
    QTableWidget* MSFlexGrid1;
};

} // namespace talvern
