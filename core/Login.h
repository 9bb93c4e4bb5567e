#pragma once
#include "EndProgram.h"
#include "Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvern {

namespace db {
class TableAccess;
}

// What the login form holds when an attempt is made.
struct LoginEntries {
    QString year;           // Combo1
    QString month;          // Combo2
    QString run;            // Combo3
    QString surname;        // PwSurname
    QString password;       // OldPw
    QString newPassword;    // NewPw1
    QString newPassword2;   // NewPw2
};

// The values of the system-variables record the login uses.
struct LoginSystemVariables {
    QString CompanyName_Sv;
    QString Sp_Sv;
    QString NoOfInteger_Sv;
    QString NoOfNonInteger_Sv;
};

// The login logic behind PwForm: the period, the database paths and the password check.
// Every message goes through Dialogs; nothing here touches a widget.
class Login {
public:
    using InfoSink = std::function<void(const QString&)>;

    Login(Kov1State& state, Dialogs& dialogs, const Clock& clock, Cursor& cursor, QString dataDirectory,
          EndProgram endProgram);

    // SetInitialVariables then, when the period is accepted, ProcessLogin. True when logged in.
    bool attempt(const LoginEntries& entries, const InfoSink& showInfo = {});

    // Checks the period, sets the period variables and the database paths, and says which of the
    // main and DATN files is missing. False (after a message) when the period is refused, then
    // nothing of it has been used, or when the main database is missing.
    bool SetInitialVariables(const LoginEntries& entries);
    // Reads the system-variables record, checks the regional settings and the password. An error
    // on the way is shown as its text and ", Error No = " and its number, and gives false.
    bool ProcessLogin(const LoginEntries& entries, const InfoSink& showInfo = {});
    // Identifies the user (or the system login), handles the password change, and on success
    // sets CurrentUserCode and AccessLevel. Throws db::DbError when Users cannot be read or the
    // composition rule is not a number.
    bool CheckPassword(const LoginEntries& entries, const LoginSystemVariables& systemVariables);

    // Throws db::DbError when the record cannot be read.
    static LoginSystemVariables readSystemVariables(const QString& mainDbPath);
    // The composition message for a new password that has too few digits or other characters.
    static std::optional<QString> compositionError(const QString& newPassword, int minimumDigits,
                                                   int minimumOthers, const QString& newLine);

private:
    bool checkCredentials(const LoginEntries& entries, const LoginSystemVariables& systemVariables);
    // The codes of the users the look-up by surname found, the look-up left on its first row.
    static QStringList surnameHolders(db::TableAccess& users);
    bool checkSystemLogin(const QString& key, const QString& surname, const QString& storedCode);
    bool changePassword(const LoginEntries& entries, const LoginSystemVariables& systemVariables,
                        db::TableAccess& users);
    void reportMissing(const QString& path);

    Kov1State& state_;
    Dialogs& dialogs_;
    const Clock& clock_;
    Cursor& cursor_;
    QString dataDirectory_;
    EndProgram endProgram_;
};

} // namespace talvern
