#pragma once
#include "cardload/EditLoad.h"
#include "cardload/EditRunControls.h"
#include "core/TaskContext.h"
#include "platform/GridModel.h"
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talvern {

class Cursor;
class Dialogs;
class GridView;
class StatusLine;
class PrinterDevice;
struct Kov1State;

// "Edit Form": the operators, data types and report choices of the edit and load runs. The main
// window sets Command2's caption ("&Edit" for "&Edit Data", "&Load" for "&Load Data") with
// setCommand2Caption and shows the form modally; "Prev. Screen" closes it (accepted). The form
// reads its operators from Users of the main database when it is made, as the old form's load did.
// A load run needs a LoadRunWriter (setLoadRunWriter); without one "&Load" is refused with a message.
class EditForm final : public QDialog, private EditRunControls {
    Q_OBJECT
public:
    explicit EditForm(const TaskContext& context);
    ~EditForm() override;

    void setCommand2Caption(const QString& caption);
    QString command2Caption() const;
    void setLoadRunWriter(LoadRunWriter* writer) { editLoad_.setLoadRunWriter(writer); }

    GridModel& grid() { return grid_; }
    // How the last run ended (for the load run's wiring and the tests).
    const EditRunOutcome& lastOutcome() const { return lastOutcome_; }
    // Command2's Click.
    void EditLoadClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormLoad();
    void FormActivate();
    void CloseEditDisplay();
    EditRunChoices readChoices() const;
    QWidget* selectionControls(int index) const;

    // EditRunControls
    void showReportDisplay(const QString& caption) override;
    void closeReportDisplay() override;
    void showPrintControls() override;
    void setStatusLine(const QString& text) override;
    void drawNow() override;

    Kov1State& state_;
    Dialogs& dialogs_;
    GridModel grid_;
    EditLoad editLoad_;
    EditRunOutcome lastOutcome_;

    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label1;
    QListWidget* List1;
    QListWidget* List3;
    QLabel* Label2;
    QListWidget* List2;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QLabel* Label12;
    QLineEdit* Text3;
    QLabel* Label13;
    QLabel* Label9;
    QLineEdit* Text1;
    QLabel* Label8;
    QLabel* Label7;
    QLineEdit* Text2;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* Combo1;
    QLabel* Label6;
    QWidget* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    GridView* MSFlexGrid1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command1;
    StatusLine* Label3;
    // Visibility of the selection controls when a display run hid them, given back by "&Close Display".
    QList<bool> hiddenByDisplay_;
};

} // namespace talvern
