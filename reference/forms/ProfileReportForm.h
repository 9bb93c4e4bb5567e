#pragma once
#include "platform/Dialogs.h"
#include "platform/PrinterDevice.h"
#include "reference/profiles/ProfileReportBoxes.h"
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace talvern {

class StatusLine;

// What the two profile report forms share: the boxes Text1 "Start Page", Text2 "End Page", Text3
// "No of Characters in Title" and Combo1 "Font Size" with their checks as the user types, and the
// buttons Command1 "Print", Command2 "Display" and Command3 "Prev. Screen" (which hides the form and
// ends exec()).
class ProfileReportForm : public QDialog {
    Q_OBJECT
public:
    ProfileReportForm(Dialogs& dialogs, PrinterDevice& printer, const QString& caption, const QString& titleChars,
                      const QString& fontSize, QWidget* parent);

protected:
    ProfileReportBoxes boxes() const;
    // Runs an operation; a failure of the database or the printer abandons it with its text in a
    // message box, and the text is returned (empty when nothing failed).
    QString guarded(const std::function<void()>& action);
    // Runs a print, guarded, and says on the status line where the report went or why nothing was
    // printed: `noRows` when the report had no row to print. `print` returns the pages it laid out
    // (nullopt when it ended before reading a row).
    void printed(const std::function<std::optional<int>()>& print, const QString& noRows);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Dialogs& dialogs_;
    PrinterDevice& printer_;
    QVBoxLayout* options_;  // the form's own options, above the boxes
    QHBoxLayout* buttons_;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    StatusLine* Status;
};

} // namespace talvern
