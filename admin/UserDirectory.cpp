/*
 * Reads the Users table of the main database for the user form. listingPrefix turns the logged-in
 * user's ProcessLimit_U into the prefix that decides which rows he sees. listLines and isListed
 * apply that prefix to every row or to one. checkLoggedInUser turns a missing row into the "User
 * not defined" end, and nextCode proposes a code for a new user. Each call opens its own
 * TableAccess, and nothing is kept between calls.
 */
#include "UserDirectory.h"
#include "core/Kov1.h"
#include "core/db/TableAccess.h"

namespace talvern::UserDirectory {

namespace {
constexpr int typeMismatch = 13;
constexpr int highestCode = 999;
} // namespace

std::optional<QString> listingPrefix(const Kov1State& state)
{
    // The empty prefix lists every row: startsWith("") holds for any limit, and substr(x, 1, 0) =
    // '' holds for any non-Null one.
    if (state.CurrentUserCode.isEmpty() || state.isSystemLogin())
        return QString();
    db::TableAccess users;
    users.Open(state.MainDbPath, QStringLiteral("Select * from Users where UserCode_U = ?"),
               {db::text(state.CurrentUserCode)});
    if (users.EndOfSet())
        return std::nullopt;
    return users.FieldText(QStringLiteral("ProcessLimit_U"));
}

bool checkLoggedInUser(const Kov1State& state, Dialogs& dialogs, const EndProgram& endProgram)
{
    try {
        // This tests whether a value is present, not its text, so a user whose ProcessLimit_U is
        // empty still counts as found.
        if (listingPrefix(state))
            return true;
    } catch (const db::DbError& e) {
        dialogs.inform(e.message());
        return false;
    }
    dialogs.inform(QStringLiteral("User not defined"));
    if (endProgram)
        endProgram();
    return false;
}

bool isListed(const std::optional<QString>& processLimit, const QString& prefix)
{
    // A row without a limit is everybody's: left out, the system login could not reach it.
    return !processLimit || processLimit->startsWith(prefix);
}

QString listLine(const QString& code, const QString& surname, const QString& othernames)
{
    return code + QStringLiteral(" - ") + surname.trimmed() + u' ' + othernames;
}

QStringList listLines(const QString& mainDbPath, const QString& prefix)
{
    db::TableAccess users;
    // substr, not LIKE: a "%" or "_" in a limit is a character like any other.
    users.Open(mainDbPath,
               QStringLiteral("Select * from Users where ProcessLimit_U is Null "
                              "or substr(ProcessLimit_U, 1, length(?)) = ?"),
               {db::text(prefix), db::text(prefix)});
    QStringList lines;
    // The query has no ORDER BY, so the lines come in whatever order the table returns them.
    for (; !users.EndOfSet(); users.MoveNext()) {
        lines << listLine(users.FieldText(QStringLiteral("UserCode_U")), users.FieldText(QStringLiteral("Surname_U")),
                          users.FieldText(QStringLiteral("Othernames_U")));
    }
    return lines;
}

std::optional<QString> nextCode(const QString& mainDbPath)
{
    db::TableAccess users;
    // Highest code first; for zero-padded three-digit codes, text order matches number order.
    users.Open(mainDbPath, QStringLiteral("Select UserCode_U from Users order by UserCode_U desc"));
    if (users.EndOfSet())
        return QStringLiteral("001");
    const QString highest = users.FieldText(QStringLiteral("UserCode_U")).trimmed();
    bool isNumber = false;
    const int value = highest.toInt(&isNumber);
    // The code is trimmed first, so blanks around it do not throw; typeMismatch is the code
    // carried by the error.
    if (highest.isEmpty() || IsAllDigits(highest) != 1 || !isNumber)
        throw db::DbError(QStringLiteral("Type mismatch: the highest user code \"%1\" is not a number").arg(highest),
                          typeMismatch);
    if (value >= highestCode)
        return std::nullopt;
    // The result is three digits padded with zeros: a highest code of "041" gives "042", and "009"
    // gives "010".
    return QStringLiteral("%1").arg(value + 1, 3, 10, QLatin1Char('0'));
}

} // namespace talvern::UserDirectory
