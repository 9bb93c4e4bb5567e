#pragma once
#include "admin/AccessLevels.h"
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvern {

// "Define Access Levels for Tasks": ten tasks a page, a box per access level, written back to
// Tasks of state.MainDbPath. Each showing loads the first page; "&Prev Screen" hides it and
// ends exec().
class TaskAccessFrm : public QDialog {
    Q_OBJECT
public:
    TaskAccessFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent = nullptr);

    void ClearAccessGrid();
    void LoadAccessPage();
    void SaveAccessLevels();
    void NextPage();
    void PrevPage();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PageRow {
        QLabel* TaskCode;
        QLabel* Label5;
        std::array<QCheckBox*, AccessLevels::PageRows> boxes;  // by access level
    };
    void fill(const std::vector<AccessRow>& rows, int firstRow);
    std::vector<AccessRow> pageRows() const;
    // The code of the first row that has one, from the top or from the foot; "" for a blank page.
    QString edgeCode(bool fromFoot) const;
    // Asks "Save any change(s) made?." and saves on Yes.
    void offerSave();
    // A paging or loading failure is shown with ", Error Number = ".
    void reading(const std::function<void()>& action);
    void leaveStartCode();

    Kov1State& state_;
    Dialogs& dialogs_;
    AccessLevels logic_;

    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* StTaskCode;
    std::array<PageRow, AccessLevels::PageRows> rows_;
    QPushButton* Save;
    QPushButton* Prev;
    QPushButton* Next;
    QPushButton* Clear;
    QPushButton* PrevScrn;
    QLabel* MsgText;
};

} // namespace talvern
