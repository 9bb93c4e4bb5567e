/*
 * Drives the login form as a person would, through its named child widgets. It checks captions and
 * entry limits, the year, month and run lists filled from the clock's date, and how choosing
 * December opens the run list. It also covers how Return moves focus or logs in, and what a failed
 * login, a chosen period and Cancel leave behind. Each test builds a Form that owns the form and
 * the services it needs. Logins run on a LoginFixture data directory with known users; the other
 * tests use an empty temporary directory.
 */
#include "LoginFixture.h"
#include "core/forms/PwForm.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace talvern;

namespace {

// The login form on a fixture's data directory, with the clock at a chosen date.
struct Form {
    // Sets the fixed clock to 9:00 on `today` and gives the form an end-of-program callback that
    // counts into `ended`. The loggedIn spy is made before the form is shown, so no emission is
    // missed.
    explicit Form(const QString& dataDir, QDate today = QDate(2026, 6, 15))
        : clock(QDateTime(today, QTime(9, 0))),
          form(state, dialogs, clock, cursor, dataDir, [this] { ++ended; }), loggedIn(&form, &PwForm::loggedIn)
    {
        // Later focus checks and key clicks need a window that is shown and exposed.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    template <typename W>
    W* get(const char* name)
    {
        // Finds a child by object name and type; a missing or wrongly typed control aborts the
        // whole run through qFatal instead of returning null.
        W* w = form.findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Lists a combo box's entries in order, for whole-list comparisons.
    QStringList items(const char* combo)
    {
        QStringList list;
        auto* c = get<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    }
    // As a person picks an entry from the drop-down list, also the one already shown.
    void choose(const char* combo, const QString& text)
    {
        auto* c = get<QComboBox>(combo);
        const int index = c->findText(text);
        QVERIFY(index >= 0);
        // Opening the popup and pressing Return on a row makes the combo box signal a user's
        // choice, which setting its current index from code would not.
        c->showPopup();
        c->view()->setCurrentIndex(c->model()->index(index, 0));
        QTest::keyClick(c->view(), Qt::Key_Return);
        QCOMPARE(c->currentText(), text);
    }
    void type(const char* edit, const QString& text)
    {
        QTest::keyClicks(get<QLineEdit>(edit), text);
    }

    // Members are built in declaration order. The form is given state, dialogs, clock, cursor and
    // a callback touching `ended`, so these come first; the spy needs the form, so it comes last.
    Kov1State state;
    ScriptedDialogs dialogs;
    FixedClock clock;
    PlainCursor cursor;
    // Counts calls of the form's end-of-program callback; cancelEndsTheProgram expects exactly
    // one.
    int ended = 0;
    PwForm form;
    QSignalSpy loggedIn;
};

// The run list as it appears once December is chosen.
const QStringList decemberRuns{"1st Run", "2nd Run", "3rd Run", "4th Run", "5th Run"};

} // namespace

class TestPwForm : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void entryLimits();
    void periodListsAtStartUp_data();
    void periodListsAtStartUp();
    void decemberRunList();
    void leavingDecemberDisablesTheRunList();
    void enterMovesOnFromSurnameAndNewPassword();
    void loginWithEnterInPassword();
    void loginWithNewPasswordAndEnterInValidation();
    void failedLoginKeepsTheEntries();
    void chosenPeriodReachesTheState();
    void cancelEndsTheProgram();
};

void TestPwForm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Each row names a child widget and the caption it must show; the Info label starts empty.
    QTest::newRow("Label5") << "Label5" << "Login Screen";
    QTest::newRow("Label8") << "Label8" << "Process Date:";
    QTest::newRow("Label6") << "Label6" << "Year";
    QTest::newRow("Label7") << "Label7" << "Month";
    QTest::newRow("Label9") << "Label9" << "Run in the Month";
    QTest::newRow("Label1") << "Label1" << "Surname:";
    QTest::newRow("Label2") << "Label2" << "Password:";
    QTest::newRow("Label3") << "Label3" << "New Password:";
    QTest::newRow("Label4") << "Label4" << "Validate New Password:";
    QTest::newRow("Info") << "Info" << "";
    QTest::newRow("PwOk") << "PwOk" << "&OK";
    QTest::newRow("PwCancel") << "PwCancel" << "&Cancel";
}

void TestPwForm::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    Form f(dir.path());
    QWidget* w = f.form.findChild<QWidget*>(name);
    QVERIFY(w);
    // Every row names a label or a button, and these keep their text in different classes, so the
    // widget is cast to whichever it is.
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton*>(w)->text(), caption);
    QVERIFY(w->isVisible());
}

void TestPwForm::entryLimits()
{
    QTemporaryDir dir;
    Form f(dir.path());
    // No title, and neither a close button nor a title bar.
    QCOMPARE(f.form.windowTitle(), QString());
    QVERIFY(!(f.form.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(f.form.windowFlags() & Qt::WindowTitleHint));
    QCOMPARE(f.get<QLineEdit>("PwSurname")->maxLength(), 20);
    QCOMPARE(f.get<QLineEdit>("PwSurname")->echoMode(), QLineEdit::Normal);
    for (const char* name : {"OldPw", "NewPw1", "NewPw2"}) {
        auto* e = f.get<QLineEdit>(name);
        QCOMPARE(e->maxLength(), 8);
        QCOMPARE(e->echoMode(), QLineEdit::Password);
    }
    // Nine digits typed into an 8-character field keep only the first eight.
    f.type("OldPw", "123456789");
    QCOMPARE(f.get<QLineEdit>("OldPw")->text(), QStringLiteral("12345678"));
    // All three period lists are editable, so a year, month or run may be typed as well as picked.
    for (const char* name : {"Combo1", "Combo2", "Combo3"})
        QVERIFY(f.get<QComboBox>(name)->isEditable());
}

void TestPwForm::periodListsAtStartUp_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");

    QTest::newRow("June") << QDate(2026, 6, 15) << "2026" << "06 - June";
    QTest::newRow("first of January") << QDate(2025, 1, 1) << "2025" << "01 - January";
    // Even a start in December selects December yet offers only the first run, disabled; the five
    // runs appear only once December is chosen (see decemberRunList).
    QTest::newRow("December still offers only the first run") << QDate(2024, 12, 31) << "2024" << "12 - December";
}

void TestPwForm::periodListsAtStartUp()
{
    QFETCH(QDate, today);
    QFETCH(QString, year);
    QFETCH(QString, month);

    QTemporaryDir dir;
    Form f(dir.path(), today);
    QStringList years;
    // Expected years run from 2014 up to the clock's year, one entry each.
    for (int y = 2014; y <= today.year(); ++y)
        years << QString::number(y);
    QCOMPARE(f.items("Combo1"), years);
    QCOMPARE(f.get<QComboBox>("Combo1")->currentText(), year);
    QCOMPARE(f.items("Combo2").size(), 12);
    QCOMPARE(f.items("Combo2").first(), QStringLiteral("01 - January"));
    QCOMPARE(f.items("Combo2").last(), QStringLiteral("12 - December"));
    QCOMPARE(f.get<QComboBox>("Combo2")->currentText(), month);
    QCOMPARE(f.items("Combo3"), QStringList{"1st Run"});
    QVERIFY(!f.get<QComboBox>("Combo3")->isEnabled());
}

void TestPwForm::decemberRunList()
{
    QTemporaryDir dir;
    Form f(dir.path(), QDate(2024, 12, 31));
    f.choose("Combo2", "12 - December");
    QCOMPARE(f.items("Combo3"), decemberRuns);
    QVERIFY(f.get<QComboBox>("Combo3")->isEnabled());
    // Choosing December again while it is already shown keeps the five runs and leaves 1st Run
    // selected.
    f.choose("Combo2", "12 - December");
    QCOMPARE(f.items("Combo3"), decemberRuns);
    QCOMPARE(f.get<QComboBox>("Combo3")->currentText(), QStringLiteral("1st Run"));
}

void TestPwForm::leavingDecemberDisablesTheRunList()
{
    QTemporaryDir dir;
    Form f(dir.path());
    f.choose("Combo2", "12 - December");
    // A later run is picked first, so the checks below show that leaving December resets the run
    // to 1st Run as well as shrinking and disabling the list.
    f.choose("Combo3", "3rd Run");
    f.choose("Combo2", "11 - November");
    QCOMPARE(f.items("Combo3"), QStringList{"1st Run"});
    QCOMPARE(f.get<QComboBox>("Combo3")->currentText(), QStringLiteral("1st Run"));
    QVERIFY(!f.get<QComboBox>("Combo3")->isEnabled());
}

void TestPwForm::enterMovesOnFromSurnameAndNewPassword()
{
    QTemporaryDir dir;
    Form f(dir.path());
    // Focus only moves within an active window, so the form is activated before focus is set.
    f.form.activateWindow();
    f.get<QLineEdit>("PwSurname")->setFocus();
    QTest::keyClick(f.get<QLineEdit>("PwSurname"), Qt::Key_Return);
    // QTRY_VERIFY polls because the focus change arrives through the event loop.
    QTRY_VERIFY(f.get<QLineEdit>("OldPw")->hasFocus());
    f.get<QLineEdit>("NewPw1")->setFocus();
    QTest::keyClick(f.get<QLineEdit>("NewPw1"), Qt::Key_Return);
    QTRY_VERIFY(f.get<QLineEdit>("NewPw2")->hasFocus());
    // Return in these fields only moves focus; it does not log in.
    QCOMPARE(f.loggedIn.count(), 0);
}

void TestPwForm::loginWithEnterInPassword()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Form f(fx.dataDir());
    f.type("PwSurname", "Okafor");
    f.type("OldPw", "kelo12");
    // Return in the password field logs in without OK; the user code and access level come from
    // the fixture's standard users.
    QTest::keyClick(f.get<QLineEdit>("OldPw"), Qt::Key_Return);
    QCOMPARE(f.loggedIn.count(), 1);
    QVERIFY(!f.form.isVisible());
    QCOMPARE(f.state.CurrentUserCode, QStringLiteral("001"));
    QCOMPARE(int(f.state.AccessLevel), 3);
}

void TestPwForm::loginWithNewPasswordAndEnterInValidation()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Form f(fx.dataDir());
    f.type("PwSurname", "Bamidele");
    f.type("OldPw", "start1");
    f.type("NewPw1", "abc12");
    f.type("NewPw2", "abc12");
    // With the new password entered twice, Return in the validation field logs in, and the user's
    // stored password becomes an argon2id string.
    QTest::keyClick(f.get<QLineEdit>("NewPw2"), Qt::Key_Return);
    QCOMPARE(f.loggedIn.count(), 1);
    QVERIFY(fx.userField("002", "Password_U").startsWith("$argon2id$"));
}

void TestPwForm::failedLoginKeepsTheEntries()
{
    LoginFixture fx;
    fx.addStandardUsers();
    Form f(fx.dataDir());
    f.type("PwSurname", "Okafor");
    f.type("OldPw", "wrong1");
    // The message is queued before the click so the scripted dialogs answer what the form shows;
    // afterwards the form stays open with both entries and the Info text it set while checking.
    f.dialogs.expectMessage("Password Not Valid;\r\nTry again");
    QTest::mouseClick(f.get<QPushButton>("PwOk"), Qt::LeftButton);
    QCOMPARE(f.loggedIn.count(), 0);
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.get<QLabel>("Info")->text(), QStringLiteral("Validating Password; Please Wait !"));
    QCOMPARE(f.get<QLineEdit>("PwSurname")->text(), QStringLiteral("Okafor"));
    QCOMPARE(f.get<QLineEdit>("OldPw")->text(), QStringLiteral("wrong1"));

    // The period may be changed and the attempt made again.
    f.get<QLineEdit>("OldPw")->clear();
    f.type("OldPw", "kelo12");
    QTest::mouseClick(f.get<QPushButton>("PwOk"), Qt::LeftButton);
    QCOMPARE(f.loggedIn.count(), 1);
}

void TestPwForm::chosenPeriodReachesTheState()
{
    // A fixture for 2025 whose system variables hold a quick hash of "abcdef"; an empty surname
    // with that password logs in as user "000".
    LoginFixture fx(2025);
    fx.setSystemVariables(LoginFixture::quickHash("abcdef"));
    Form f(fx.dataDir());
    f.choose("Combo1", "2025");
    f.choose("Combo2", "12 - December");
    f.choose("Combo3", "4th Run");
    f.type("OldPw", "abcdef");
    QTest::mouseClick(f.get<QPushButton>("PwOk"), Qt::LeftButton);
    QCOMPARE(f.loggedIn.count(), 1);
    // The chosen year, month digits and run reach the shared state, with previousRun one below the
    // run.
    QCOMPARE(int(f.state.Period.year), 2025);
    QCOMPARE(f.state.Period.month, QStringLiteral("12"));
    QCOMPARE(int(f.state.Period.run), 4);
    QCOMPARE(int(f.state.Period.previousRun), 3);
    QCOMPARE(f.state.CurrentUserCode, QStringLiteral("000"));
}

void TestPwForm::cancelEndsTheProgram()
{
    QTemporaryDir dir;
    Form f(dir.path());
    // Cancel calls the end callback once, hides the form and leaves loggedIn unemitted.
    QTest::mouseClick(f.get<QPushButton>("PwCancel"), Qt::LeftButton);
    QCOMPARE(f.ended, 1);
    QVERIFY(!f.form.isVisible());
    QCOMPARE(f.loggedIn.count(), 0);
}

QTEST_MAIN(TestPwForm)
#include "tst_pwform.moc"
