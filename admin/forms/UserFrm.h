#pragma once
#include "admin/UserMaintenance.h"
#include "core/EndProgram.h"
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvern {

// The user form: keeps Users of state.MainDbPath. The constructor runs the form's load; when the
// logged-in user is no longer in Users it says "User not defined", ends the program and ended()
// is true: do not show it then. "&Prev Screen" hides it and ends exec().
class UserFrm : public QDialog {
    Q_OBJECT
public:
    UserFrm(Kov1State& state, Dialogs& dialogs, const Clock& clock, EndProgram endProgram, QWidget* parent = nullptr);

    bool ended() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserEntry readEntry() const;
    void showEntry(const UserEntry& entry, bool forceFocus = false);
    // Runs a rule over the boxes and shows what it leaves; after a database failure the boxes stay.
    void withEntry(const std::function<void(UserEntry&)>& rule);
    void save();
    void removeListItem(const QString& code);

    Dialogs& dialogs_;
    Kov1State& state_;
    UserMaintenance logic_;
    bool ended_ = false;

    QComboBox* UserCd;
    QLineEdit* Surname;
    QLineEdit* Othernames;
    QComboBox* AccessCode;
    QLineEdit* Password;
    QLineEdit* Text1;
    QCheckBox* Check1;
    QPushButton* Del;
    QPushButton* Save;
    QPushButton* ClearData;
    QPushButton* Mode;
    QLabel* Label2;
    QLabel* Message;
};

} // namespace talvern
