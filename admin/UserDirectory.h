#pragma once
#include "core/EndProgram.h"
#include "core/Kov1State.h"
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace talvern {

// The users a logged-in user sees on the user form, and the codes it numbers new users with.
// Every function reads Users of the main database and throws db::DbError when it cannot.
namespace UserDirectory {

// The prefix by which the user form lists users: empty for the system login and before any login,
// else the logged-in user's ProcessLimit_U. nullopt when his code is no longer in Users.
std::optional<QString> listingPrefix(const Kov1State& state);

// What the user form's load checks wherever Users is reached after the login: a logged-in user
// whose code is gone is told "User not defined" and the program ends (false). A database failure
// is shown and gives false too, ending nothing.
bool checkLoggedInUser(const Kov1State& state, Dialogs& dialogs, const EndProgram& endProgram);

// True when a row with this ProcessLimit_U (nullopt for Null) is in the list under the prefix.
bool isListed(const std::optional<QString>& processLimit, const QString& prefix);

// The list lines of the users under the prefix, in the table's order: code, " - ", the trimmed
// surname, " ", the other names.
QStringList listLines(const QString& mainDbPath, const QString& prefix);
QString listLine(const QString& code, const QString& surname, const QString& othernames);

// The code for a new user: one above the highest code of every user, three digits; "001" for an
// empty table; nullopt when "999" is taken. A highest code that is not a number throws.
std::optional<QString> nextCode(const QString& mainDbPath);

} // namespace UserDirectory

} // namespace talvern
