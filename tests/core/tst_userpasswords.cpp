/*
 * Tests UserPasswords. It checks the six-character key taken from a typed system login code and
 * the stored form of initial and real passwords. It then adds a user, sets a password and sets the
 * system login code in the main database. Where it matters, each step is followed by a real
 * attempt through Login. The database bytes are searched for the plain secrets to show those texts
 * are not kept.
 */
#include "LoginFixture.h"
#include "core/Login.h"
#include "core/UserPasswords.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QTest>

using namespace talvern;

namespace {

// Runs one login attempt for a fixed first-run period, with the new password passed twice as entry
// and validation; any call to end the program fails the test.
bool logIn(const LoginFixture& fx, Kov1State& state, ScriptedDialogs& dialogs, const QString& surname,
           const QString& password, const QString& newPassword = {})
{
    FixedClock clock;
    PlainCursor cursor;
    Login login(state, dialogs, clock, cursor, fx.dataDir(), [] { QFAIL("the program must not end"); });
    return login.attempt(LoginEntries{"2026", "06 - June", "1st Run", surname, password, newPassword, newPassword});
}

// A user with code "004" and access code "4", which later checks read back as CurrentUserCode and
// AccessLevel.
UserPasswords::NewUser operatorAde()
{
    UserPasswords::NewUser user;
    user.UserCode_U = "004";
    user.UserCode2_U = "AD";
    user.Surname_U = "Ade";
    user.Othernames_U = "Kemi";
    user.AccessCode_U = "4";
    user.UserType_U = "1";
    user.ProcessLimit_U = "0";
    user.DateDefined_U = 20260102;
    return user;
}

} // namespace

class TestUserPasswords : public QObject {
    Q_OBJECT

private slots:
    void systemLoginKey_data();
    void systemLoginKey();
    void storedValues();
    void newUserWithAnInitialPassword();
    void userGivenARealPassword();
    void setPasswordOfAnUnknownUser();
    void systemLoginCode();
};

void TestUserPasswords::systemLoginKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    // The key is the first three and last three characters: "abcd" gives "abc" + "bcd" = "abcbcd",
    // and "ab" gives "ab" + "ab" because each end is the whole text.
    QTest::newRow("eight characters: 1-3 and 6-8") << "abcXYdef" << "abcdef";
    QTest::newRow("six characters: whole") << "abcdef" << "abcdef";
    QTest::newRow("four characters overlap") << "abcd" << "abcbcd";
    QTest::newRow("two characters taken twice") << "ab" << "abab";
    QTest::newRow("empty") << "" << "";
}

void TestUserPasswords::systemLoginKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QCOMPARE(UserPasswords::systemLoginKey(typed), key);
}

void TestUserPasswords::storedValues()
{
    // An initial password is the real stored form with "INITIAL:" in front. isInitial tells the
    // two apart, and matches accepts the secret against either. An empty entry against a bare
    // "INITIAL:" is refused, and the stored text stays within 128 characters.
    const QString initial = UserPasswords::storedValue("start1", UserPasswords::Kind::Initial);
    const QString real = UserPasswords::storedValue("start1", UserPasswords::Kind::Real);
    QVERIFY(initial.startsWith("INITIAL:$argon2id$"));
    QVERIFY(real.startsWith("$argon2id$"));
    QVERIFY(UserPasswords::isInitial(initial));
    QVERIFY(!UserPasswords::isInitial(real));
    QVERIFY(UserPasswords::matches("start1", initial));
    QVERIFY(UserPasswords::matches("start1", real));
    QVERIFY(!UserPasswords::matches("start2", initial));
    QVERIFY(!UserPasswords::matches("", "INITIAL:"));
    QVERIFY(initial.size() <= 128);
}

void TestUserPasswords::newUserWithAnInitialPassword()
{
    LoginFixture fx;
    fx.setSystemVariables(LoginFixture::quickHash("abcdef"), "1", "2");
    UserPasswords::addUser(fx.mainDb(), operatorAde(), "first1", UserPasswords::Kind::Initial);
    QCOMPARE(fx.userField("004", "UserType_U"), QStringLiteral("1"));
    QCOMPARE(fx.userField("004", "UserCode2_U"), QStringLiteral("AD"));
    QCOMPARE(fx.userField("004", "DateDefined_U"), QStringLiteral("20260102"));
    QVERIFY(!fx.mainDbBytes().contains("first1"));

    Kov1State state;
    ScriptedDialogs dialogs;
    // An initial password only logs in together with a new one: the first attempt, with no new
    // password, is refused after the change request; the second succeeds.
    dialogs.expectMessage("Please, Change your Password");
    QVERIFY(!logIn(fx, state, dialogs, "Ade", "first1"));
    QVERIFY(logIn(fx, state, dialogs, "Ade", "first1", "mine99"));
    QCOMPARE(state.CurrentUserCode, QStringLiteral("004"));
    QCOMPARE(int(state.AccessLevel), 4);
}

void TestUserPasswords::userGivenARealPassword()
{
    LoginFixture fx;
    fx.setSystemVariables(LoginFixture::quickHash("abcdef"));
    UserPasswords::addUser(fx.mainDb(), operatorAde(), "first1", UserPasswords::Kind::Initial);
    // Setting a real password records the given yyyymmdd number as PasswordDate_U, and the user
    // then logs in with no change request.
    QVERIFY(UserPasswords::setPassword(fx.mainDb(), "004", "demo42", UserPasswords::Kind::Real, 20260301));
    QCOMPARE(fx.userField("004", "PasswordDate_U"), QStringLiteral("20260301"));

    Kov1State state;
    ScriptedDialogs dialogs;
    QVERIFY(logIn(fx, state, dialogs, "Ade", "demo42"));
    QCOMPARE(state.CurrentUserCode, QStringLiteral("004"));
}

void TestUserPasswords::setPasswordOfAnUnknownUser()
{
    LoginFixture fx;
    // An unknown user code makes setPassword return false.
    QVERIFY(!UserPasswords::setPassword(fx.mainDb(), "099", "demo42", UserPasswords::Kind::Real, 20260301));
}

void TestUserPasswords::systemLoginCode()
{
    LoginFixture fx;
    // An empty code is refused with std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UserPasswords::setSystemLoginCode(fx.mainDb(), ""));
    UserPasswords::setSystemLoginCode(fx.mainDb(), "syXYZlog");
    QVERIFY(!fx.mainDbBytes().contains("syXlog"));

    Kov1State state;
    ScriptedDialogs dialogs;
    // Only the first and last three characters count.
    QVERIFY(logIn(fx, state, dialogs, "", "syX12log"));
    QCOMPARE(state.CurrentUserCode, QStringLiteral("000"));
}

QTEST_GUILESS_MAIN(TestUserPasswords)
#include "tst_userpasswords.moc"
