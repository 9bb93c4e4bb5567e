/*
 * Drives Login against a LoginFixture data directory holding users and system variables, with
 * scripted dialogs, a fixed clock and a plain cursor as its collaborators. Attempt builds these
 * together and hands them to Login, counting the calls of its end callback. Each test queues the
 * messages it expects, runs attempt, SetInitialVariables or ProcessLogin, then checks Kov1State,
 * the dialogs shown, the stored user fields and PasswordCipher's counters. Cases cover password
 * checks and changes, access levels, surname matching, the cost of refusals, composition rules,
 * period checks, database paths and unreadable tables.
 */
#include "LoginFixture.h"
#include "core/Login.h"
#include "core/PasswordCipher.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QDir>
#include <QTest>

using namespace talvern;

namespace {

// Builds the login entries in the order LoginEntries takes them; the defaults give year 2026, June
// and the first run, so most tests pass only a surname and password.
LoginEntries entries(const QString& surname, const QString& password, const QString& newPassword = {},
                     const QString& newPassword2 = {}, const QString& year = QStringLiteral("2026"),
                     const QString& month = QStringLiteral("06 - June"), const QString& run = QStringLiteral("1st Run"))
{
    return LoginEntries{year, month, run, surname, password, newPassword, newPassword2};
}

// The refusal text for a wrong password, compared exactly, CR LF included.
const QString notValid = QStringLiteral("Password Not Valid;\r\nTry again");

// A login against a fixture, with the clock on 15 June 2026.
struct Attempt {
    // login is declared last, so state, dialogs, clock and cursor are built before the constructor
    // passes them to it; the lambda captures this to count calls of the end callback.
    explicit Attempt(const LoginFixture& fx)
        : login(state, dialogs, clock, cursor, fx.dataDir(), [this] { ++ended; })
    {
    }
    Kov1State state;
    ScriptedDialogs dialogs;
    FixedClock clock;
    PlainCursor cursor;
    int ended = 0;
    Login login;
};

} // namespace

class TestLogin : public QObject {
    Q_OBJECT

private slots:
    void passwordCheck_data();
    void passwordCheck();
    void accessLevelAsStored_data();
    void accessLevelAsStored();
    void storedSurnameWithBlanksIsFound_data();
    void storedSurnameWithBlanksIsFound();
    void everyRefusalCostsOneHash_data();
    void everyRefusalCostsOneHash();
    void firstLoginStoresTheNewPasswordHashed();
    void changingAPasswordAtLogin();
    void systemCodeWithASurnameCannotSetThatUsersPassword();
    void systemLoginReadsNoUsers();
    void unusableSystemCodeRefusesTheSystemLogin_data();
    void unusableSystemCodeRefusesTheSystemLogin();
    void composition_data();
    void composition();
    void compositionRuleNotANumber();
    void accessCodeNotADigit();
    void periodRefusedBeforeAnythingUsesIt();
    void periodAndPaths_data();
    void periodAndPaths();
    void missingMainDatabase();
    void missingDataDatabaseOnlyInforms();
    void unreadableTables_data();
    void unreadableTables();
    void regionalSettingsRefusedEndsTheProgram();
};

void TestLogin::passwordCheck_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("newPassword2");
    QTest::addColumn<QString>("message"); // "" for a successful login
    QTest::addColumn<QString>("userCode");
    QTest::addColumn<int>("level");

    // With no surname the password is checked against the system code: abcdef and abcXYdef both
    // log in as user 000 at level 0, but the six-character abcdeX is refused as an undefined
    // surname.
    QTest::newRow("system login with the code") << "" << "abcdef" << "" << "" << "" << "000" << 0;
    QTest::newRow("system login through characters 1-3 and 6-8") << "" << "abcXYdef" << "" << "" << "" << "000" << 0;
    QTest::newRow("system login of 6 characters compared whole") << "" << "abcdeX" << "" << ""
                                                                 << "Surname not defined" << "" << 0;
    // The system code typed with a surname is refused like any wrong password, so it opens no
    // user's account.
    QTest::newRow("system code with a surname opens no account") << "Okafor" << "abcdef" << "" << "" << notValid
                                                                 << "" << 0;
    QTest::newRow("right password") << "Okafor" << "kelo12" << "" << "" << "" << "001" << 3;
    // Surname matching ignores letter case and surrounding blanks, while password matching
    // respects case.
    QTest::newRow("surname in other case and with blanks") << "  OKAFOR " << "kelo12" << "" << "" << "" << "001" << 3;
    QTest::newRow("password letter case counts") << "Okafor" << "KELO12" << "" << "" << notValid << "" << 0;
    QTest::newRow("unknown surname") << "Nwosu" << "kelo12" << "" << "" << "Surname not defined" << "" << 0;
    // User 002 still holds an initial password: using it needs a new password given twice, and a
    // wrong current password is refused whatever new one comes with it.
    QTest::newRow("initial password without a new one") << "Bamidele" << "start1" << "" << ""
                                                         << "Please, Change your Password" << "" << 0;
    QTest::newRow("first login needs the initial password") << "Bamidele" << "guess1" << "abc12" << "abc12"
                                                            << notValid << "" << 0;
    // abcd1 has one digit against a minimum of 2, so the message states both minimums, 2 digits
    // and 3 other characters.
    QTest::newRow("initial password and a weak new one")
        << "Bamidele" << "start1" << "abcd1" << "abcd1"
        << "Invalid Password Composition\r\n    Minimum No of Integer Characters = 2\r\n"
           "    Minimum No of Non Integer Characters = 3"
        << "" << 0;
    QTest::newRow("new passwords differ") << "Okafor" << "kelo12" << "abc12" << "abc13"
                                          << "New Password Conflict; Try again " << "" << 0;
    // Success logs in user 002 at level 5.
    QTest::newRow("initial password and a good new one") << "Bamidele" << "start1" << "abc12" << "abc12" << ""
                                                         << "002" << 5;
}

void TestLogin::passwordCheck()
{
    QFETCH(QString, surname);
    QFETCH(QString, password);
    QFETCH(QString, newPassword);
    QFETCH(QString, newPassword2);
    QFETCH(QString, message);
    QFETCH(QString, userCode);
    QFETCH(int, level);

    LoginFixture fx;
    fx.addStandardUsers();
    const QString okaforBefore = fx.userField("001", "Password_U");
    const QString bamideleBefore = fx.userField("002", "Password_U");
    Attempt a(fx);
    if (!message.isEmpty())
        a.dialogs.expectMessage(message);
    QString info;

    // The info callback receives the progress text, which is checked for every row, refused or
    // not.
    const bool in = a.login.attempt(entries(surname, password, newPassword, newPassword2),
                                    [&](const QString& text) { info = text; });

    QCOMPARE(in, message.isEmpty());
    QCOMPARE(a.state.CurrentUserCode, userCode);
    QCOMPARE(int(a.state.AccessLevel), level);
    QCOMPARE(info, QStringLiteral("Validating Password; Please Wait !"));
    // Whatever the outcome, the busy cursor is released and the end callback is not called.
    QVERIFY(!a.cursor.isBusy());
    QCOMPARE(a.ended, 0);
    // A refusal must leave both stored password fields untouched; a success must also load the
    // month names and report settings.
    if (!in) {
        QCOMPARE(fx.userField("001", "Password_U"), okaforBefore);
        QCOMPARE(fx.userField("002", "Password_U"), bamideleBefore);
    } else {
        QCOMPARE(a.state.MonthNames.size(), 13);
        QCOMPARE(a.state.ReportCompanyName, QStringLiteral("Tenuro Kesande University"));
        QCOMPARE(a.state.ReportFontName, QStringLiteral("Courier New"));
        QCOMPARE(int(a.state.ReportFontSize), 9);
    }
}

void TestLogin::accessLevelAsStored_data()
{
    QTest::addColumn<QString>("accessCode");
    QTest::addColumn<int>("level");
    QTest::newRow("level 9, the highest") << "9" << 9;
    QTest::newRow("level 0") << "0" << 0;
    QTest::newRow("level 1") << "1" << 1;
    // A blank after the digit still reads as level 8.
    QTest::newRow("level 8 with a blank after it") << "8 " << 8;
}

// The user logs in at the level stored for them, the edges of the range included.
void TestLogin::accessLevelAsStored()
{
    QFETCH(QString, accessCode);
    QFETCH(int, level);
    LoginFixture fx;
    fx.addStandardUsers();
    fx.addUser(QStringLiteral("007"), QStringLiteral("Eze"), accessCode, LoginFixture::quickHash(QStringLiteral("eze123")));
    Attempt a(fx);
    QVERIFY(a.login.attempt(entries(QStringLiteral("Eze"), QStringLiteral("eze123"))));
    QCOMPARE(a.state.CurrentUserCode, QStringLiteral("007"));
    QCOMPARE(int(a.state.AccessLevel), level);
}

void TestLogin::storedSurnameWithBlanksIsFound_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("userCode");
    // Stored surnames match after trimming, so blanks before or after the stored text don't stop a
    // login typed in any case.
    QTest::newRow("blanks after the stored surname") << "Padded  " << "Padded" << "" << "007";
    QTest::newRow("a blank before it, typed in capitals with a blank after")
        << " Padded" << "PADDED " << "" << "007";
    // A stored surname that equals another user's once trimmed counts as shared, and the message
    // lists both codes.
    QTest::newRow("a blank before a surname another user holds")
        << " Okafor" << "Okafor"
        << "Surname used by more than one user (001, 007);\r\n"
           "the system login must rename one of them before either can log in"
        << "";
}

// Rows written before names were stored trimmed, or converted from an old file, may hold blanks
// around a surname: their users still log in, and a surname shared that way is still refused.
void TestLogin::storedSurnameWithBlanksIsFound()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, userCode);
    LoginFixture fx;
    fx.addStandardUsers();
    fx.addUser(QStringLiteral("007"), stored, QStringLiteral("4"), LoginFixture::quickHash(QStringLiteral("pad123")));
    Attempt a(fx);
    // The shared-surname message expected below has CR LF between its lines, matching the NewLine
    // set here.
    a.state.NewLine = QStringLiteral("\r\n");
    if (!message.isEmpty())
        a.dialogs.expectMessage(message);

    QCOMPARE(a.login.attempt(entries(typed, QStringLiteral("pad123"))), message.isEmpty());

    QVERIFY(a.dialogs.allAnswered());
    QCOMPARE(a.state.CurrentUserCode, userCode);
}

void TestLogin::everyRefusalCostsOneHash_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("realCost");  // no stored hash was checked: the refusal paid for one of its own
    const QString shared =
        QStringLiteral("Surname used by more than one user (005, 006);\r\n"
                       "the system login must rename one of them before either can log in");
    // realCost is false where a stored hash existed to check: user 001's password, the system
    // code, or user 002's initial password. It is true where no usable hash belonged to the
    // surname typed.
    QTest::newRow("unknown surname") << "Nwosu" << "wrong9" << "Surname not defined" << true;
    QTest::newRow("wrong password") << "Okafor" << "wrong9" << notValid << false;
    QTest::newRow("converted user without a password") << "Eze" << "wrong9" << notValid << true;
    QTest::newRow("stored password unusable") << "Obi" << "wrong9" << notValid << true;
    // Users 005 and 006 hold the same surname in different case, so even 005's right password is
    // refused before any password is tried.
    QTest::newRow("surname shared by two users") << "Adeyemi" << "ade123" << shared << true;
    QTest::newRow("surname shared, in other case") << "ADEYEMI" << "wrong9" << shared << true;
    QTest::newRow("no surname, wrong system code") << "" << "wrong9" << "Surname not defined" << false;
    QTest::newRow("no surname, no password") << "" << "" << "Surname not defined" << true;
    QTest::newRow("initial password, no new one") << "Bamidele" << "start1" << "Please, Change your Password" << false;
}

// Every refusal computes exactly one hash, and one at the cost of a real stored password where no
// stored hash was there to check, so the answer's delay tells neither which surnames exist nor which
// users have no usable password. A surname two users share is refused before either password is tried.
void TestLogin::everyRefusalCostsOneHash()
{
    QFETCH(QString, surname);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(bool, realCost);

    LoginFixture fx;
    fx.addStandardUsers();
    // The extra users have no stored password, a value that is not a hash, and two surnames equal
    // apart from case.
    fx.addUser(QStringLiteral("003"), QStringLiteral("Eze"), QStringLiteral("4"), QString());
    fx.addUser(QStringLiteral("004"), QStringLiteral("Obi"), QStringLiteral("4"), QStringLiteral("not a hash"));
    fx.addUser(QStringLiteral("005"), QStringLiteral("Adeyemi"), QStringLiteral("4"), LoginFixture::quickHash("ade123"));
    fx.addUser(QStringLiteral("006"), QStringLiteral("adeyemi"), QStringLiteral("2"), LoginFixture::quickHash("ade456"));
    // real is hashed with the settings used for stored passwords; its first four $-separated
    // fields hold those settings, which the refusal's own hash must match when realCost is set.
    const QString real = PasswordCipher::Encrypt(QStringLiteral("kelo12"));
    Attempt a(fx);
    a.state.NewLine = QStringLiteral("\r\n");
    a.dialogs.expectMessage(message);
    // The verification count is global, so only the difference across the attempt is compared.
    const int before = PasswordCipher::verificationCount();

    QVERIFY(!a.login.attempt(entries(surname, password)));

    QVERIFY(a.dialogs.allAnswered());
    // Each refusal performs exactly one verification, whatever its cause.
    QCOMPARE(PasswordCipher::verificationCount(), before + 1);
    if (realCost)
        QCOMPARE(PasswordCipher::lastVerifiedSettings(), real.section(u'$', 0, 3));
    QCOMPARE(a.state.CurrentUserCode, QString());
}

void TestLogin::firstLoginStoresTheNewPasswordHashed()
{
    LoginFixture fx;
    fx.addStandardUsers();
    {
        Attempt a(fx);
        QVERIFY(a.login.attempt(entries("Bamidele", "start1", "pw9x8yz", "pw9x8yz")));
    }
    // The stored field must hold a $argon2id$ hash that verifies the new password, with the
    // password date taken from the fixed clock; neither plain password may appear anywhere in the
    // main database bytes.
    const QString stored = fx.userField("002", "Password_U");
    QVERIFY(stored.startsWith("$argon2id$"));
    QVERIFY(PasswordCipher::Verify("pw9x8yz", stored));
    QCOMPARE(fx.userField("002", "PasswordDate_U"), QStringLiteral("20260615"));
    QVERIFY(!fx.mainDbBytes().contains("pw9x8yz"));
    QVERIFY(!fx.mainDbBytes().contains("start1"));

    // A second attempt on the same fixture shows the initial password no longer works while the
    // new one does.
    Attempt again(fx);
    again.dialogs.expectMessage(notValid);
    QVERIFY(!again.login.attempt(entries("Bamidele", "start1")));
    QVERIFY(again.login.attempt(entries("Bamidele", "pw9x8yz")));
    QCOMPARE(again.state.CurrentUserCode, QStringLiteral("002"));
}

void TestLogin::changingAPasswordAtLogin()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Attempt a(fx);
    QVERIFY(a.login.attempt(entries("Okafor", "kelo12", "new34pw", "new34pw")));
    QVERIFY(PasswordCipher::Verify("new34pw", fx.userField("001", "Password_U")));
    QVERIFY(!PasswordCipher::Verify("kelo12", fx.userField("001", "Password_U")));
    QCOMPARE(fx.userField("001", "PasswordDate_U"), QStringLiteral("20260615"));
}

void TestLogin::systemCodeWithASurnameCannotSetThatUsersPassword()
{
    LoginFixture fx;
    fx.addStandardUsers();
    const QString before = fx.userField("001", "Password_U");
    Attempt a(fx);
    a.dialogs.expectMessage(notValid);
    // The system code with a surname and a new password must change neither that user's hash nor
    // its password date.
    QVERIFY(!a.login.attempt(entries("Okafor", "abcdef", "mine12x", "mine12x")));
    QCOMPARE(fx.userField("001", "Password_U"), before);
    QCOMPARE(fx.userField("001", "PasswordDate_U"), QStringLiteral("20200101"));
}

void TestLogin::systemLoginReadsNoUsers()
{
    LoginFixture fx;
    fx.addStandardUsers();
    // The system login must not need the Users table, so dropping it does not stop it; it also
    // sets SubSystemNo to 0 and ignores the two new-password fields, which differ here.
    fx.execute("DROP TABLE Users");
    Attempt a(fx);
    a.state.SubSystemNo = 4;
    QVERIFY(a.login.attempt(entries("", "abcdef", "ignored1", "other22")));
    QCOMPARE(a.state.CurrentUserCode, QStringLiteral("000"));
    QCOMPARE(int(a.state.AccessLevel), 0);
    QCOMPARE(int(a.state.SubSystemNo), 0);
}

void TestLogin::unusableSystemCodeRefusesTheSystemLogin_data()
{
    QTest::addColumn<QString>("spSv");
    QTest::addColumn<QString>("password");

    // Each row makes the system code unusable: empty, stored as plain text instead of a hash, or
    // hashed from empty text; the system login then fails as an undefined surname.
    QTest::newRow("empty code, empty password") << "" << "";
    QTest::newRow("empty code, some password") << "" << "abcdef";
    QTest::newRow("code stored in the clear") << "abcdef" << "abcdef";
    QTest::newRow("code hashed from an empty text") << LoginFixture::quickHash("") << "";
}

void TestLogin::unusableSystemCodeRefusesTheSystemLogin()
{
    QFETCH(QString, spSv);
    QFETCH(QString, password);

    LoginFixture fx;
    fx.setSystemVariables(spSv);
    Attempt a(fx);
    a.dialogs.expectMessage("Surname not defined");
    QVERIFY(!a.login.attempt(entries("", password)));
    QCOMPARE(a.state.CurrentUserCode, QString());
}

void TestLogin::composition_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("others");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("three letters and two digits") << "abc12" << 2 << 3 << true;
    QTest::newRow("four letters and one digit") << "abcd1" << 2 << 3 << false;
    // Anything that is not a digit counts toward the other minimum, punctuation included; with
    // both minimums at 0 a single letter passes.
    QTest::newRow("punctuation counts as other") << "#!x99" << 2 << 3 << true;
    QTest::newRow("digits only") << "12345" << 2 << 3 << false;
    QTest::newRow("no rule") << "a" << 0 << 0 << true;
    // Two letters, two digits of another script and one digit 1: only the 1 counts as a digit, so
    // the minimum of 2 is not met.
    QTest::newRow("digits of another script are not digits") << QString::fromUtf8("ab\u0661\u06621") << 2 << 3
                                                             << false;
}

void TestLogin::composition()
{
    QFETCH(QString, password);
    QFETCH(int, digits);
    QFETCH(int, others);
    QFETCH(bool, accepted);

    // compositionError returns a message only on refusal, with the newline text passed in placed
    // between its lines.
    const auto refusal = Login::compositionError(password, digits, others, "\r\n");
    QCOMPARE(!refusal.has_value(), accepted);
    if (!accepted)
        QCOMPARE(*refusal, QStringLiteral("Invalid Password Composition\r\n"
                                          "    Minimum No of Integer Characters = %1\r\n"
                                          "    Minimum No of Non Integer Characters = %2")
                               .arg(digits)
                               .arg(others));
}

void TestLogin::compositionRuleNotANumber()
{
    LoginFixture fx;
    // A non-numeric NoOfInteger_Sv refuses the login with error 13 before the new password is
    // stored, and the cursor is still released.
    fx.setSystemVariables(LoginFixture::quickHash("abcdef"), "two", "3");
    fx.addUser("001", "Okafor", "3", LoginFixture::quickHash("kelo12"));
    const QString before = fx.userField("001", "Password_U");
    Attempt a(fx);
    a.dialogs.expectMessage("Type mismatch: NoOfInteger_Sv of SysVariables is \"two\", not a number, Error No = 13");
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12", "abc12", "abc12")));
    QCOMPARE(fx.userField("001", "Password_U"), before);
    QCOMPARE(a.state.CurrentUserCode, QString());
    QVERIFY(!a.cursor.isBusy());
}

void TestLogin::accessCodeNotADigit()
{
    LoginFixture fx;
    fx.setSystemVariables(LoginFixture::quickHash("abcdef"));
    fx.addUser("001", "Okafor", "X", LoginFixture::quickHash("kelo12"));
    Attempt a(fx);
    // An access code that is not a digit 0 to 9 refuses the login with error 13.
    a.dialogs.expectMessage("Type mismatch: AccessCode_U of this user is \"X\", not a level 0 to 9, Error No = 13");
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12")));
    QCOMPARE(a.state.CurrentUserCode, QString());
}

void TestLogin::periodRefusedBeforeAnythingUsesIt()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Attempt a(fx);
    a.dialogs.expectMessage("Process Year must be a year from 2014 to 2026");
    // A year carrying extra text is refused before any path or user is set, as the empty
    // MainDbPath, AppDir and CurrentUserCode below show.
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12", {}, {}, "2026'; --")));
    // Runs other than the first are accepted only in December.
    a.dialogs.expectMessage("Run in the Month must be 1st Run (2nd to 5th Run in December only)");
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12", {}, {}, "2026", "11 - November", "2nd Run")));
    QCOMPARE(a.state.MainDbPath, QString());
    QCOMPARE(a.state.AppDir, QString());
    QCOMPARE(a.state.CurrentUserCode, QString());
}

void TestLogin::periodAndPaths_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("processMonth");
    QTest::addColumn<int>("runNo");
    QTest::addColumn<int>("prevRunNo");

    // prevRunNo is the run before runNo, and 1 for a first run: December's third run gives run 3
    // and previous 2.
    QTest::newRow("first run") << "03 - March" << "1st Run" << "03" << 1 << 1;
    QTest::newRow("December third run") << "12 - December" << "3rd Run" << "12" << 3 << 2;
    QTest::newRow("December second run") << "12 - December" << "2nd Run" << "12" << 2 << 1;
}

void TestLogin::periodAndPaths()
{
    QFETCH(QString, month);
    QFETCH(QString, run);
    QFETCH(QString, processMonth);
    QFETCH(int, runNo);
    QFETCH(int, prevRunNo);

    LoginFixture fx(2025);
    Attempt a(fx);
    QVERIFY(a.login.SetInitialVariables(entries("Okafor", "kelo12", {}, {}, "2025", month, run)));
    QCOMPARE(int(a.state.Period.year), 2025);
    QCOMPARE(a.state.Period.month, processMonth);
    QCOMPARE(int(a.state.Period.run), runNo);
    QCOMPARE(int(a.state.Period.previousRun), prevRunNo);
    QCOMPARE(a.state.AppDir, fx.dataDir());
    // Each database name carries the year: Kov, DATN and MDAN followed by 2025 and .db, all under
    // dataDir.
    QCOMPARE(a.state.MainDbPath, QDir(fx.dataDir()).filePath("Kov2025.db"));
    QCOMPARE(a.state.DataDbPath, QDir(fx.dataDir()).filePath("DATN2025.db"));
    QCOMPARE(a.state.MergedDbPath, QDir(fx.dataDir()).filePath("MDAN2025.db"));
}

void TestLogin::missingMainDatabase()
{
    // A fixture built for 2026 has no 2025 main database, so choosing 2025 is refused with one
    // message, and the missing file must not be created.
    LoginFixture fx(2026);
    fx.addStandardUsers();
    Attempt a(fx);
    a.dialogs.expectMessage(fx.dataDir() + "Kov2025.db Not Found; please make available to proceed");
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12", {}, {}, "2025")));
    QCOMPARE(a.dialogs.shown().size(), 1);
    QVERIFY(!QFileInfo::exists(QDir(fx.dataDir()).filePath("Kov2025.db")));
    QCOMPARE(a.state.CurrentUserCode, QString());
}

void TestLogin::missingDataDatabaseOnlyInforms()
{
    LoginFixture fx;
    fx.addStandardUsers();
    // A missing data database shows a message, yet the login still succeeds.
    QVERIFY(QFile::remove(fx.dataDb()));
    Attempt a(fx);
    a.dialogs.expectMessage(fx.dataDir() + "DATN2026.db Not Found; please make available to proceed");
    QVERIFY(a.login.attempt(entries("Okafor", "kelo12")));
    QCOMPARE(a.state.CurrentUserCode, QStringLiteral("001"));
}

void TestLogin::unreadableTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Users") << "Users";
    QTest::newRow("SysVariables") << "SysVariables";
}

void TestLogin::unreadableTables()
{
    QFETCH(QString, table);
    LoginFixture fx;
    fx.addStandardUsers();
    fx.execute("DROP TABLE " + table);
    Attempt a(fx);
    // An empty prefix accepts any message text; the check below then requires an error number in
    // it.
    a.dialogs.expectMessageStartingWith("");
    QVERIFY(!a.login.attempt(entries("Okafor", "kelo12")));
    QVERIFY(a.dialogs.shown().last().text.contains(", Error No = "));
    QCOMPARE(a.state.CurrentUserCode, QString());
    QVERIFY(!a.cursor.isBusy());
}

// SetInitialVariables succeeds first; the clock is then made invalid so ProcessLogin reaches the
// regional settings refusal, which ends the program once, shows no progress text and sets no user.
void TestLogin::regionalSettingsRefusedEndsTheProgram()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Attempt a(fx);
    QVERIFY(a.login.SetInitialVariables(entries("Okafor", "kelo12")));
    a.clock.set(QDateTime());
    a.dialogs.expectMessageStartingWith("Please Set Date, Time, Number & Currency FORMATS in \r\n");
    QString info;
    QVERIFY(!a.login.ProcessLogin(entries("Okafor", "kelo12"), [&](const QString& text) { info = text; }));
    QCOMPARE(a.ended, 1);
    QCOMPARE(info, QString());
    QCOMPARE(a.state.CurrentUserCode, QString());
}

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
