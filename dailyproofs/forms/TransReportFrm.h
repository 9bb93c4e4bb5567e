#pragma once
#include "platform/GridModel.h"
#include "report/ReportDisplayControls.h"
#include "report/ReportRoutines.h"
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace talvern {

class GridView;
class StatusLine;

// The report selection screen: the catalogue of the month's transaction reports, how a report is
// produced, and "&OK" to run it. The opener hands it the report routines it can run; a catalogue row
// whose routine is missing says so. The main window shows it modally; "Prev. Screen" closes it.
class TransReportFrm final : public QDialog, private ReportDisplayControls {
    Q_OBJECT

public:
    // `progress` watches the runs; by default a dialog with Cancel, shown once a run has lasted a second.
    TransReportFrm(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                   const Clock& clock, const ReportRoutines& routines, QWidget* parent = nullptr,
                   Progress* progress = nullptr);
    ~TransReportFrm() override;

    GridModel& grid() { return grid_; }
    // Set by "&OK" just before it runs a report; empty until then.
    const QString& reportTitle() const { return ReportTitle; }
    const QString& reportCode() const { return ReportCode; }
    // The selection inputs as a report routine is handed them.
    ReportSelection selectionSnapshot() const;

private:
    void buildControls();
    void Form_Load();
    void List2_Click();
    void Option3_Click();
    void Option4_Click();
    void RunSelectedReport();
    void CloseReportDisplay();
    SelectionChoice currentChoice() const;
    int selectedItem() const;  // from 0; -1 when none
    ReportOutputMode outputMode() const;

    // ReportDisplayControls
    void showReportDisplay(const QString& caption) override;
    void closeReportDisplay() override;
    void hideChartTitleBreak() override;

    const Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    PrinterDevice& printer_;
    const Clock& clock_;
    const ReportRoutines& routines_;
    std::unique_ptr<Progress> ownProgress_;
    Progress& progress_;
    GridModel grid_;
    QString ReportTitle;
    QString ReportCode;
    QStackedWidget* pages_ = nullptr;
    static constexpr int ChoicesPage = 0;
    static constexpr int DisplayPage = 1;

    QLabel* Label11 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    StatusLine* Label3 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
};

} // namespace talvern
