/*
 * Exercises the task access form, and the AccessLevels logic behind it, against a fixture database
 * of tasks. The form shows a page of ten task rows, each with a code box, a title label and ten
 * level check boxes; tests load pages, tick boxes, save, and read the Tasks table back through the
 * fixture. Helpers map a level and a row to a check box name, read a page's codes, and turn a
 * row's ticks into an access string. The dialogs double expects the save question and error
 * messages in the order the form raises them.
 */
#include "AdminFixture.h"
#include "admin/AccessLevels.h"
#include "core/AccessRights.h"
#include "admin/forms/TaskAccessFrm.h"
#include "core/db/Connection.h"
#include <QRadioButton>

using namespace talvern;

namespace {

// The question the form asks before paging; tests answer No, so nothing is written when paging.
const Message saveQuestion{"Save any change(s) made?.", "Save Confirmation", MessageButtons::YesNo, MessageIcon::None};

QString boxName(int level, int row)
{
    // Boxes are named by (level + 1) mod 10 and row: level 0 of row 0 is "Check1_0", level 9 is
    // "Check0_0", and level 1 of row 0 is "Check2_0".
    return QStringLiteral("Check%1_%2").arg((level + 1) % 10).arg(row);
}

QCheckBox* box(QWidget& form, int level, int row)
{
    return control<QCheckBox>(form, boxName(level, row));
}

// The codes of the page's rows, "" for a blank row.
QStringList pageCodes(QWidget& form)
{
    QStringList codes;
    for (int row = 0; row < 10; ++row)
        codes << textOf(form, QStringLiteral("TaskCode_%1").arg(row));
    return codes;
}

// The ticks of a row as an access string.
QString ticks(QWidget& form, int row)
{
    QString codes;
    for (int level = 0; level < 10; ++level)
        codes += box(form, level, row)->isChecked() ? u'1' : u'0';
    return codes;
}

// Tasks 000 and 010 to 110, granted to level 0 alone, and 015 of another subsystem.
void addTwelveTasks(AdminFixture& f)
{
    f.addTask("000", "Backup", "1000000000");
    for (int i = 1; i <= 11; ++i)
        f.addTask(QStringLiteral("%1").arg(i * 10, 3, 10, QLatin1Char('0')), QStringLiteral("Task %1").arg(i),
                  "1000000000");
    // The trailing "3" places 015 apart from the others; the opening page leaves it out.
    f.addTask("015", "Elsewhere", "1111111111", "3");
}

} // namespace

class TestTaskAccessFrm : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheFirstTenFromCode0000()
    {
        AdminFixture f;
        addTwelveTasks(f);
        f.files.execute("UPDATE Tasks SET AccessCodes_Tc = '1010000001' WHERE TaskCode_Tc = '010'");
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // The start code box opens at "0000", and the page lists the codes after it: 000 sorts
        // below it as text and 015 is of another subsystem, so neither appears.
        QCOMPARE(textOf(form, "StTaskCode"), QStringLiteral("0000"));
        QCOMPARE(pageCodes(form), (QStringList{"010", "020", "030", "040", "050", "060", "070", "080", "090", "100"}));
        QCOMPARE(textOf(form, "Label5_0"), QStringLiteral("Task 1"));
        QCOMPARE(ticks(form, 0), QStringLiteral("1010000001"));
        // Focus lands on level 1 of the first row.
        QCOMPARE(focusName(), QStringLiteral("Check2_0"));
        QCOMPARE(textOf(form, "MsgText"), QString());
    }

    void paging()
    {
        AdminFixture f;
        addTwelveTasks(f);
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        const QStringList first{"010", "020", "030", "040", "050", "060", "070", "080", "090", "100"};

        // Each page move asks whether to save; answering No moves without writing.
        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Next");
        QCOMPARE(pageCodes(form), (QStringList{"110", "", "", "", "", "", "", "", "", ""}));
        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Next");  // the last page stays
        QCOMPARE(pageCodes(form).first(), QStringLiteral("110"));

        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Prev");
        QCOMPARE(pageCodes(form), first);
        // "000" comes before "0000" as text: only Prev Page reaches it, against the foot.
        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Prev");
        // Backing up from 010 puts the one earlier code on the last row, with the rows above it
        // blank.
        QCOMPARE(pageCodes(form), (QStringList{"", "", "", "", "", "", "", "", "", "000"}));
        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Prev");
        QCOMPARE(pageCodes(form).last(), QStringLiteral("000"));

        // Clear blanks the page without asking the save question.
        click(form, "Clear");
        f.dialogs.expectMessage(saveQuestion, MessageAnswer::No);
        click(form, "Next");  // a blank page starts from the lowest code
        QCOMPARE(pageCodes(form).first(), QStringLiteral("000"));
        QVERIFY(f.dialogs.allAnswered());
    }

    void thatCodeOnly_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("row0");
        QTest::newRow("a code of another subsystem") << "015" << "015";
        QTest::newRow("a code no task has") << "999" << "";
    }
    void thatCodeOnly()
    {
        QFETCH(QString, start);
        QFETCH(QString, row0);
        AdminFixture f;
        addTwelveTasks(f);
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // Option2 makes Return load the typed code alone instead of a page.
        control<QRadioButton>(form, "Option2")->setChecked(true);
        typeInto(form, "StTaskCode", start);
        QCOMPARE(pageCodes(form).first(), QString());  // arriving in the box blanks the page
        QTest::keyClick(control<QLineEdit>(form, "StTaskCode"), Qt::Key_Return);
        // A code from another subsystem still loads when asked for by itself; a code with no task
        // gives a blank page.
        QCOMPARE(pageCodes(form), (QStringList{row0, "", "", "", "", "", "", "", "", ""}));
    }

    void saveWritesTheTicksAndCounts()
    {
        AdminFixture f;
        f.addTask("010", "Tenth", "1000000000");
        f.addTask("020", "Null codes", "1000000000");
        f.addTask("030", "Short codes", "11");
        f.addTask("031", "Odd codes", "1x1y111111");
        f.addTask("042", "", "1000000000");   // a menu task without a title
        f.addTask("077", "", "1000000000");   // no menu uses it
        f.files.execute("UPDATE Tasks SET AccessCodes_Tc = NULL WHERE TaskCode_Tc = '020'");
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // A NULL string shows all unticked; "11" is padded with unticked levels; in "1x1y111111"
        // only the '1's tick, giving "1010111111".
        QCOMPARE(ticks(form, 1), QStringLiteral("0000000000"));
        QCOMPARE(ticks(form, 2), QStringLiteral("1100000000"));
        QCOMPARE(ticks(form, 3), QStringLiteral("1010111111"));
        // In the fixture's default login, levels 0 and 9 of the first row cannot be ticked.
        QVERIFY(!box(form, 0, 0)->isEnabled() && !box(form, 9, 0)->isEnabled());
        QTest::mouseClick(box(form, 1, 0), Qt::LeftButton);

        // A row with a blank title counts as a deletion, but 042 is refused because the menus use
        // it; 077 is deleted.
        f.dialogs.expectMessage("Task 042 is used by the menus; it cannot be deleted");
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // Four modifications: 010 for the new tick, and 020, 030 and 031 because their stored
        // strings are rewritten in the ten-character form the page shows.
        QCOMPARE(textOf(form, "MsgText"), QStringLiteral("0 Addition(s), 4 Modification(s), and 1 Deletion(s) effected"));
        QCOMPARE(f.tasks(), (QStringList{"010|Tenth|1100000000", "020|Null codes|0000000000",
                                         "030|Short codes|1100000000", "031|Odd codes|1010111111", "042||1000000000"}));
        // The page stays as it was, and a save with nothing changed writes nothing.
        QCOMPARE(pageCodes(form).mid(0, 6), (QStringList{"010", "020", "030", "031", "042", "077"}));
        // The page still holds 077, now gone from the table, so the second save adds it back; 042
        // is refused again and no row counts as modified.
        f.dialogs.expectMessage("Task 042 is used by the menus; it cannot be deleted");
        click(form, "Save");
        QCOMPARE(textOf(form, "MsgText"), QStringLiteral("1 Addition(s), 0 Modification(s), and 0 Deletion(s) effected"));
        QCOMPARE(f.tasks().last(), QStringLiteral("077||1000000000"));
    }

    void aFailedWriteStopsTheSave()
    {
        AdminFixture f;
        f.addTask("010", "Tenth", "1000000000");
        f.addTask("020", "Twentieth", "1000000000");
        // A trigger makes any update of task 020 abort with the given text.
        db::Connection::open(f.files.mainDb())
            ->execute("CREATE TRIGGER fail_020 BEFORE UPDATE ON Tasks WHEN old.TaskCode_Tc = '020' "
                      "BEGIN SELECT RAISE(ABORT, 'Tasks is locked'); END");
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        QTest::mouseClick(box(form, 1, 0), Qt::LeftButton);
        QTest::mouseClick(box(form, 1, 1), Qt::LeftButton);
        // The error message starts with the database's text; the number after it is not checked.
        f.dialogs.expectMessageStartingWith("Tasks is locked, Error Number = ");
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // The write of 010, made before the failure, is kept and counted, while 020 is unchanged.
        QCOMPARE(textOf(form, "MsgText"), QStringLiteral("0 Addition(s), 1 Modification(s), and 0 Deletion(s) effected"));
        QCOMPARE(f.tasks(), (QStringList{"010|Tenth|1100000000", "020|Twentieth|1000000000"}));
    }

    void anotherWindowComingAndGoingIsNoNewShowing()
    {
        AdminFixture f;
        addTwelveTasks(f);
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // An unsaved tick on level 2 of row 0.
        QTest::mouseClick(box(form, 2, 0), Qt::LeftButton);  // not saved
        QWidget other;  // as a message box would, it takes the focus and hands it back
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Getting the focus back is not a new showing, so the page is not reloaded and the unsaved
        // tick stays.
        QCOMPARE(ticks(form, 0), QStringLiteral("1010000000"));

        // Nor does it blank or load the page while the start code box holds the focus.
        control<QLineEdit>(form, "StTaskCode")->setFocus();
        // Moving into the start code box blanks the page.
        QCOMPARE(pageCodes(form).first(), QString());
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(focusName(), QStringLiteral("StTaskCode"));
        QCOMPARE(pageCodes(form).first(), QString());

        // A new showing loads the page afresh.
        form.hide();
        QVERIFY(showActive(form));
        // Hiding and showing again reloads from the table, dropping the unsaved tick.
        QCOMPARE(pageCodes(form).first(), QStringLiteral("010"));
        QCOMPARE(ticks(form, 0), QStringLiteral("1000000000"));
    }

    void aRestrictedUserCannotRaiseHisRights()
    {
        AdminFixture f(QStringLiteral("005"), 1);
        f.addTask("010", "Granted", "1111111111");
        f.addTask("050", "Denied to level 1", "1010000000");
        TaskAccessFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // For user 005 at level 1, his own level's column is locked on every row, and so is the
        // whole row of 050, whose string has '0' at level 1.
        for (int row = 0; row < 10; ++row)
            QVERIFY2(!box(form, 1, row)->isEnabled(), "his own level");
        for (int level = 0; level < 10; ++level)
            QVERIFY2(!box(form, level, 1)->isEnabled(), "a task denied to him");
        // Level 3 on task 010, which he holds, stays open to him.
        QVERIFY(box(form, 3, 0)->isEnabled());

        // Behind the boxes the save refuses too.
        AccessLevels levels(f.state, f.dialogs);
        std::vector<AccessRow> page = levels.page("050", true);
        QCOMPARE(page.size(), std::size_t(1));
        // The boxes are bypassed: ticking level 3 on 050 directly must still be refused by save,
        // with nothing written.
        page[0].ticks[3] = true;
        f.dialogs.expectMessage("Not allowed to perform the specified task");
        QCOMPARE(levels.save(page), QStringLiteral("0 Addition(s), 0 Modification(s), and 0 Deletion(s) effected"));
        page = levels.page("010", true);
        page[0].ticks[1] = false;  // denying his own level a task is no raise
        QCOMPARE(levels.save(page), QStringLiteral("0 Addition(s), 1 Modification(s), and 0 Deletion(s) effected"));
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.tasks(), (QStringList{"010|Granted|1011111111", "050|Denied to level 1|1010000000"}));
    }

    // A task his own level holds may be handed to another level: that raises nobody above him.
    void aRestrictedUserMayShareATaskHisLevelHolds()
    {
        AdminFixture f(QStringLiteral("005"), 1);
        f.addTask("010", "Held by level 1", "1100000000");
        AccessLevels levels(f.state, f.dialogs);
        // Task 010 has '1' at level 1, so ticking level 3 gives it "1101000000".
        std::vector<AccessRow> page = levels.page("010", true);
        page[0].ticks[3] = true;
        QCOMPARE(levels.save(page), QStringLiteral("0 Addition(s), 1 Modification(s), and 0 Deletion(s) effected"));
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.tasks(), QStringList{"010|Held by level 1|1101000000"});
    }

    // The main window and the access-level page read a stored right alike: only "1" grants, so a
    // box shown unticked never leaves the task open on the menus.
    void mainWindowAndPageAgreeOnAStoredRight_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<bool>("ticked");

        QTest::newRow("level 5, blank") << 5 << " " << true << false;
        QTest::newRow("level 5, x") << 5 << "x" << true << false;
        QTest::newRow("level 5, 2") << 5 << "2" << true << false;
        QTest::newRow("level 5, 1") << 5 << "1" << false << true;
        QTest::newRow("level 5, 0") << 5 << "0" << true << false;
        QTest::newRow("level 0, blank: never restricted") << 0 << " " << false << false;
        QTest::newRow("level 0, x: never restricted") << 0 << "x" << false << false;
        QTest::newRow("level 0, 2: never restricted") << 0 << "2" << false << false;
        QTest::newRow("level 0, 1") << 0 << "1" << false << true;
        QTest::newRow("level 0, 0: never restricted") << 0 << "0" << false << false;
    }

    void mainWindowAndPageAgreeOnAStoredRight()
    {
        QFETCH(int, level);
        QFETCH(QString, character);
        QFETCH(bool, denied);
        QFETCH(bool, ticked);

        AdminFixture f(QStringLiteral("007"), level);
        QString accessCodes = QStringLiteral("1111111111");
        // The character under test replaces the one at the login level, and every other level
        // holds '1'.
        accessCodes[level] = character.at(0);
        f.addTask("040", "Define Users", accessCodes);

        // Rights are computed into the state first, then isDenied reads them for task 040.
        AccessRights::compute(f.state, f.dialogs);
        QCOMPARE(f.state.isDenied(QStringLiteral("040")), denied);
        AccessLevels levels(f.state, f.dialogs);
        const std::vector<AccessRow> page = levels.page("040", true);
        QCOMPARE(page.size(), std::size_t(1));
        // Level 0 is never denied whatever its character, yet its box ticks only for '1'; for
        // level 5 a character other than '1' both denies and unticks.
        QCOMPARE(page[0].ticks[static_cast<size_t>(level)], ticked);
        QVERIFY(f.dialogs.allAnswered());
    }
};

QTEST_MAIN(TestTaskAccessFrm)
#include "tst_taskaccessfrm.moc"
