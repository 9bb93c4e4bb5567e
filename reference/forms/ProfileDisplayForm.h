#pragma once
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "report/ReportDisplayControls.h"
#include <QDialog>
#include <functional>

class QPushButton;

namespace talvern {

class GridView;

// A grid display of a profile report: the grid MSFlexGrid1 and Command1 "&Close". It fills the grid
// when it is first shown (the form is shown modally, so once per opening); "&Close" hides the grid
// and the form and ends exec(). A database failure abandons the filling with its text in a message box.
class ProfileDisplayForm : public QDialog, public ReportDisplayControls {
    Q_OBJECT
public:
    ProfileDisplayForm(Dialogs& dialogs, std::function<void(GridModel&, ReportDisplayControls*)> fill,
                       QWidget* parent);
    ~ProfileDisplayForm() override;

    GridModel& grid() { return grid_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showReportDisplay(const QString& caption) override { setWindowTitle(caption); }
    void closeReportDisplay() override {}

    Dialogs& dialogs_;
    std::function<void(GridModel&, ReportDisplayControls*)> fill_;
    GridModel grid_;
    GridView* MSFlexGrid1;
    QPushButton* Command1;
    bool filled_ = false;
};

} // namespace talvern
