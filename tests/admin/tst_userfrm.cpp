/*
 * Checks the user maintenance form and UserMaintenance: how a code is proposed, how each box is
 * validated, how passwords are stored, how a user is deleted, and what limits an editor works
 * under. Each test seeds users through AdminFixture, whose constructor may set the editing user's
 * code and level. It then wraps a UserFrm in UserScreen, drives it with focus changes, typed text
 * and clicks, and reads the Users table back. Messages must be queued on the scripted dialogs
 * before they appear. LoginAfterForm runs the login check over the same main database, so the
 * surnames and passwords the form stores are proved usable where they are read.
 */
#include "AdminFixture.h"
#include "admin/UserMaintenance.h"
#include "admin/forms/UserFrm.h"
#include "core/Login.h"
#include "core/UserPasswords.h"
#include "platform/Cursor.h"
#include <QClipboard>
#include <QGuiApplication>
#include <memory>

using namespace talvern;

namespace {

struct UserScreen {
    // The form gets the fixture's state, dialogs and clock, and a callback that counts in
    // f.endCalls each time the form ends the program.
    explicit UserScreen(AdminFixture& f) : form(f.state, f.dialogs, f.clock, [&f] { ++f.endCalls; }) {}

    // The code box left as a click elsewhere leaves it: what it holds is looked up.
    void leaveCode()
    {
        // Focus must enter the code box first, so that the move to Surname counts as leaving it.
        control<QComboBox>(form, "UserCd")->setFocus();
        control<QLineEdit>(form, "Surname")->setFocus();
    }
    void fill(const QString& surname, const QString& othernames, const QString& access, const QString& password)
    {
        // The names and the access code are set directly, and only the password goes through key
        // clicks.
        control<QLineEdit>(form, "Surname")->setText(surname);
        control<QLineEdit>(form, "Othernames")->setText(othernames);
        control<QComboBox>(form, "AccessCode")->setEditText(access);
        typeInto(form, "Password", password);
    }
    QStringList listCodes()
    {
        auto* list = control<QComboBox>(form, "UserCd");
        QStringList codes;
        for (int i = 0; i < list->count(); ++i)
            codes << list->itemText(i).left(3);
        return codes;
    }

    UserFrm form;
};

// The login screen's check, against the users the form stored.
struct LoginAfterForm {
    // Has its own state and dialogs so the login's messages are kept apart from the form's; the
    // system variables are read once from the main database.
    explicit LoginAfterForm(AdminFixture& f)
        : login(state, dialogs, f.clock, cursor, f.files.dataDir(), [] {}),
          variables(Login::readSystemVariables(f.files.mainDb()))
    {
        // Points the login at the fixture's main database, with \r\n as its line ending.
        state.MainDbPath = f.files.mainDb();
        state.NewLine = QStringLiteral("\r\n");
    }
    bool check(const QString& surname, const QString& password, const QString& newPassword = {})
    {
        // The new password fills both the new and the confirm entries, and the first three entries
        // stay empty.
        return login.CheckPassword(LoginEntries{{}, {}, {}, surname, password, newPassword, newPassword}, variables);
    }

    Kov1State state;
    ScriptedDialogs dialogs;
    PlainCursor cursor;
    Login login;
    LoginSystemVariables variables;
};

// The stored columns that a refused save must leave as they were.
const QStringList allUserFields{"UserCode_U", "Surname_U", "Othernames_U", "AccessCode_U", "Password_U",
                                "PasswordDate_U", "AuthorizeTag_U", "UserType_U", "ProcessLimit_U"};

} // namespace

class TestUserFrm : public QObject {
    Q_OBJECT
private slots:
    void numbering_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        // The proposed code is the highest stored code plus one, padded to three digits, and
        // proposing it sets EditMode 1.
        QTest::newRow("empty table") << QStringList{} << "001" << 1 << "";
        QTest::newRow("after 009") << QStringList{"001", "002", "003", "004", "005", "006", "007", "008", "009"}
                                   << "010" << 1 << "";
        QTest::newRow("after 099, only the highest counts") << QStringList{"001", "099"} << "100" << 1 << "";
        // When the highest code is deleted its number is proposed again, but a gap below the
        // highest is never refilled.
        QTest::newRow("a deleted highest code is given again") << QStringList{"001", "002", "003", "004"} << "005" << 1
                                                               << "";
        QTest::newRow("a freed lower code is not") << QStringList{"001", "002", "004", "005"} << "006" << 1 << "";
        // With 999 taken no code is proposed, EditMode stays 0, and a message says so.
        QTest::newRow("nothing after 999") << QStringList{"998", "999"} << "" << 0 << "No free User Code";
        // Codes are compared as text, so abc counts as the highest and its failed conversion is
        // reported as error 13.
        QTest::newRow("highest code not a number")
            << QStringList{"001", "abc"} << "" << 0
            << "Type mismatch: the highest user code \"abc\" is not a number, Error No = 13";
    }
    void numbering()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, proposed);
        QFETCH(int, mode);
        QFETCH(QString, message);
        AdminFixture f;
        for (const QString& code : codes)
            f.addUser(code, QStringLiteral("User") + code, QStringLiteral("3"));
        if (!message.isEmpty())
            f.dialogs.expectMessage(message);
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        s.leaveCode();
        QCOMPARE(textOf(s.form, "UserCd"), proposed);
        QCOMPARE(f.state.EditMode, mode);
        QVERIFY(f.dialogs.allAnswered());
        if (mode == 0) {
            // Nothing is accepted: a save stores nothing.
            s.fill("Eze", "Ngozi", "1", "start9x");
            // With no code accepted the save fails on the code alone, and the table keeps exactly
            // the seeded codes.
            f.dialogs.expectMessage(QStringLiteral("User Code is not valid\r\n"));
            click(s.form, "Save");
            QCOMPARE(f.userCodes(), codes);
        }
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("othernames");
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // All four blank boxes are reported in one message, and focus goes to the first, Surname.
        QTest::newRow("empty form") << "" << "" << "" << ""
                                    << "Surname should not be blank\r\nOther name should not be blank\r\n"
                                       "Access Code should not be blank\r\nPassword should not be blank\r\n"
                                    << "Surname";
        // A quote in any box sends focus to the code box.
        QTest::newRow("quote in surname") << "O'Neil" << "Ada" << "1" << "start9x" << "Quote not allowed in data\r\n"
                                          << "UserCd";
        // Each quote found adds its own line: one for the surname and one for the password.
        QTest::newRow("quotes in surname and password")
            << "O'Neil" << "Ada" << "1" << "st'rt9x" << "Quote not allowed in data\r\nQuote not allowed in data\r\n"
            << "UserCd";
        QTest::newRow("other names blank") << "Eze" << "" << "1" << "start9x" << "Other name should not be blank\r\n"
                                           << "Othernames";
        QTest::newRow("access code a letter") << "Eze" << "Ngozi" << "x" << "start9x"
                                              << "Access Code should be a digit 0 to 9\r\n" << "AccessCode";
        // Only the ASCII digits 0 to 9 count; digit characters from other scripts are refused.
        QTest::newRow("access code an Arabic-Indic three") << "Eze" << "Ngozi" << QStringLiteral("\u0663") << "start9x"
                                                           << "Access Code should be a digit 0 to 9\r\n" << "AccessCode";
        QTest::newRow("access code a full-width five") << "Eze" << "Ngozi" << QStringLiteral("\uff15") << "start9x"
                                                       << "Access Code should be a digit 0 to 9\r\n" << "AccessCode";
        QTest::newRow("password blank on add") << "Eze" << "Ngozi" << "1" << "" << "Password should not be blank\r\n"
                                               << "Password";
        // Text made only of blanks counts as blank.
        QTest::newRow("blanks only are blank") << "   " << " " << "1" << "start9x"
                                               << "Surname should not be blank\r\nOther name should not be blank\r\n"
                                               << "Surname";
        // Surnames are compared with other users' without regard to case, and the message names
        // the holder's code.
        QTest::newRow("surname of another user") << "Okafor" << "Ngozi" << "1" << "start9x"
                                                 << "Surname already used by user 001\r\n" << "Surname";
        QTest::newRow("surname of another user in capitals") << "OKAFOR" << "Ngozi" << "1" << "start9x"
                                                             << "Surname already used by user 001\r\n" << "Surname";
    }
    void saveChecks()
    {
        QFETCH(QString, surname);
        QFETCH(QString, othernames);
        QFETCH(QString, access);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        s.leaveCode();
        // Leaving the empty code box proposes 002, one above the seeded 001.
        QCOMPARE(textOf(s.form, "UserCd"), QStringLiteral("002"));
        s.fill(surname, othernames, access, password);
        if (!message.isEmpty())
            f.dialogs.expectMessage(Message{message, QString(), MessageButtons::Ok, MessageIcon::None}, MessageAnswer::Ok);
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        if (message.isEmpty()) {
            QCOMPARE(f.userCodes(), (QStringList{"001", "002"}));
            return;
        }
        QCOMPARE(f.userCodes(), QStringList{"001"});
        QCOMPARE(focusName(), focus);
        // After a refusal the Surname box shows the typed text trimmed.
        QCOMPARE(textOf(s.form, "Surname"), surname.trimmed());
    }

    void surnameTypedWithBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // Blanks on either side are trimmed before storing and before the check against other
        // surnames, so " twin" still clashes with TWIN.
        QTest::newRow("a blank after") << "PADDED " << "" << "002|PADDED|Ngozi";
        QTest::newRow("a blank before") << " PADDED" << "" << "002|PADDED|Ngozi";
        QTest::newRow("another user's, a blank after") << "TWIN " << "Surname already used by user 001\r\n" << "";
        QTest::newRow("another user's, a blank before, in small letters")
            << " twin" << "Surname already used by user 001\r\n" << "";
    }
    // The login looks a surname up without its blanks: the form stores it so, or refuses it where
    // another user holds it, so every stored user can log in and none shares a surname.
    void surnameTypedWithBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        AdminFixture f;
        f.addUser("001", "TWIN", "3", LoginFixture::quickHash("twin123"));
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        s.leaveCode();
        // The other names are trimmed as well: "  Ngozi " is stored as Ngozi.
        s.fill(typed, "  Ngozi ", "5", "start9x");
        if (!message.isEmpty())
            f.dialogs.expectMessage(Message{message, QString(), MessageButtons::Ok, MessageIcon::None}, MessageAnswer::Ok);
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QStringList users{"001|TWIN|Ada"};
        if (!stored.isEmpty())
            users << stored;
        QCOMPARE(f.rows("Users", {"UserCode_U", "Surname_U", "Othernames_U"}), users);

        // Whichever way the surname is typed at the login, it opens the one account that holds it.
        LoginAfterForm at(f);
        if (stored.isEmpty()) {
            // A refused surname still logs into 001 with 001's own password, even typed with
            // blanks.
            QVERIFY(at.check(typed, "twin123"));
            QCOMPARE(at.state.CurrentUserCode, QStringLiteral("001"));
        } else {
            // The stored user's first login must give a new password, here supplied at once.
            QVERIFY(at.check(typed, "start9x", "new12pw"));
            QCOMPARE(at.state.CurrentUserCode, QStringLiteral("002"));
        }
        QVERIFY(at.dialogs.allAnswered());
    }

    void addStoresAnInitialPasswordTheLoginMakesReplace()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        s.leaveCode();
        // The 12 put in the access box ends as access code 1 in the row and as access level 1 at
        // login.
        s.fill("Eze", "Ngozi", "12", "start9x");
        // Text1 and Check1 feed the stored row, and Text1 alone survives the clearing after the
        // add.
        control<QLineEdit>(s.form, "Text1")->setText("1");
        control<QCheckBox>(s.form, "Check1")->setChecked(true);
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());

        QCOMPARE(textOf(s.form, "Message"), QStringLiteral("Last User Code record added = 002"));
        auto* list = control<QComboBox>(s.form, "UserCd");
        QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("002 - Eze Ngozi"));
        QCOMPARE(textOf(s.form, "UserCd"), QString());
        QCOMPARE(textOf(s.form, "Surname"), QString());
        QCOMPARE(textOf(s.form, "Password"), QString());
        QCOMPARE(textOf(s.form, "Text1"), QStringLiteral("1"));  // kept for the next user
        // The defined date and the password date are both the fixture clock's day, and
        // AuthorizePw_U stays empty.
        QCOMPARE(f.rows("Users", {"UserCode_U", "Surname_U", "Othernames_U", "AccessCode_U", "DateDefined_U",
                                  "PasswordDate_U", "AuthorizeTag_U", "AuthorizePw_U", "UserType_U"})
                     .last(),
                 QStringLiteral("002|Eze|Ngozi|1|20260615|20260615|1||1"));
        const QString stored = f.files.userField("002", "Password_U");
        // The password is stored as an initial hash, never as the typed text.
        QVERIFY(UserPasswords::isInitial(stored));
        QVERIFY(!stored.contains("start9x"));

        LoginAfterForm at(f);
        // The login refuses an initial password given without a new one and asks for a change;
        // given a new one it logs in and replaces the initial hash.
        at.dialogs.expectMessage("Please, Change your Password");
        QVERIFY(!at.check("Eze", "start9x"));
        QVERIFY(at.check("Eze", "start9x", "new12pw"));
        QCOMPARE(at.state.CurrentUserCode, QStringLiteral("002"));
        QCOMPARE(at.state.AccessLevel, 1);
        QVERIFY(!UserPasswords::isInitial(f.files.userField("002", "Password_U")));
    }

    void noStoredPasswordReachesTheForm()
    {
        AdminFixture f;
        const QString stored = LoginFixture::quickHash("kelo12");
        f.addUser("001", "Okafor", "3", stored);
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        // Picking a stored user sets EditMode 2 and fills the names, but never the password.
        pick(s.form, "UserCd", 0);
        QCOMPARE(f.state.EditMode, 2);
        QCOMPARE(textOf(s.form, "Surname"), QStringLiteral("Okafor"));
        QCOMPARE(textOf(s.form, "Password"), QString());
        QStringList shown;
        // Every line edit, label and combo item is searched for the hash, for the text argon2, and
        // for the plain password.
        for (QLineEdit* edit : s.form.findChildren<QLineEdit*>())
            shown << edit->text();
        for (QLabel* label : s.form.findChildren<QLabel*>())
            shown << label->text();
        for (QComboBox* combo : s.form.findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
        }
        for (const QString& text : shown) {
            QVERIFY2(!text.contains(stored) && !text.contains("argon2") && !text.contains("kelo12"), qPrintable(text));
        }

        // Saved with the box empty, the password stays as it was.
        click(s.form, "Save");
        QCOMPARE(textOf(s.form, "Message"), QStringLiteral("Last User Code record modified = 001"));
        // Saving with the box empty leaves both the hash and its date as stored.
        QCOMPARE(f.files.userField("001", "Password_U"), stored);
        QCOMPARE(f.files.userField("001", "PasswordDate_U"), QStringLiteral("20200101"));

        // A password typed here is a new initial one.
        pick(s.form, "UserCd", 0);
        typeInto(s.form, "Password", "reset77x");
        click(s.form, "Save");
        const QString reset = f.files.userField("001", "Password_U");
        QVERIFY(UserPasswords::isInitial(reset));
        QVERIFY(UserPasswords::matches("reset77x", reset));
        // A typed password becomes a new initial hash dated the fixture clock's day.
        QCOMPARE(f.files.userField("001", "PasswordDate_U"), QStringLiteral("20260615"));
    }

    void deleteAfterAProposedCodeDeletesNothing()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        f.addUser("002", "Bamidele", "5");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        s.leaveCode();
        QCOMPARE(textOf(s.form, "UserCd"), QStringLiteral("003"));
        // Del on a code that was only proposed deletes nothing: it reports the code invalid,
        // leaves EditMode at 2 and puts focus on the code box.
        s.fill("Eze", "Ngozi", "1", "");
        f.dialogs.expectMessage("User Code is not valid\r\n");
        click(s.form, "Del");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.userCodes(), (QStringList{"001", "002"}));
        QCOMPARE(f.state.EditMode, 2);
        QCOMPARE(focusName(), QStringLiteral("UserCd"));
    }

    void deleteAsksAndRemovesTheFoundRow()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        f.addUser("002", "Bamidele", "5");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        pick(s.form, "UserCd", 1);
        const Message question{"Delete Record? Please Confirm.", "Delete Confirmation", MessageButtons::YesNo,
                               MessageIcon::Question};
        // Answering No keeps EditMode 3, so delete mode stays set.
        f.dialogs.expectMessage(question, MessageAnswer::No);
        click(s.form, "Del");
        QCOMPARE(f.userCodes(), (QStringList{"001", "002"}));
        QCOMPARE(f.state.EditMode, 3);
        // Save asks again while the mode is delete.
        f.dialogs.expectMessage(question, MessageAnswer::Yes);
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.userCodes(), QStringList{"001"});
        QCOMPARE(textOf(s.form, "Message"), QStringLiteral("Last User Code Deleted = 002"));
        // The deleted user drops out of the list as well, and the code box is cleared.
        QCOMPARE(s.listCodes(), QStringList{"001"});
        QCOMPARE(textOf(s.form, "UserCd"), QString());
    }

    // A changed user keeps his own surname, but may not take another user's.
    void renamingOntoAnotherUsersSurnameIsRefused()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        f.addUser("002", "Bamidele", "5");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        pick(s.form, "UserCd", 1);
        // "okafor" clashes with 001 regardless of case, so the refused save leaves both rows as
        // they were.
        control<QLineEdit>(s.form, "Surname")->setText("okafor");
        f.dialogs.expectMessage(Message{"Surname already used by user 001\r\n", QString(), MessageButtons::Ok,
                                        MessageIcon::None},
                                MessageAnswer::Ok);
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.rows("Users", {"UserCode_U", "Surname_U"}), (QStringList{"001|Okafor", "002|Bamidele"}));

        // A user's own surname in different case is accepted and stored as typed.
        control<QLineEdit>(s.form, "Surname")->setText("BAMIDELE");
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.rows("Users", {"UserCode_U", "Surname_U"}), (QStringList{"001|Okafor", "002|BAMIDELE"}));
    }

    void noEscalation_data()
    {
        QTest::addColumn<int>("pickRow");  // -1: a new user
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("allowed");
        // The editor is 005 at level 1; task 050 is denied to level 1 and granted to level 2.
        QTest::newRow("reset a level-0 user's password") << 0 << "0" << "reset77x" << false;
        QTest::newRow("give level 0 to a new user") << -1 << "0" << "start9x" << false;
        QTest::newRow("give a level granting a task denied to oneself") << -1 << "2" << "start9x" << false;
        QTest::newRow("give a level within one's own") << -1 << "3" << "start9x" << true;
        QTest::newRow("change one's own level") << 3 << "3" << "" << false;
        QTest::newRow("one's own names at one's own level") << 3 << "1" << "" << true;
        QTest::newRow("move a level-2 user to level 3") << 1 << "3" << "" << false;
        QTest::newRow("a level-3 user's new password") << 2 << "3" << "reset77x" << true;
    }
    void noEscalation()
    {
        QFETCH(int, pickRow);
        QFETCH(QString, access);
        QFETCH(QString, password);
        QFETCH(bool, allowed);
        AdminFixture f(QStringLiteral("005"), 1);
        f.addTask("040", "Define Users", "1111111111");
        f.addTask("050", "Audit Trail", "1010000000");
        f.addUser("001", "Root", "0");
        f.addUser("002", "Two", "2");
        f.addUser("003", "Three", "3");
        f.addUser("005", "Self", "1");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        // Del is disabled for this editor.
        QVERIFY(!control<QPushButton>(s.form, "Del")->isEnabled());
        if (pickRow < 0) {
            s.leaveCode();
            s.fill("New", "Person", access, password);
        } else {
            // The list follows code order: row 0 is 001 at level 0, row 1 is 002 at level 2, row 2
            // is 003 at level 3, and row 3 is the editor.
            pick(s.form, "UserCd", pickRow);
            control<QComboBox>(s.form, "AccessCode")->setEditText(access);
            if (!password.isEmpty())
                typeInto(s.form, "Password", password);
        }
        // A refusal must leave every listed column of every user unchanged.
        const QStringList before = f.rows("Users", allUserFields);
        if (!allowed)
            f.dialogs.expectMessage("Not allowed to perform the specified task");
        click(s.form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        if (allowed)
            QVERIFY(textOf(s.form, "Message").startsWith("Last User Code record"));
        else
            QCOMPARE(f.rows("Users", allUserFields), before);
    }

    void listing_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("mayDelete");
        // ProcessLimit_U decides whom an editor sees: a user is listed when his limit begins with
        // the editor's, users with no limit are listed for everybody, and the system login sees
        // everyone and here alone may delete.
        QTest::newRow("system login lists every user") << "000" << QStringList{"001", "002", "003", "004", "006"} << true;
        QTest::newRow("prefix AB") << "001" << QStringList{"001", "002", "004"} << false;
        QTest::newRow("prefix X") << "003" << QStringList{"003", "004"} << false;
        // A% is compared literally, so 006 does not see 001's AB, as it would if the percent sign
        // matched any text.
        QTest::newRow("a percent sign is no wildcard") << "006" << QStringList{"004", "006"} << false;
    }
    void listing()
    {
        QFETCH(QString, editor);
        QFETCH(QStringList, listed);
        QFETCH(bool, mayDelete);
        AdminFixture f(editor, 0);
        f.addUser("001", "Okafor", "0", {}, "AB", true);
        f.addUser("002", "Bamidele", "3", {}, "ABC", true);
        f.addUser("003", "Chukwu", "0", {}, "X", true);
        f.addUser("004", "Danjuma", "3");  // no limit: listed for everybody
        f.addUser("006", "Fashola", "0", {}, "A%", true);
        UserScreen s(f);
        QCOMPARE(s.listCodes(), listed);
        QCOMPARE(control<QPushButton>(s.form, "Del")->isEnabled(), mayDelete);
    }

    void lookUpFindsOnlyListedUsersButNumbersAll()
    {
        AdminFixture f(QStringLiteral("001"), 0);
        f.addUser("001", "Okafor", "0", {}, "AB", true);
        f.addUser("003", "Chukwu", "0", {}, "X", true);
        UserMaintenance users(f.state, f.dialogs, f.clock);
        QVERIFY(users.load());
        UserEntry entry;
        entry.code = "003";
        // 003 is outside the editor's AB limit, so lookUp treats it as new: EditMode 1, the code
        // replaced by 004 (one above the highest stored code, listed or not), and the names empty.
        users.lookUp(entry);
        QCOMPARE(f.state.EditMode, 1);
        QCOMPARE(entry.code, QStringLiteral("004"));
        QCOMPARE(entry.surname, QString());
        // A user added here is listed for whoever added him.
        entry.surname = "Eze";
        entry.othernames = "Ngozi";
        entry.accessCode = "1";
        entry.password = "start9x";
        users.save(entry);
        // The user added here takes the editor's own limit.
        QCOMPARE(f.files.userField("004", "ProcessLimit_U"), QStringLiteral("AB"));
    }

    void userNoLongerDefinedEndsTheProgram()
    {
        // The editing user 007 is not in the Users table.
        AdminFixture f(QStringLiteral("007"), 3);
        f.addUser("001", "Okafor", "3");
        f.dialogs.expectMessage("User not defined");
        // The check runs while the form is built: it shows the message, calls the end callback
        // once and marks the form ended.
        UserScreen s(f);
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.endCalls, 1);
        QVERIFY(s.form.ended());
    }

    void codeBoxTakesNothingPasted()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        UserScreen s(f);
        QVERIFY(showActive(s.form));
        QGuiApplication::clipboard()->setText("001");
        auto* code = control<QComboBox>(s.form, "UserCd");
        code->setFocus();
        // Ctrl+V leaves the code box without pasting, so the empty box proposes 002 instead of
        // looking up the clipboard's 001.
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        // The key left the box with nothing in it: a new code is proposed, 001 is not looked up.
        QCOMPARE(focusName(), QStringLiteral("Surname"));
        QCOMPARE(textOf(s.form, "UserCd"), QStringLiteral("002"));
        QCOMPARE(f.state.EditMode, 1);
        // A middle click, which would paste the selection, changes nothing either.
        QTest::mouseClick(code->lineEdit(), Qt::MiddleButton);
        QCOMPARE(textOf(s.form, "UserCd"), QStringLiteral("002"));
        // With no context menu and no drops, text cannot be pasted into the box by those routes
        // either.
        QCOMPARE(code->lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!code->acceptDrops() && !code->lineEdit()->acceptDrops());
    }
};

QTEST_MAIN(TestUserFrm)
#include "tst_userfrm.moc"
