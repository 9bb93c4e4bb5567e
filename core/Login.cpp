/*
 * Checks the login window's entries and, on success, fills the shared state with the period, the
 * database paths and the user. attempt runs SetInitialVariables, which parses the period and sets
 * the paths, before ProcessLogin, which reads SysVariables, checks regional settings, loads lookup
 * tables and checks the password. An empty surname tries the system login against SysVariables'
 * stored code; otherwise the one Users row with that trimmed surname is checked, with an optional
 * password change. Each refusal is shown through dialogs_ and returns false.
 */
#include "Login.h"
#include "CheckRegionalSettings.h"
#include "Kov1.h"
#include "PasswordCipher.h"
#include "ProcessPeriod.h"
#include "UserPasswords.h"
#include "db/DatabaseFiles.h"
#include "db/TableAccess.h"
#include <QDir>
#include <QFileInfo>

namespace talvern {

using db::DbError;
using db::TableAccess;

namespace {

// The error number sent with each DbError this file throws for a value that should be a number.
constexpr int typeMismatch = 13;

// Reads one password rule from SysVariables: " 2 " gives 2. An empty or non-numeric value throws,
// which ProcessLogin catches and shows, so the login fails.
int ruleNumber(const QString& field, const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok)
        throw DbError(QStringLiteral("Type mismatch: %1 of SysVariables is \"%2\", not a number").arg(field, value),
                      typeMismatch);
    return n;
}

} // namespace

Login::Login(Kov1State& state, Dialogs& dialogs, const Clock& clock, Cursor& cursor, QString dataDirectory,
             EndProgram endProgram)
    : state_(state), dialogs_(dialogs), clock_(clock), cursor_(cursor), dataDirectory_(std::move(dataDirectory)),
      endProgram_(std::move(endProgram))
{
    // Done once per Login, before any attempt can reach UserPasswords::matchesNobody in
    // CheckPassword.
    UserPasswords::prepareNobody();
}

bool Login::attempt(const LoginEntries& entries, const InfoSink& showInfo)
{
    // ProcessLogin runs only when SetInitialVariables succeeded, since it reads the MainDbPath set
    // there.
    return SetInitialVariables(entries) && ProcessLogin(entries, showInfo);
}

bool Login::SetInitialVariables(const LoginEntries& entries)
{
    const auto parsed = ProcessPeriod::parse(entries.year, entries.month, entries.run, clock_.today().year());
    if (const QString* refusal = std::get_if<QString>(&parsed)) {
        dialogs_.inform(*refusal);
        return false;
    }
    const ProcessPeriod& period = std::get<ProcessPeriod>(parsed);

    state_.AppDir = dataDirectory_;
    state_.Period = period;
    state_.DataDbPath = db::DatabaseFiles::dataDbPath(state_.AppDir, period.year);
    state_.MergedDbPath = db::DatabaseFiles::mergedDbPath(state_.AppDir, period.year);
    state_.MainDbPath = db::DatabaseFiles::mainDbPath(state_.AppDir, period.year);

    // Without the main database the login stops at this one message (the engine's own "unable to open" would
    // only repeat it); a missing data database only informs and the login goes on.
    if (!QFileInfo(state_.MainDbPath).isFile()) {
        reportMissing(state_.MainDbPath);
        return false;
    }
    if (!QFileInfo(state_.DataDbPath).isFile())
        reportMissing(state_.DataDbPath);
    return true;
}

void Login::reportMissing(const QString& path)
{
    dialogs_.inform(QDir::toNativeSeparators(path) + QStringLiteral(" Not Found; please make available to proceed"));
}

bool Login::ProcessLogin(const LoginEntries& entries, const InfoSink& showInfo)
{
    state_.NewLine = QStringLiteral("\r\n");
    state_.ReportFontSize = 9;
    state_.ReportFontName = QStringLiteral("Courier New");
    try {
        const LoginSystemVariables systemVariables = readSystemVariables(state_.MainDbPath);
        BusyGuard busy(cursor_);
        // A false answer ends the login; this check is also handed endProgram_.
        if (!CheckRegionalSettings(state_, systemVariables.CompanyName_Sv, clock_, dialogs_, endProgram_))
            return false;
        LoadLookupTables(state_);
        if (showInfo)
            showInfo(QStringLiteral("Validating Password; Please Wait !"));
        // checkCredentials can throw DbError for a bad access level or password rule. The handlers
        // below turn that into a message and a false result.
        return CheckPassword(entries, systemVariables);
    } catch (const DbError& e) {
        dialogs_.inform(e.displayText());
    } catch (const std::exception& e) {
        dialogs_.inform(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

LoginSystemVariables Login::readSystemVariables(const QString& mainDbPath)
{
    // Fields are read as text from the record the table opens on. The two rule values are
    // converted only if a password change needs them.
    TableAccess record;
    record.Open(mainDbPath, QStringLiteral("SysVariables"));
    LoginSystemVariables values;
    values.CompanyName_Sv = record.FieldText(QStringLiteral("CompanyName_Sv"));
    values.Sp_Sv = record.FieldText(QStringLiteral("Sp_Sv"));
    values.NoOfInteger_Sv = record.FieldText(QStringLiteral("NoOfInteger_Sv"));
    values.NoOfNonInteger_Sv = record.FieldText(QStringLiteral("NoOfNonInteger_Sv"));
    record.Close();
    return values;
}

bool Login::CheckPassword(const LoginEntries& entries, const LoginSystemVariables& systemVariables)
{
    // Every refusal pays for one hash at the cost of a real password, whether or not a stored one
    // was there to check, so the answer's delay does not tell which surnames exist or which users
    // have no usable password.
    const int hashesBefore = PasswordCipher::verificationCount();
    const bool loggedIn = checkCredentials(entries, systemVariables);
    // When checkCredentials refused without counting any verification, one hash is spent on
    // matchesNobody. An unknown surname is one such case: checkSystemLogin returns at once for a
    // non-empty surname, and the empty lookup refuses before any hash.
    if (!loggedIn && PasswordCipher::verificationCount() == hashesBefore)
        UserPasswords::matchesNobody(entries.password);
    return loggedIn;
}

bool Login::checkCredentials(const LoginEntries& entries, const LoginSystemVariables& systemVariables)
{
    // The key is tried only for the system login, which an empty surname selects.
    const QString key = UserPasswords::systemLoginKey(entries.password);
    const QString surname = entries.surname.trimmed();

    // The system-login code opens the system login only, never a named user's account.
    if (checkSystemLogin(key, surname, systemVariables.Sp_Sv))
        return true;

    TableAccess users;
    // A surname stored with blanks around it (an older row, or one converted from an old file) is
    // found as well: its user would otherwise be locked out.
    users.Open(state_.MainDbPath,
               QStringLiteral("SELECT * FROM Users WHERE Trim(Surname_U) = ? COLLATE NOCASE ORDER BY UserCode_U"),
               {db::text(surname)});
    // An empty result at once means no row has this surname, compared trimmed and without regard
    // to case.
    if (users.EndOfSet()) {
        dialogs_.inform(QStringLiteral("Surname not defined"));
        return false;
    }
    // A surname two users share would always open the account the engine returns first: neither
    // is tried until the system login has renamed one of them.
    const QStringList holders = surnameHolders(users);
    // surnameHolders rewinds to the first row, so with one holder the fields read below are that
    // user's.
    if (holders.size() > 1) {
        dialogs_.inform(QStringLiteral("Surname used by more than one user (") + holders.join(QStringLiteral(", ")) +
                        QStringLiteral(");") + state_.NewLine +
                        QStringLiteral("the system login must rename one of them before either can log in"));
        return false;
    }
    const QString stored = users.FieldText(QStringLiteral("Password_U"));
    if (!UserPasswords::matches(entries.password, stored)) {
        dialogs_.inform(QStringLiteral("Password Not Valid;") + state_.NewLine + QStringLiteral("Try again"));
        return false;
    }
    // A password still in its initial form is accepted only together with a new one in the same
    // attempt, which changePassword stores below.
    if (UserPasswords::isInitial(stored) && entries.newPassword.isEmpty()) {
        dialogs_.inform(QStringLiteral("Please, Change your Password"));
        return false;
    }

    bool levelIsNumber = false;
    const QString accessCode = users.FieldText(QStringLiteral("AccessCode_U"));
    // " 3" gives 3; "A", "" or "12" throws, and ProcessLogin shows the message and refuses.
    const int level = accessCode.trimmed().toInt(&levelIsNumber);
    if (!levelIsNumber || level < 0 || level > 9)
        throw DbError(QStringLiteral("Type mismatch: AccessCode_U of this user is \"%1\", not a level 0 to 9")
                          .arg(accessCode),
                      typeMismatch);
    const QString userCode = users.FieldText(QStringLiteral("UserCode_U"));

    // The change runs while users still stands on this user's row, since it edits that row. A
    // refused change returns before state is touched.
    if (!entries.newPassword.isEmpty() && !changePassword(entries, systemVariables, users))
        return false;
    users.Close();

    // State is set only after every check has passed. SubSystemNo is left as it was, unlike in the
    // system login.
    state_.AccessLevel = static_cast<std::int16_t>(level);
    state_.CurrentUserCode = userCode;
    return true;
}

QStringList Login::surnameHolders(TableAccess& users)
{
    QStringList codes;
    for (users.MoveFirst(); !users.EndOfSet(); users.MoveNext())
        codes << users.FieldText(QStringLiteral("UserCode_U"));
    users.MoveFirst();
    return codes;
}

bool Login::checkSystemLogin(const QString& key, const QString& surname, const QString& storedCode)
{
    // An empty or unusable stored code refuses; so does an empty key.
    if (!surname.isEmpty() || key.isEmpty() || !PasswordCipher::Verify(key, storedCode))
        return false;
    state_.AccessLevel = 0;
    state_.CurrentUserCode = Kov1State::SystemLoginCode;
    state_.SubSystemNo = 0;
    return true;
}

bool Login::changePassword(const LoginEntries& entries, const LoginSystemVariables& systemVariables,
                           TableAccess& users)
{
    if (entries.newPassword2 != entries.newPassword) {
        dialogs_.inform(QStringLiteral("New Password Conflict; Try again "));
        return false;
    }
    // A non-numeric rule throws here, so a bad SysVariables value blocks only the logins that
    // change a password.
    const int minimumDigits = ruleNumber(QStringLiteral("NoOfInteger_Sv"), systemVariables.NoOfInteger_Sv);
    const int minimumOthers = ruleNumber(QStringLiteral("NoOfNonInteger_Sv"), systemVariables.NoOfNonInteger_Sv);
    if (const auto refusal = compositionError(entries.newPassword, minimumDigits, minimumOthers, state_.NewLine)) {
        dialogs_.inform(*refusal);
        return false;
    }

    // Edits the current row: the new password is stored as a real one, and PasswordDate_U gets
    // today's yyyymmdd from the clock, such as 20210305.
    users.Edit();
    users.SetFieldText(QStringLiteral("Password_U"), UserPasswords::storedValue(entries.newPassword,
                                                                                UserPasswords::Kind::Real));
    users.SetFieldValue(QStringLiteral("PasswordDate_U"), db::number(dateNumber(clock_.today())));
    users.Update();
    return true;
}

std::optional<QString> Login::compositionError(const QString& newPassword, int minimumDigits, int minimumOthers,
                                               const QString& newLine)
{
    // Only "0" to "9" count as digits; every other character counts as other. With minimums 2 and
    // 3, "abc12" passes and "abcd1" fails on digits.
    int digits = 0;
    for (const QChar c : newPassword) {
        if (c >= u'0' && c <= u'9')
            ++digits;
    }
    const int others = static_cast<int>(newPassword.size()) - digits;
    if (others >= minimumOthers && digits >= minimumDigits)
        return std::nullopt;
    return QStringLiteral("Invalid Password Composition") + newLine +
           QStringLiteral("    Minimum No of Integer Characters = ") + QString::number(minimumDigits) + newLine +
           QStringLiteral("    Minimum No of Non Integer Characters = ") + QString::number(minimumOthers);
}

} // namespace talvern
