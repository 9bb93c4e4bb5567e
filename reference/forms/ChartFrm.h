#pragma once
#include "MaintenanceForm.h"
#include "reference/maintenance/ChartMaintenance.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace talvern {

// "Charts of Accounts": keeps the Charts table of state.MainDbPath, saving rows under
// state.CurrentUserCode. The constructor runs the form's load (the code list); a database error
// there is shown through `dialogs` and leaves the list empty. Show it modally with exec();
// "&Previous Screen" hides it and ends exec().
class ChartFrm : public MaintenanceFormOf<ChartMaintenance, ChartEntry> {
    Q_OBJECT
public:
    ChartFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readExtraBoxes(ChartEntry& entry) const override;
    void showExtraBoxes(const ChartEntry& entry) override;
    void search();
    void pick(QListWidgetItem* item);

    QLineEdit* Text3;
    QLineEdit* Text2;
    QListWidget* List1;
    bool centred_ = false;
};

} // namespace talvern
