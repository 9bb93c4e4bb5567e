#pragma once
#include "core/Kov1State.h"
#include "platform/Dialogs.h"
#include "reference/maintenance/MaintenanceSession.h"
#include <QDialog>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

namespace talvern {

// What the chart and supplier forms have in common: a code combo box, the title box Text1, the
// buttons Command1 "&Save", Command3 "&Delete", Command4 "&Clear" and Command2 "&Previous Screen",
// and the status line Label5; a database failure of any action is shown as one message box.
class MaintenanceForm : public QDialog {
    Q_OBJECT
public:
    MaintenanceForm(Dialogs& dialogs, const QString& codeBoxName, QWidget* parent);

protected:
    // True when the widget is a command button: while one has the focus, moving it is left to the
// button's own routine.
bool isCommandButton(const QWidget* widget);

// Runs an action; a database failure abandons it with the error text in a message box.
    bool guarded(const std::function<void()>& action);

    void readBoxes(MaintenanceEntry& entry) const;
    void showBoxes(const MaintenanceEntry& entry);
    void fillCodeList(const QStringList& lines);
    // The code list's drop-down made wide enough for these lines as well.
    void widenListFor(const QStringList& lines);
    // The box scrolled back to the start of its text, where the code stands.
    void showCodeStart();
    // A stored row: its line added to the code list when it is new, and the focus back on the code.
    void afterSave(const MaintenanceSession::SaveOutcome& outcome);
    void afterDelete(bool deleted);

    virtual void save() = 0;
    virtual void deleteCurrent() = 0;
    virtual void clear() = 0;
    virtual void codeLostFocus() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Dialogs& dialogs_;
    QGridLayout* grid_;
    QComboBox* codeBox_;
    QStringListModel* codeList_;
    QPlainTextEdit* Text1;
    QLabel* Label5;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command2;
    int listWidth_ = 0;  // pixels of the widest line measured
};

// The buttons and the code box's look-up wired to a form's rules (`Logic` over an `Entry`).
template <class Logic, class Entry>
class MaintenanceFormOf : public MaintenanceForm {
public:
    MaintenanceFormOf(Kov1State& state, Dialogs& dialogs, const QString& codeBoxName, QWidget* parent)
        : MaintenanceForm(dialogs, codeBoxName, parent), logic_(state.MainDbPath, state.CurrentUserCode)
    {
    }

protected:
    // The boxes beyond the common ones.
    virtual void readExtraBoxes(Entry&) const {}
    virtual void showExtraBoxes(const Entry&) {}

    // Runs a rule over the boxes as they stand and shows what it leaves in them; after a database
    // failure the boxes stay as they were.
    void withEntry(const std::function<void(Entry&)>& rule)
    {
        Entry entry;
        readBoxes(entry);
        readExtraBoxes(entry);
        if (!guarded([&] { rule(entry); }))
            return;
        showExtraBoxes(entry);
        showBoxes(entry);
    }

    void save() override
    {
        MaintenanceSession::SaveOutcome outcome;
        withEntry([&](Entry& entry) { outcome = logic_.save(entry); });
        afterSave(outcome);
    }
    void deleteCurrent() override
    {
        bool deleted = false;
        withEntry([&](Entry& entry) { deleted = logic_.deleteCurrent(entry); });
        afterDelete(deleted);
    }
    void clear() override
    {
        withEntry([this](Entry& entry) { logic_.clear(entry); });
    }
    void codeLostFocus() override
    {
        withEntry([this](Entry& entry) { logic_.lookUp(entry); });
    }

    Logic logic_;
};

// True when a focus-out event is the widget really losing the focus.
bool isFocusLeaving(const QEvent* event);

// True when the widget is a command button: while one has the focus, moving it is left to the
// button's own routine.
bool isCommandButton(const QWidget* widget);

// Runs an action; a database failure abandons it with the error text in a message box. False then.
bool guarded(Dialogs& dialogs, const std::function<void()>& action);

} // namespace talvern
