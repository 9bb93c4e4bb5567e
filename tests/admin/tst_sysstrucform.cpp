/*
 * Drives the system-variable form through its widgets against a fixture database, then reads the
 * SysVariables record back. Each test builds an AdminFixture, may preset the record with SQL,
 * opens SysStrucForm, types or clicks, and leaves through the MainMenu button, which is where the
 * form validates and writes its fields. The helpers read one column of the record, find a check
 * box by object name, and try a system login with a given password, so tests can see which stored
 * code the form left behind.
 */
#include "AdminFixture.h"
#include "admin/TasksPerformedReport.h"
#include "admin/forms/SysStrucForm.h"
#include "core/AlteredResults.h"
#include "core/Login.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include <QFile>

using namespace talvern;

namespace {

// Returns the first row's value of the named SysVariables column, or "<no record>" when the table
// has no row, so an absent record never compares equal to an empty field.
QString field(const AdminFixture& f, const QString& name)
{
    const QStringList values = f.rows(QStringLiteral("SysVariables"), {name});
    return values.isEmpty() ? QStringLiteral("<no record>") : values.first();
}

QCheckBox* check(QWidget& form, const char* name)
{
    return control<QCheckBox>(form, QString::fromLatin1(name));
}

// Logs in with a blank surname and this password: true when it opens the system login.
bool systemLoginWith(AdminFixture& f, const QString& password)
{
    // A fresh state pointed at the fixture's main database; the login reads the stored system
    // variables from that file, so it sees whatever the form last wrote.
    Kov1State state;
    state.MainDbPath = f.files.mainDb();
    state.NewLine = QStringLiteral("\r\n");
    PlainCursor cursor;
    Login login(state, f.dialogs, f.clock, cursor, f.files.dataDir(), [] {});
    LoginEntries entries;
    entries.password = password;
    // The system variables are read anew on each call, so a code changed by the form counts at
    // once.
    return login.CheckPassword(entries, Login::readSystemVariables(f.files.mainDb()));
}

} // namespace

class TestSysStrucForm : public QObject {
    Q_OBJECT
private slots:
    void showsTheRecordAndTheUser()
    {
        // User code "007" at level 2; the form shows the logged-in user's code in UserCode_Sv.
        AdminFixture f(QStringLiteral("007"), 2);
        f.files.execute(QStringLiteral("UPDATE SysVariables SET CurrentSession_Sv = '2026', ArcDbDir_Sv = 'C:/old.mdb'"));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QCOMPARE(form.windowTitle(), QStringLiteral("System Variable Table"));
        QCOMPARE(textOf(form, "UserCode_Sv"), QStringLiteral("007"));
        QCOMPARE(textOf(form, "CompanyName_Sv"), QStringLiteral("Tenuro Kesande University"));
        QCOMPARE(textOf(form, "CurrentSession_Sv"), QStringLiteral("2026"));
        QCOMPARE(textOf(form, "ArcDbDir_Sv"), QStringLiteral("C:/old.mdb"));
        // NoOfInteger_Sv shows the fixture's stored value of 2, the same value the validation test
        // expects to survive a refused save.
        QCOMPARE(textOf(form, "NoOfInteger_Sv"), QStringLiteral("2"));
        QVERIFY(!control<QLineEdit>(form, "CurrentSession_Sv")->isReadOnly());
        QVERIFY(control<QLineEdit>(form, "NoOfCharsInCourseCode_Sv")->isReadOnly());
        // The stored code is a hash: never shown, masked, 8 characters at most.
        auto* sp = control<QLineEdit>(form, "Sp_Sv");
        QCOMPARE(sp->text(), QString());
        QCOMPARE(sp->echoMode(), QLineEdit::Password);
        QCOMPARE(sp->maxLength(), 8);
        QCOMPARE(check(form, "Check4")->text(), QStringLiteral("System(Off - Faculty/School,  On - College"));
    }

    void flagsRoundTrip_data()
    {
        // Only the stored text "1" ticks a box; on leaving, each box writes "1" or "0", so empty
        // or other text comes back as "0".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("storedAgain");
        QTest::newRow("one") << "1" << true << "1";
        QTest::newRow("zero") << "0" << false << "0";
        QTest::newRow("empty") << "" << false << "0";
        QTest::newRow("other") << "x" << false << "0";
    }
    void flagsRoundTrip()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, storedAgain);
        AdminFixture f;
        f.files.execute(QStringLiteral("UPDATE SysVariables SET Separator_Sv = ?, AppendDeptTitle_Sv = ?, FacSch_Sv = ?, "
                                       "ColSys_Sv = ?"),
                        {stored, stored, stored, stored});
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // Check1 to Check4 map in order to Separator_Sv, AppendDeptTitle_Sv, FacSch_Sv and
        // ColSys_Sv.
        for (const char* name : {"Check1", "Check2", "Check3", "Check4"})
            QCOMPARE(check(form, name)->isChecked(), ticked);
        click(form, "MainMenu");
        QVERIFY(!form.isVisible());
        for (const char* name : {"Separator_Sv", "AppendDeptTitle_Sv", "FacSch_Sv", "ColSys_Sv"})
            QCOMPARE(field(f, QString::fromLatin1(name)), storedAgain);
    }

    void aTickedFlagIsStoredAsClicked()
    {
        AdminFixture f;
        f.files.execute(QStringLiteral("UPDATE SysVariables SET FacSch_Sv = '1', ColSys_Sv = '0'"));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // Each click flips its box, so FacSch_Sv goes from 1 to 0 and ColSys_Sv from 0 to 1.
        QTest::mouseClick(check(form, "Check3"), Qt::LeftButton);
        QTest::mouseClick(check(form, "Check4"), Qt::LeftButton);
        click(form, "MainMenu");
        QCOMPARE(field(f, "FacSch_Sv"), QStringLiteral("0"));
        QCOMPARE(field(f, "ColSys_Sv"), QStringLiteral("1"));
    }

    void check5ArmsTheAlteredResultsWarning()
    {
        AdminFixture f;
        // With activation off and the tag at 4, AlteredResults does not yet report the database as
        // flagged; ticking Check5 and leaving must turn that on.
        f.files.execute(QStringLiteral("UPDATE SysVariables SET ActivateChangeResultTag_Sv = '0', ChangeResultTag_Sv = '4'"));
        QVERIFY(!AlteredResults::flaggedIn(f.files.mainDb()));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        QVERIFY(!check(form, "Check5")->isChecked());
        QTest::mouseClick(check(form, "Check5"), Qt::LeftButton);
        click(form, "MainMenu");
        QCOMPARE(field(f, "ActivateChangeResultTag_Sv"), QStringLiteral("1"));
        QVERIFY(AlteredResults::flaggedIn(f.files.mainDb()));
    }

    void untouchedCheck5KeepsItsValue()
    {
        AdminFixture f;
        f.files.execute(QStringLiteral("UPDATE SysVariables SET ActivateChangeResultTag_Sv = ' 1'"));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(check(form, "Check5")->isChecked());  // read as a whole number
        QVERIFY(showActive(form));
        // The box is left untouched, so leaving writes " 1" back as it was rather than rewriting
        // it as "1".
        click(form, "MainMenu");
        QCOMPARE(field(f, "ActivateChangeResultTag_Sv"), QStringLiteral(" 1"));
    }

    void leavingStoresTheFieldsAndTheCompanyNameForReports()
    {
        AdminFixture f;
        // A task stamp and an old report company name are set first, so the test can see which
        // state fields leaving changes and which it keeps.
        f.state.TaskStartDate = 20260614;
        f.state.TaskStartTime = QStringLiteral("09:15:00");
        f.state.ReportCompanyName = QStringLiteral("Old name");
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        typeInto(form, "CompanyName_Sv", QStringLiteral("Meridan College"));
        typeInto(form, "CurrentSemester_Sv", QStringLiteral("2"));
        typeInto(form, "NoSemCoursesCol_Sv", QStringLiteral("12"));
        click(form, "MainMenu");
        // No dialog is expected: these values pass validation, so the form closes and writes
        // without asking.
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.state.ReportCompanyName, QStringLiteral("Meridan College"));
        QCOMPARE(field(f, "CompanyName_Sv"), QStringLiteral("Meridan College"));
        QCOMPARE(field(f, "CurrentSemester_Sv"), QStringLiteral("2"));
        QCOMPARE(field(f, "NoSemCoursesCol_Sv"), QStringLiteral("12"));
        // The main window logs the task when the form returns: the stamp is still there.
        QCOMPARE(f.state.TaskStartDate, 20260614);
        QCOMPARE(f.state.TaskStartTime, QStringLiteral("09:15:00"));
        // The line ending in the shared state is also left as it was.
        QCOMPARE(f.state.NewLine, QStringLiteral("\r\n"));
    }

    void theNextReportCarriesTheNewCompanyName()
    {
        AdminFixture f;
        f.addUser("001", "Okafor", "3");
        f.files.execute(QStringLiteral("INSERT INTO Audit (UserCode_At, TaskCode_At, StartDate_At, FinishDate_At, "
                                       "StartTime_At, FinishTime_At) VALUES ('001', '040', 20260615, 20260615, "
                                       "'09:00:00', '09:05:00')"));
        f.state.ReportFontName = QStringLiteral("Courier New");
        f.state.ReportFontSize = 9;
        {
            SysStrucForm form(f.state, f.dialogs, f.clock, {});
            QVERIFY(showActive(form));
            typeInto(form, "CompanyName_Sv", QStringLiteral("Meridan College"));
            click(form, "MainMenu");
        }
        RecordingPrinter printer;
        PlainCursor cursor;
        GridModel grid;
        TasksPerformedReport report(f.state, f.dialogs, cursor, printer, f.clock, grid);
        TasksPerformedReport::Request request;
        // All users over the one day of the inserted audit row, so the report has a line to print
        // under the company name.
        request.selection = {TasksPerformed::AllUsersEntry, true, 20260615, 20260615};
        request.periodText = QStringLiteral("15/06/2026 - 15/06/2026");
        report.run(request);
        QStringList printed;
        for (const auto& t : printer.texts())
            printed << t.text;
        // The joined texts go into the failure message, so a missing name shows what was printed
        // instead.
        QVERIFY2(printed.contains(QStringLiteral("Meridan College")), qPrintable(printed.join(u'|')));
        QVERIFY(!printed.contains(QStringLiteral("Tenuro Kesande University")));
    }

    void aCodeTypedHereOpensTheSystemLogin()
    {
        AdminFixture f;
        // The fixture's stored code opens the system login with "abcdef" before any change.
        QVERIFY(systemLoginWith(f, QStringLiteral("abcdef")));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // Nine characters typed into a box limited to eight: the ninth, "9", is dropped.
        typeInto(form, "Sp_Sv", QStringLiteral("qwe12rty9"));
        QCOMPARE(textOf(form, "Sp_Sv"), QStringLiteral("qwe12rty"));  // at most 8 characters
        click(form, "MainMenu");
        // The stored code now takes "qwe--rty", dashes where the typed code had digits, as the
        // test expects; the old code then fails with the surname message.
        QVERIFY(systemLoginWith(f, QStringLiteral("qwe--rty")));
        f.dialogs.expectMessage(QStringLiteral("Surname not defined"));
        QVERIFY(!systemLoginWith(f, QStringLiteral("abcdef")));
        QVERIFY(f.dialogs.allAnswered());
    }

    void anEmptyCodeBoxKeepsTheStoredCode()
    {
        AdminFixture f;
        const QString before = field(f, "Sp_Sv");
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // Leaving the box empty keeps the stored value, and the old password still opens the
        // login.
        click(form, "MainMenu");
        QCOMPARE(field(f, "Sp_Sv"), before);
        QVERIFY(systemLoginWith(f, QStringLiteral("abcdef")));
    }

    void passwordMinimumsAreChecked_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("others");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sum of eight") << "3" << "5" << true;
        QTest::newRow("zeros") << "0" << "0" << true;
        QTest::newRow("sum of nine") << "4" << "5" << false;
        QTest::newRow("negative") << "-1" << "2" << false;
        QTest::newRow("letter") << "a" << "2" << false;
        QTest::newRow("empty") << "2" << "" << false;
        QTest::newRow("fraction") << "1.5" << "2" << false;
    }
    void passwordMinimumsAreChecked()
    {
        QFETCH(QString, digits);
        QFETCH(QString, others);
        QFETCH(bool, accepted);
        AdminFixture f;
        f.state.ReportCompanyName = QStringLiteral("Old name");
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // The company name is typed too, to show that a refused save writes none of the fields and
        // leaves the report name alone.
        typeInto(form, "CompanyName_Sv", QStringLiteral("New name"));
        control<QLineEdit>(form, "NoOfInteger_Sv")->setText(digits);
        control<QLineEdit>(form, "NoOfNonInteger_Sv")->setText(others);
        if (!accepted)
            f.dialogs.expectMessage(QStringLiteral("The Min. No of Ingeter and Non-Ingeter characters in Password must "
                                                   "be whole numbers, 0 or more, adding up to at most 8"));
        click(form, "MainMenu");
        QVERIFY(f.dialogs.allAnswered());
        // A refused save keeps the form open; an accepted one closes it.
        QCOMPARE(form.isVisible(), !accepted);
        // On refusal every field keeps its stored value: NoOfInteger_Sv stays at the fixture's 2
        // and the company name at its original.
        QCOMPARE(field(f, "NoOfInteger_Sv"), accepted ? digits : QStringLiteral("2"));
        QCOMPARE(field(f, "CompanyName_Sv"), accepted ? QStringLiteral("New name") : QStringLiteral("Tenuro Kesande University"));
        QCOMPARE(f.state.ReportCompanyName, accepted ? QStringLiteral("New name") : QStringLiteral("Old name"));
    }

    void escapeDoesNotLeave()
    {
        AdminFixture f;
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        // Escape does not close the form, unlike MainMenu.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
    }

    void theArchiveIsChosenThroughTheDialog_data()
    {
        QTest::addColumn<QString>("answer");  // "cancel", or a file name in the data directory
        QTest::addColumn<bool>("taken");
        // Only an existing file is taken: Missing.mdb is never created, so it is refused like a
        // cancel, and the box keeps D:/kept.mdb.
        QTest::newRow("existing file") << "Archive.mdb" << true;
        QTest::newRow("missing file") << "Missing.mdb" << false;
        QTest::newRow("cancel") << "cancel" << false;
    }
    void theArchiveIsChosenThroughTheDialog()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        AdminFixture f;
        // An empty Archive.mdb is created in the data directory so the "existing file" row names a
        // real file.
        QFile archive(f.files.dataDir() + QStringLiteral("Archive.mdb"));
        QVERIFY(archive.open(QIODevice::WriteOnly));
        archive.close();
        f.files.execute(QStringLiteral("UPDATE SysVariables SET ArcDbDir_Sv = 'D:/kept.mdb'"));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        typeInto(form, "CompanyName_Sv", QStringLiteral("Edited"));
        const QString chosen = f.files.dataDir() + answer;
        f.dialogs.expectOpenFile(answer == QLatin1String("cancel") ? std::nullopt : std::optional<QString>(chosen));
        auto* box = control<QLineEdit>(form, "ArcDbDir_Sv");
        box->setFocus();
        // A key typed into the archive box opens the file dialog; the request is recorded so its
        // filter, first filter index and starting file name can be checked.
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(f.dialogs.allAnswered());
        const FileDialogRequest& request = f.dialogs.fileRequests().first();
        QCOMPARE(request.filter, QStringLiteral("All Files (*.*)|*.*|MS Acess Database files|*.mdb"));
        QCOMPARE(request.firstFilter, 1);
        QCOMPARE(request.fileName, QStringLiteral("D:/kept.mdb"));
        QCOMPARE(box->text(), taken ? chosen : QStringLiteral("D:/kept.mdb"));
        // The dialog closing does not read the record again over what was typed.
        QCOMPARE(textOf(form, "CompanyName_Sv"), QStringLiteral("Edited"));
        click(form, "MainMenu");
        // Leaving stores whatever the box holds, so a refused or cancelled choice keeps the old
        // path.
        QCOMPARE(field(f, "ArcDbDir_Sv"), taken ? chosen : QStringLiteral("D:/kept.mdb"));
    }

    void anEmptyTableGetsItsRecordOnLeaving()
    {
        AdminFixture f;
        // With no SysVariables row, the form opens with blank boxes.
        f.files.execute(QStringLiteral("DELETE FROM SysVariables"));
        SysStrucForm form(f.state, f.dialogs, f.clock, {});
        QVERIFY(showActive(form));
        QCOMPARE(textOf(form, "CompanyName_Sv"), QString());
        typeInto(form, "CompanyName_Sv", QStringLiteral("Fresh"));
        // Both password minimums are typed because empty boxes are refused by the validation,
        // which would stop the save.
        typeInto(form, "NoOfInteger_Sv", QStringLiteral("1"));
        typeInto(form, "NoOfNonInteger_Sv", QStringLiteral("1"));
        click(form, "MainMenu");
        // Leaving inserts a new row; the untouched Separator box is stored as "0".
        QCOMPARE(f.rows(QStringLiteral("SysVariables"), {"CompanyName_Sv", "NoOfInteger_Sv", "Separator_Sv"}),
                 QStringList{"Fresh|1|0"});
    }
};

QTEST_MAIN(TestSysStrucForm)
#include "tst_sysstrucform.moc"
