#pragma once
#include "admin/DatabaseFileTask.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvern {

// The layout and the behaviour the backup, restore and packing forms share: a source box and a
// destination box that open their file dialogs, "&OK", "&Prev Screen", "&Main Menu" and the
// message line. The work is DatabaseFileTask's.
//
// A box opens its dialog when it gains the focus by the mouse, by Tab or Backtab or by a move of
// the "&OK" checks, and on a click while it has the focus; never when the window is activated
// again after a dialog or a message box. The boxes are enabled once the window is active, and the
// form opens with the focus on "&OK".
class DatabaseFileForm : public QDialog, private DatabaseFileControls {
    Q_OBJECT

public:
    DatabaseFileForm(DatabaseFileJob job, Kov1State& state, Dialogs& dialogs, Cursor& cursor, const Clock& clock,
                     QWidget* parent = nullptr);
    ~DatabaseFileForm() override;

    // The window has no way out but its two buttons.
    void reject() override {}

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildControls(const DatabaseFileLook& look);
    QLineEdit* box(FileBox which) const;
    // The dialog opens once the event that asked for it has been handled.
    void askForDialog(FileBox which);

    // DatabaseFileControls
    QString boxText(FileBox which) const override;
    void setBoxText(FileBox which, const QString& text) override;
    void setUpdateMessage(const QString& text) override;
    void focusBox(FileBox which) override;

    DatabaseFileTask task_;
    bool focusedByPress_[2] = {false, false};
    bool dialogAsked_ = false;

    QLabel* Label1 = nullptr;
    QLineEdit* SourceName = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* DestinationName = nullptr;
    QPushButton* okButton_ = nullptr;  // BackUp, Restore or Compact
    QPushButton* PrevScrn = nullptr;
    QPushButton* MainMenu = nullptr;
    QLabel* UpdateMessage = nullptr;
};

} // namespace talvern
