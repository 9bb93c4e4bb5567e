#pragma once
#include "core/Kov1State.h"
#include "platform/Dialogs.h"
#include "reference/maintenance/MaintenanceSession.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace talvern {

// The task form's rules over Tasks of the main database. The form runs them in the order its
// events come: every change of the code box's text, the look-up, the save. EditMode (in the
// state) is the form's mode: 1 add, 2 rename, 3 delete, 0 when no code is accepted. Messages go
// through `dialogs`; database failures of load and save throw db::DbError.
class TaskMaintenance {
public:
    // A task's code is three digits; older rows may hold four characters.
    static constexpr int CodeWidth = 3;

    TaskMaintenance(Kov1State& state, Dialogs& dialogs);

    // Every task in code order as list lines: the code, " - ", the title.
    QStringList load();
    static QString listLine(const QString& code, const QString& title);

    // What a change of the code box's text asks of the form.
    enum class CodeText { Stays, MoveOn, Refused };
    // The code-change rule: no mode, entry state 1; a third digit moves on, anything but digits is
    // refused ("Task Code should be three digits").
    CodeText codeChanged(const QString& text);
    void titleChanged() { entryState_ = 2; }
    // TaskEntryState: 1 after a change of the code, 2 after a change of the title.
    int entryState() const { return entryState_; }

    // The code a box's text stands for: what comes before the first blank, at most four characters
    // (a picked list line gives its code, old four-character codes included).
    static QString codeOf(const QString& text);
    // The look-up of a code as codeOf gives it: the stored title when found (EditMode 2), nullopt
    // when not (EditMode 1) or after a message (EditMode 0).
    std::optional<QString> lookUp(const QString& code);

    struct Outcome {
        enum class Focus { None, Code, Title };
        Focus focus = Focus::None;
        QString addedListLine;   // an added task's list line
        QString deletedCode;     // a deleted task's code: its list item goes
        bool stored = false;     // added or renamed: the boxes are to be cleared
    };
    // SaveTask's checks and its add, rename or delete (after the form's look-up again when the
    // entry state is 1). The status line comes back in `status`.
    Outcome save(const QString& code, const QString& title, QString& status);

    // True when the main window checks this task: deleting it would grant it to every level.
    static bool isMenuTask(const QString& code);
    static QString menuTaskMessage(const QString& code);

private:
    Kov1State& state_;
    Dialogs& dialogs_;
    MaintenanceSession session_;
    int entryState_ = 0;
};

} // namespace talvern
