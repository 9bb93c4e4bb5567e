#pragma once
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "reference/maintenance/MaintenanceSession.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace talvern {

// The boxes of the user form that take the focus.
enum class UserBox { None, Code, Surname, Othernames, AccessCode, Password };

// The user form's boxes as its rules read and change them.
struct UserEntry {
    QString code;          // UserCd
    QString surname;       // Surname
    QString othernames;    // Othernames
    QString accessCode;    // AccessCode
    QString password;      // Password: what was typed; a stored password never comes back here
    QString userType;      // Text1
    bool authorize = false; // Check1
    QString status;        // Message
    UserBox focus = UserBox::None; // where a rule sends the focus
};

// The user form's rules over Users of the main database. EditMode (in the state) is the form's
// mode: 1 add, 2 modify, 3 delete, 0 when no code is accepted. Messages go through `dialogs`.
// Database failures of load, save and clear throw db::DbError; the look-up reports its own.
class UserMaintenance {
public:
    UserMaintenance(Kov1State& state, Dialogs& dialogs, const Clock& clock);

    // The form's load: the listing prefix and the list lines. nullopt once "User not defined" has
    // been shown: the logged-in user's code is gone and the caller ends the program.
    std::optional<QStringList> load();

    // UserCd losing the focus: the code looked up among the listed users, or the next free code
    // proposed for a new one.
    void lookUp(UserEntry& entry);

    // What a save or delete did to the code list.
    struct Outcome {
        QString addedListLine;   // an added user's list line
        QString deletedCode;     // a deleted user's code: its list item goes
    };
    // Save, and Delete after EditMode = 3.
    Outcome save(UserEntry& entry);
    // ClearUserFields: `withCode` > 0 empties the code box too.
    void clear(UserEntry& entry, int withCode);

private:
    bool checksPass(UserEntry& entry);
    bool mayWrite(const UserEntry& entry) const;
    // The code of another user already holding the entry's surname (letter case aside), or "".
    QString otherSurnameHolder(const UserEntry& entry) const;
    void add(UserEntry& entry, Outcome& outcome);
    void modify(UserEntry& entry);
    void remove(UserEntry& entry, Outcome& outcome);
    // The row the last look-up found, while the code box still holds its code.
    bool holdsFoundRow(const UserEntry& entry) const;
    std::int32_t today() const;

    Kov1State& state_;
    Dialogs& dialogs_;
    const Clock& clock_;
    MaintenanceSession session_;
    QString listPrefix_;
    QString foundCode_;
};

} // namespace talvern
