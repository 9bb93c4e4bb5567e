#pragma once
#include "admin/SystemVariables.h"
#include "core/EndProgram.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include <QDialog>
#include <QMap>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace talvern {

// "System Variable Table": edits the one SysVariables record of state.MainDbPath in place. The
// record is read once, when the form is made for a showing; "&Previous Screen" (MainMenu) is the
// only way out and stores it.
class SysStrucForm : public QDialog {
    Q_OBJECT
public:
    SysStrucForm(Kov1State& state, Dialogs& dialogs, const Clock& clock, EndProgram endProgram,
                 QWidget* parent = nullptr);

    void BrowseArchiveDatabase();
    // Stores and leaves; stays open after a refused value or a failed write.
    void leave();

public slots:
    // Escape and the window's own close do not leave: nothing may skip the store.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRecord();
    QLineEdit* box(const char* field) const { return boxes_.value(QString::fromLatin1(field)); }
    // Check1 .. Check4, in the order of SystemVariables::flagFields.
    std::array<QCheckBox*, 4> flagChecks() const { return {Check1, Check2, Check3, Check4}; }

    Kov1State& state_;
    Dialogs& dialogs_;
    const Clock& clock_;
    EndProgram endProgram_;
    SystemVariables record_;
    bool readFailed_ = false;

    QMap<QString, QLineEdit*> boxes_;  // by field name
    QLineEdit* UserCode_Sv;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QPushButton* MainMenu;
};

} // namespace talvern
