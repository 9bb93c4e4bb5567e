#pragma once
#include "core/Kov1State.h"
#include "platform/Dialogs.h"
#include "reference/maintenance/MaintenanceSession.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace talvern {

// The help-text form's rules over the table Help of the maintenance help file (Pelmar.hlp in
// AppDir). EditMode (in the state) is the mode chosen on the form: 1 add, 2 modify, 3 delete;
// KeyIsValid says the number in the box was accepted for that mode. `buttonActive` tells a rule
// that a command button has the focus: its messages and moves of the focus are then the button's.
// Database failures throw db::DbError.
class HelpMaintenance {
public:
    HelpMaintenance(Kov1State& state, Dialogs& dialogs);

    static QString missingFileMessage(const QString& appDir);
    bool fileExists() const;

    // Every HelpNo of the file, in the table's own order; empty, after the missing-file message,
    // when there is no file.
    QStringList load();

    // LookUpHelpNo: checks the number against the file for the mode in force and sets KeyIsValid.
    // The found row's text when Modify or Delete accepted the number; nullopt otherwise.
    std::optional<QString> lookUp(const QString& number, bool buttonActive);

    struct SaveOutcome {
        enum class Focus { None, Number, Text };
        Focus focus = Focus::None;
        std::optional<QString> status;  // set when a row was added, modified or deleted
    };
    // SaveHelpMessage: the checks, then the add, modify or (after its confirmation) delete.
    SaveOutcome save(const QString& number, const QString& text, bool buttonActive);

    static constexpr const char* notValidMessage = "Help No is not valid";

private:
    QString path() const;
    bool keyAccepted() const;

    Kov1State& state_;
    Dialogs& dialogs_;
    MaintenanceSession session_;
    int acceptedMode_ = 0;  // the mode the number in the box was accepted for
    int acceptedNumber_ = 0;
};

} // namespace talvern
