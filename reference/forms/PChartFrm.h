#pragma once
#include "ProfileReportForm.h"
#include "reference/profiles/ChartsProfile.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace talvern {

// "Charts of Accounts Report Form": prints the chart of accounts of state.MainDbPath as "(RKOV 01)"
// (Command1 "Print"), shows the same selection in ChartDisplayFrm (Command2 "Display", modal) and fills
// the code parts from the new codes (Command4 "Split NewChart"). Show it modally with exec();
// "Prev. Screen" hides it and ends exec().
class PChartFrm final : public ProfileReportForm {
    Q_OBJECT
public:
    explicit PChartFrm(const TaskContext& context);

    ChartsReportOptions options() const;
    ChartsSelection selection() const;

private:
    void showDisplay();

    ChartsProfile profile_;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame1;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command4;
};

} // namespace talvern
