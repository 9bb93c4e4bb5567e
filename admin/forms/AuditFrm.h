#pragma once
#include "admin/TasksPerformedReport.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace talvern {

class GridView;

// "Tasks Performed Form": chooses the period, the user or all users and the output, and runs the
// tasks-performed report to the printer or into its grid.
class AuditFrm : public QDialog {
    Q_OBJECT
public:
    AuditFrm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, const Clock& clock,
             QWidget* parent = nullptr);

    // The numbers of the last accepted date texts.
    std::int32_t startDateNumber() const { return startDateNumber_; }
    std::int32_t endDateNumber() const { return endDateNumber_; }
    int maxItemsPerPage() const { return maxItemsPerPage_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    void dateLeft(QLineEdit* box);
    void checkItemsPerPage(bool leaving);
    void checkStartPage(bool leaving);
    void outputChosen(int maxItems);
    void runReport();
    // The tests of a click of "&Ok"; the request when they pass.
    std::optional<TasksPerformedReport::Request> checkedRequest();
    void setRunning(bool running);
    void closeDisplay();
    // The progress line once a printed run is over: where the report went, or why nothing was printed.
    static QString printedText(const QString& output, int pagesLaidOut, bool failed);
    bool showingReport() const;
    // "&Previous Screen": hides and unloads the form.
    void leave();

    static constexpr int ChoicesPage = 0;
    static constexpr int DisplayPage = 1;

    Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    PrinterDevice& printer_;
    GridModel grid_;
    TasksPerformedReport report_;
    std::int32_t startDateNumber_ = 0;
    std::int32_t endDateNumber_ = 0;
    int maxItemsPerPage_ = 50;
    bool running_ = false;
    QStackedWidget* pages_ = nullptr;

    QLineEdit* StartDate;
    QLineEdit* EndDate;
    QComboBox* User;
    QCheckBox* SortByUserName;
    QLineEdit* StartPageNo;
    QLineEdit* NoOnPage;
    QRadioButton* Prt;
    QRadioButton* dsp;
    QPushButton* Ok;
    QPushButton* MainMenu;
    QPushButton* Command1;
    QLabel* InfoBox;
    GridView* MSFlexGrid1;
};

} // namespace talvern
