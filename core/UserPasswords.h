#pragma once
#include <QString>
#include <cstdint>

namespace talvern {

// How the passwords of Users and the system-login code of SysVariables are stored.
//
// Password_U holds the Argon2id hash of the user's password. A password the administrator gives
// a new user is stored as InitialPasswordMarker followed by its hash: the user logs in with it
// once and must choose a new password at that login. Sp_Sv holds the hash of the system-login
// key: the first three and the last three characters of the code as typed.
class UserPasswords {
public:
    static inline const QString InitialPasswordMarker = QStringLiteral("INITIAL:");

    enum class Kind { Initial, Real };

    // The Password_U text for a password.
    static QString storedValue(const QString& password, Kind kind);
    static bool isInitial(const QString& stored);
    // Checks a typed password against Password_U, initial or not; false for an unusable value.
    static bool matches(const QString& typed, const QString& stored);
    // Checks the typed password against the hash of nobody's password, made once per process at the
    // cost of a real one: an unknown surname takes as long to refuse as a wrong password. False always.
    static bool matchesNobody(const QString& typed);
    // Makes that hash now, so that the first unknown surname costs no more than a later one.
    static void prepareNobody();

    // The first 3 and the last 3 characters of a typed password (a shorter one taken whole for both).
    static QString systemLoginKey(const QString& typed);
    // The Sp_Sv text for a system-login code; throws std::invalid_argument for an empty code.
    static QString systemLoginCodeValue(const QString& typedCode);

    // Conveniences for the administration program and the demo data; each opens the main database
    // file itself and throws db::DbError on failure.
    struct NewUser {
        QString UserCode_U;       // "001"
        QString UserCode2_U;      // operator code
        QString Surname_U;
        QString Othernames_U;
        QString AccessCode_U;     // "0".."9"
        QString UserType_U;       // "1" for a data-entry operator
        QString ProcessLimit_U;
        std::int32_t DateDefined_U = 0; // yyyymmdd
    };
    static void addUser(const QString& mainDbPath, const NewUser& user, const QString& password, Kind kind);
    // Replaces the password of the user with this code; false when there is no such user.
    static bool setPassword(const QString& mainDbPath, const QString& userCode, const QString& password, Kind kind,
                            std::int32_t passwordDate);
    static void setSystemLoginCode(const QString& mainDbPath, const QString& typedCode);
};

} // namespace talvern
