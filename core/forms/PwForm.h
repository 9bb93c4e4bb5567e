#pragma once
#include "core/Login.h"
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvern {

// The login form: the process period, surname, password and an optional new password.
// On success it emits loggedIn() and then closes; what follows (the splash) is the receiver's business.
class PwForm : public QWidget {
    Q_OBJECT

public:
    PwForm(Kov1State& state, Dialogs& dialogs, const Clock& clock, Cursor& cursor, QString dataDirectory,
           EndProgram endProgram, QWidget* parent = nullptr);

signals:
    void loggedIn();

private:
    void buildControls();
    void fillPeriodLists(const QDate& today);
    void rebuildRunList();
    void attemptLogin();
    void cancel();

    Login login_;
    EndProgram endProgram_;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLineEdit* PwSurname = nullptr;
    QLineEdit* OldPw = nullptr;
    QLineEdit* NewPw1 = nullptr;
    QLineEdit* NewPw2 = nullptr;
    QPushButton* PwOk = nullptr;
    QPushButton* PwCancel = nullptr;
    QLabel* Info = nullptr;
};

} // namespace talvern
