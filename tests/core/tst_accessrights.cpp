/*
 * Tests how Tasks rows turn into disabled controls on a MainWindowShell and into marked cells of
 * Kov1State::DeniedTasks. Most cases build rows for one level, pass AccessRights::deniedEntries
 * through AccessRights::deny into the state, and hand the result to disableDeniedControls. Others
 * run ApplyAccessRights against a LoginFixture database or a missing one. The accessTable rows
 * set, for each task code, the menu items, pictures and cells that one denial touches. The
 * remaining cases cover granted rows, rows that never match, how a level reads its character in
 * the access codes, hidden or deleted controls, unrestricted logins and an unreadable Tasks table.
 */
#include "LoginFixture.h"
#include "MainWindowShell.h"
#include "core/AccessRights.h"
#include "core/forms/ApplyAccessRights.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QTest>

using namespace talvern;

namespace {

// Cells set to 1, as "a,b,c" texts.
QStringList markedCells(const Kov1State& state)
{
    // The loops visit DeniedTasks[0..3][0..8][0..8] in index order, so the list comes out ordered
    // and needs no sort before comparison; for example a denied "111" gives "1,1,1".
    QStringList cells;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 9; ++b)
            for (int c = 0; c < 9; ++c)
                if (state.DeniedTasks[a][b][c] == 1)
                    cells << QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c);
    return cells;
}

// The list is taken by value and sorted, because the data rows name controls in any order while
// the shell returns sorted names.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Level 3 is denied what has "0" as the fourth character.
const QString deniedToLevel3 = QStringLiteral("1110111111");
// Level n reads the character at index n, so this grants levels 0 to 3 and denies levels 4 to 9.
const QString grantedToLevel3 = QStringLiteral("1111000000");

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name.
class TestAccessRights : public QObject {
    Q_OBJECT

private slots:
    void accessTable_data();
    void accessTable();
    void grantedTaskChangesNothing_data();
    void grantedTaskChangesNothing();
    void rowsThatNeverMatch_data();
    void rowsThatNeverMatch();
    void levelsOwnCharacter_data();
    void levelsOwnCharacter();
    void hiddenMenuItemStaysEnabled();
    void controlsMissingFromTheWindowOnlyMarkTheCell();
    void systemLoginAndLevelZeroAreNeverRestricted_data();
    void systemLoginAndLevelZeroAreNeverRestricted();
    void restrictedUserFromTheTasksTable();
    void unreadableTasksDenyEverything();
};

void TestAccessRights::accessTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("cells");

    // Row columns: the task code, then the menu items and pictures expected to be disabled, then
    // the cells expected to be marked.
    auto row = [](const char* name, const char* code, QStringList menus, QStringList pictures, QStringList cells) {
        QTest::newRow(name) << QString::fromLatin1(code) << menus << pictures << cells;
    };
    row("000 Backup Database", "000", {"Db_0"}, {}, {"0,0,0"});
    row("001 Restore Database", "001", {"Db_1"}, {}, {"0,0,1"});
    row("002 Pack Database", "002", {"Db_2"}, {}, {"0,0,2"});
    row("003 Select Database", "003", {"Db_3"}, {}, {"0,0,3"});
    row("004 Initialize Database", "004", {}, {}, {"0,0,4"});
    // Codes 010, 020 and 030 disable a menu item and a picture but mark no cell; 060 disables only
    // a menu item.
    row("010 Set Font", "010", {"File_1"}, {"Image0_1"}, {});
    row("020 Printer Setup", "020", {"File_2"}, {"Image0_2"}, {});
    row("030 Set System Variables", "030", {"File_3"}, {"Image0_3"}, {});
    row("040 Define Users", "040", {"DataDefinitions_0"}, {}, {"0,4,0"});
    row("041 Assign Tasks to Access Levels", "041", {"DataDefinitions_1"}, {}, {"0,4,1"});
    row("042 Tasks", "042", {"DataDefinitions_2"}, {}, {"0,4,2"});
    row("043", "043", {}, {}, {"0,4,3"});
    row("044", "044", {}, {}, {"0,4,4"});
    row("050 Audit Trail", "050", {"Control_0"}, {}, {"0,5,0"});
    row("051 Altered Results", "051", {}, {}, {"0,5,1"});
    row("060 Load Help Messages", "060", {"File_6"}, {}, {});
    row("100 Edit Data", "100", {"Create_0"}, {}, {"1,0,0"});
    row("101 Load Data", "101", {"Create_1"}, {}, {"1,0,1"});
    row("102 Edit Check", "102", {"Create_2"}, {}, {"1,0,2"});
    row("103", "103", {}, {}, {"1,0,3"});
    row("104", "104", {}, {}, {"1,0,4"});
    row("110 Chart of Accounts", "110", {"DataProf_0"}, {}, {"1,1,0"});
    // One code can disable more than one control: 111 disables both DataProf_1 and DataRef_1.
    row("111 Faculties/Units and Suppliers Codes", "111", {"DataProf_1", "DataRef_1"}, {}, {"1,1,1"});
    row("112 Departments", "112", {"DataRef_2"}, {}, {"1,1,2"});
    row("113", "113", {}, {}, {"1,1,3"});
    row("114", "114", {}, {}, {"1,1,4"});
    row("118", "118", {}, {}, {"1,1,8"});
    row("120", "120", {}, {}, {"1,2,0"});
    row("123", "123", {}, {}, {"1,2,3"});
    row("130", "130", {}, {}, {"1,3,0"});
    row("131", "131", {}, {}, {"1,3,1"});
    row("300", "300", {}, {}, {"3,0,0"});
    row("303", "303", {}, {}, {"3,0,3"});
    row("310", "310", {}, {}, {"3,1,0"});
    row("311", "311", {}, {}, {"3,1,1"});
    row("340", "340", {}, {}, {"3,4,0"});
    row("343", "343", {}, {}, {"3,4,3"});
    row("350", "350", {}, {}, {"3,5,0"});
    // These codes, and the unknown 999, change nothing: no control and no cell.
    for (const char* inert : {"070", "080", "090", "0A0", "140", "150", "200", "201", "320", "330"})
        row(inert, inert, {}, {}, {});
    row("unknown code 999", "999", {}, {}, {});
}

void TestAccessRights::accessTable()
{
    QFETCH(QString, code);
    QFETCH(QStringList, menuItems);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, cells);

    Kov1State state;
    MainWindowShell window;
    // At level 3 the row's character at index 3 is "0", so the single row is denied.
    const auto denied = AccessRights::deniedEntries(3, {TaskRow{code, deniedToLevel3}});
    disableDeniedControls(window, AccessRights::deny(state, denied));

    QCOMPARE(window.disabledActions(), sorted(menuItems));
    QCOMPARE(window.disabledPictures(), sorted(pictures));
    QCOMPARE(markedCells(state), cells);
    // A task denied without a cell of its own is still denied when the main window is asked to run it.
    QCOMPARE(state.isDenied(code), !cells.isEmpty() || !menuItems.isEmpty() || !pictures.isEmpty());
}

void TestAccessRights::grantedTaskChangesNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("040") << "040";
    QTest::newRow("010") << "010";
    QTest::newRow("111") << "111";
}

void TestAccessRights::grantedTaskChangesNothing()
{
    QFETCH(QString, code);
    Kov1State state;
    MainWindowShell window;
    // grantedToLevel3 has "1" at index 3, so each of these codes, which touch a menu item, a
    // picture or two menu items when denied, leaves the window and cells untouched.
    disableDeniedControls(window,
                          AccessRights::deny(state, AccessRights::deniedEntries(3, {TaskRow{code, grantedToLevel3}})));
    QVERIFY(window.disabledActions().isEmpty());
    QVERIFY(window.disabledPictures().isEmpty());
    QVERIFY(markedCells(state).isEmpty());
}

void TestAccessRights::rowsThatNeverMatch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("accessCodes");
    QTest::addColumn<int>("level");

    // The code must match exactly: a fourth character or a trailing blank is enough for no entry
    // to come back. The last row has "0" only at index 9, which is level 9's, not level 3's.
    QTest::newRow("four-character code from the task form") << "0400" << deniedToLevel3 << 3;
    QTest::newRow("code with a trailing blank") << "040 " << deniedToLevel3 << 3;
    QTest::newRow("only another level denied") << "040" << "1111111110" << 3;
}

void TestAccessRights::rowsThatNeverMatch()
{
    QFETCH(QString, code);
    QFETCH(QString, accessCodes);
    QFETCH(int, level);
    QVERIFY(AccessRights::deniedEntries(level, {TaskRow{code, accessCodes}}).empty());
}

void TestAccessRights::levelsOwnCharacter_data()
{
    QTest::addColumn<QString>("accessCodes");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("denied");

    // For example "111" has no index 3, so level 3 is denied; "1111" has "1" there, so level 3 is
    // granted.
    QTest::newRow("three characters, level 3") << "111" << 3 << true;
    QTest::newRow("empty, level 1") << "" << 1 << true;
    QTest::newRow("nine characters, level 9") << "111111111" << 9 << true;
    QTest::newRow("ten characters, level 9") << "1111111111" << 9 << false;
    QTest::newRow("four characters, level 3") << "1111" << 3 << false;
    QTest::newRow("blank at level 3") << "111 111111" << 3 << true;
    QTest::newRow("x at level 3") << "111x111111" << 3 << true;
    QTest::newRow("2 at level 3") << "1112111111" << 3 << true;
    QTest::newRow("0 at level 3") << "1110111111" << 3 << true;
}

// Only a "1" at the level's own position grants the task; anything else, or no character, denies.
void TestAccessRights::levelsOwnCharacter()
{
    QFETCH(QString, accessCodes);
    QFETCH(int, level);
    QFETCH(bool, denied);

    Kov1State state;
    MainWindowShell window;
    disableDeniedControls(window,
                          AccessRights::deny(state, AccessRights::deniedEntries(level, {TaskRow{"040", accessCodes}})));
    QCOMPARE(window.disabledActions(), denied ? QStringList{"DataDefinitions_0"} : QStringList{});
    QCOMPARE(state.isDenied("040"), denied);
}

void TestAccessRights::hiddenMenuItemStaysEnabled()
{
    Kov1State state;
    MainWindowShell window;
    window.findChild<QAction*>("Db_0")->setVisible(false);
    window.findChild<QWidget*>("Image0_1")->hide();
    // At level 9, "1111111110" denies 000 through its last character, and the all-zero row denies
    // 010.
    const auto denied =
        AccessRights::deniedEntries(9, {TaskRow{"000", "1111111110"}, TaskRow{"010", "0000000000"}});
    disableDeniedControls(window, AccessRights::deny(state, denied));

    // A hidden action reads as disabled while hidden; shown again it must be usable.
    window.findChild<QAction*>("Db_0")->setVisible(true);
    QVERIFY(window.findChild<QAction*>("Db_0")->isEnabled());
    QVERIFY(window.findChild<QWidget*>("Image0_1")->isEnabled());
    // 010 still disables its visible File_1, while its hidden picture stays enabled; 000's cell is
    // marked although its action was skipped.
    QCOMPARE(window.disabledActions(), QStringList{"File_1"});
    QCOMPARE(markedCells(state), QStringList{"0,0,0"});
}

void TestAccessRights::controlsMissingFromTheWindowOnlyMarkTheCell()
{
    Kov1State state;
    MainWindowShell window;
    // With DataDefinitions_0 deleted, 040 has no control left: disableDeniedControls must not need
    // it, and cell 0,4,0 is still marked.
    delete window.findChild<QAction*>("DataDefinitions_0");
    disableDeniedControls(window,
                          AccessRights::deny(state, AccessRights::deniedEntries(3, {TaskRow{"040", deniedToLevel3}})));
    QVERIFY(window.disabledActions().isEmpty());
    QCOMPARE(markedCells(state), QStringList{"0,4,0"});
}

void TestAccessRights::systemLoginAndLevelZeroAreNeverRestricted_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("level");
    QTest::newRow("system login") << "000" << 5;
    QTest::newRow("level 0 user") << "007" << 0;
}

void TestAccessRights::systemLoginAndLevelZeroAreNeverRestricted()
{
    QFETCH(QString, user);
    QFETCH(int, level);

    Kov1State state;
    state.CurrentUserCode = user;
    state.AccessLevel = static_cast<std::int16_t>(level);
    state.DeniedTasks[0][4][0] = 1; // left from before: cleared
    // No database: reading Tasks would fail and show a message the script does not expect.
    state.MainDbPath = QStringLiteral("/nonexistent/Kov2026.db");
    ScriptedDialogs dialogs;
    MainWindowShell window;
    // For both rows the call must clear the cell left from before and disable nothing.
    ApplyAccessRights(window, state, dialogs);

    QVERIFY(markedCells(state).isEmpty());
    QVERIFY(window.disabledActions().isEmpty());
    QVERIFY(window.disabledPictures().isEmpty());
}

void TestAccessRights::restrictedUserFromTheTasksTable()
{
    LoginFixture fx;
    fx.addTask("040", deniedToLevel3);
    fx.addTask("010", "0000000000");
    fx.addTask("111", deniedToLevel3);
    // 110 and 000 are granted at level 3, so DataProf_0 and Db_0 stay enabled and cells 1,1,0 and
    // 0,0,0 stay unmarked.
    fx.addTask("110", grantedToLevel3);
    fx.addTask("000", grantedToLevel3);
    Kov1State state;
    state.CurrentUserCode = QStringLiteral("001");
    state.AccessLevel = 3;
    state.MainDbPath = fx.mainDb();
    ScriptedDialogs dialogs;
    MainWindowShell window;
    ApplyAccessRights(window, state, dialogs);

    // 040 gives DataDefinitions_0, 111 gives DataProf_1 and DataRef_1, and 010 gives File_1 and
    // Image0_1 but no cell.
    QCOMPARE(window.disabledActions(), (QStringList{"DataDefinitions_0", "DataProf_1", "DataRef_1", "File_1"}));
    QCOMPARE(window.disabledPictures(), QStringList{"Image0_1"});
    QCOMPARE(markedCells(state), (QStringList{"0,4,0", "1,1,1"}));
}

void TestAccessRights::unreadableTasksDenyEverything()
{
    LoginFixture fx;
    fx.addTask("040", grantedToLevel3);
    // The row is written first and then the table is dropped, so the open succeeds while reading
    // Tasks fails.
    fx.execute("DROP TABLE Tasks");
    Kov1State state;
    state.CurrentUserCode = QStringLiteral("001");
    state.AccessLevel = 3;
    // NewLine is set so the message's line break can be checked exactly.
    state.NewLine = QStringLiteral("\r\n");
    state.MainDbPath = fx.mainDb();
    ScriptedDialogs dialogs;
    dialogs.expectMessageStartingWith("The Tasks table could not be read (");
    MainWindowShell window;
    ApplyAccessRights(window, state, dialogs);

    QVERIFY(dialogs.shown().at(0).text.endsWith(");\r\nevery task is denied to you."));
    // Only controls tied to a task code are disabled; for example File_0, File_11, Data_*,
    // Report_* and Profile_* stay enabled.
    QCOMPARE(window.disabledActions(),
             (QStringList{"Control_0", "Create_0", "Create_1", "Create_2", "DataDefinitions_0", "DataDefinitions_1",
                          "DataDefinitions_2", "DataProf_0", "DataProf_1", "DataRef_1", "DataRef_2", "Db_0", "Db_1",
                          "Db_2", "Db_3", "File_1", "File_2", "File_3", "File_6"}));
    QCOMPARE(window.disabledPictures(), (QStringList{"Image0_1", "Image0_2", "Image0_3"}));
    // The groups add up to 43 marked cells.
    QCOMPARE(markedCells(state).size(), 5 + 5 + 2 + 5 + 9 + 4 + 2 + 4 + 2 + 4 + 1);
    QVERIFY(state.isDenied("040"));
    // 350, a code with a cell but no control, is denied as well.
    QVERIFY(state.isDenied("350"));
}

// QTEST_MAIN makes the application object the widgets need and runs each private slot, feeding it
// the rows of its _data slot.
QTEST_MAIN(TestAccessRights)
#include "tst_accessrights.moc"
