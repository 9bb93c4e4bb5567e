#pragma once
#include "admin/HelpMaintenance.h"
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talvern {

// "Help Form": adds, modifies and deletes the texts of the maintenance help file. It opens in the
// mode layout (choose a mode, "&OK"); the entry layout holds the number, the text and the buttons.
// The number list is filled once, when the form is made.
class HelpFrm : public QDialog {
    Q_OBJECT
public:
    HelpFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent = nullptr);

    void LookUpHelpNo();
    void SaveHelpMessage();
    void ClearHelpFields(int clearCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseMode();
    void showEntryLayout(bool entry);
    void numberTyped(const QString& text);
    // After a look-up run by typing, Enter or leaving the number box.
    void followUp();
    bool buttonActive() const;

    Kov1State& state_;
    Dialogs& dialogs_;
    HelpMaintenance logic_;

    QGroupBox* Frame1;
    QRadioButton* AddOpt;
    QRadioButton* ModifyOpt;
    QRadioButton* DeleteOpt;
    QPushButton* OK;
    QPushButton* MainMenu;
    QLabel* Label6;
    QLabel* Label1;
    QComboBox* HelpN;
    QLabel* Label2;
    QPlainTextEdit* HText;
    QPushButton* Save;
    QPushButton* ClearData;
    QPushButton* Mode;
    QLabel* Message;
};

} // namespace talvern
