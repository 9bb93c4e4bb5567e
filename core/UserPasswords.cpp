/*
 * Stores and checks user passwords and the system-login code as Argon2id hashes through
 * PasswordCipher. Initial passwords carry a text marker ahead of the hash, and matches strips it
 * before checking. The database helpers open the main file themselves. They write either a Users
 * row's Password_U with its date, or the first SysVariables record's Sp_Sv.
 */
#include "UserPasswords.h"
#include "PasswordCipher.h"
#include "db/TableAccess.h"
#include <QUuid>
#include <stdexcept>

namespace talvern {

using db::number;
using db::TableAccess;
using db::text;

QString UserPasswords::storedValue(const QString& password, Kind kind)
{
    const QString hash = PasswordCipher::Encrypt(password);
    // The marker is prefixed to the hash, never hashed with it, so isInitial can read it without a
    // check.
    return kind == Kind::Initial ? InitialPasswordMarker + hash : hash;
}

bool UserPasswords::isInitial(const QString& stored)
{
    return stored.startsWith(InitialPasswordMarker);
}

bool UserPasswords::matches(const QString& typed, const QString& stored)
{
    // The marker is removed first, because Verify would not parse "INITIAL:$argon2id$…" as a hash.
    return PasswordCipher::Verify(typed, isInitial(stored) ? stored.mid(InitialPasswordMarker.size()) : stored);
}

namespace {

const QString& nobodysHash()
{
    // A random UUID as the secret means no typed text is expected to match. The function-local
    // static makes it once per process, on first use.
    static const QString decoy = PasswordCipher::Encrypt(QUuid::createUuid().toString());
    return decoy;
}

} // namespace

bool UserPasswords::matchesNobody(const QString& typed)
{
    // The result is thrown away: only the time a real check takes matters here.
    PasswordCipher::Verify(typed, nobodysHash());
    return false;
}

void UserPasswords::prepareNobody()
{
    nobodysHash();
}

QString UserPasswords::systemLoginKey(const QString& typed)
{
    // "abcdefgh" gives "abc" + "fgh" = "abcfgh". "ab" gives "ab" + "ab" = "abab", since left and
    // right return the whole of a shorter text.
    return typed.left(3) + typed.right(3);
}

QString UserPasswords::systemLoginCodeValue(const QString& typedCode)
{
    if (typedCode.isEmpty())
        throw std::invalid_argument("the system-login code may not be empty");
    // The key is hashed, not the whole code, so only the first and last three characters of what
    // is typed at login count.
    return PasswordCipher::Encrypt(systemLoginKey(typedCode));
}

void UserPasswords::addUser(const QString& mainDbPath, const NewUser& user, const QString& password, Kind kind)
{
    TableAccess users;
    users.Open(mainDbPath, QStringLiteral("Users"));
    users.AddNew();
    users.SetFieldText(QStringLiteral("UserCode_U"), user.UserCode_U);
    users.SetFieldText(QStringLiteral("UserCode2_U"), user.UserCode2_U);
    users.SetFieldText(QStringLiteral("Surname_U"), user.Surname_U);
    users.SetFieldText(QStringLiteral("Othernames_U"), user.Othernames_U);
    users.SetFieldText(QStringLiteral("AccessCode_U"), user.AccessCode_U);
    users.SetFieldText(QStringLiteral("UserType_U"), user.UserType_U);
    users.SetFieldText(QStringLiteral("ProcessLimit_U"), user.ProcessLimit_U);
    users.SetFieldValue(QStringLiteral("DateDefined_U"), number(user.DateDefined_U));
    // A new user's password is dated the day the user is defined.
    users.SetFieldValue(QStringLiteral("PasswordDate_U"), number(user.DateDefined_U));
    users.SetFieldText(QStringLiteral("Password_U"), storedValue(password, kind));
    users.Update();
    users.Close();
}

bool UserPasswords::setPassword(const QString& mainDbPath, const QString& userCode, const QString& password,
                                Kind kind, std::int32_t passwordDate)
{
    TableAccess users;
    users.Open(mainDbPath, QStringLiteral("SELECT * FROM Users WHERE UserCode_U = ?"), {text(userCode)});
    // Nothing is written when the code is unknown.
    if (users.EndOfSet())
        return false;
    users.Edit();
    users.SetFieldText(QStringLiteral("Password_U"), storedValue(password, kind));
    users.SetFieldValue(QStringLiteral("PasswordDate_U"), number(passwordDate));
    users.Update();
    users.Close();
    return true;
}

void UserPasswords::setSystemLoginCode(const QString& mainDbPath, const QString& typedCode)
{
    const QString value = systemLoginCodeValue(typedCode);
    TableAccess systemVariables;
    systemVariables.Open(mainDbPath, QStringLiteral("SysVariables"));
    // Only the first record is edited. An empty table gets its first record here.
    if (systemVariables.EndOfSet())
        systemVariables.AddNew();
    else
        systemVariables.Edit();
    systemVariables.SetFieldText(QStringLiteral("Sp_Sv"), value);
    systemVariables.Update();
    systemVariables.Close();
}

} // namespace talvern
