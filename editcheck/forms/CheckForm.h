#pragma once
#include "editcheck/CheckFormControls.h"
#include "core/TaskContext.h"
#include "editcheck/EditCheck.h"
#include "platform/GridModel.h"
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talvern {

class GridView;
class StatusLine;

// The edit-check form. The main window shows it modally (exec()) for "Edit &Check"; "Prev. Screen"
// ends that and hides it, after which the caller deletes it. It only reads the period of `state`.
class CheckForm final : public QDialog, private CheckFormControls {
    Q_OBJECT

public:
    explicit CheckForm(const TaskContext& context);
    ~CheckForm() override;

    GridModel& grid() { return grid_; }

private:
    void buildControls();
    void runEditCheck();
    void closeCheckDisplay();
    ReportOutputMode selectedMode() const;

    // CheckFormControls
    void showReportDisplay(const QString& caption) override;
    void closeReportDisplay() override;
    void setCaption(const QString& caption) override { setWindowTitle(caption); }

    Dialogs& dialogs_;
    PrinterDevice& printer_;
    GridModel grid_;
    EditCheck check_;

    QLabel* Label11 = nullptr;
    QListWidget* List2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    StatusLine* Status = nullptr;
};

} // namespace talvern
