/*
 * Drives one main-window item per data row and checks what follows from it. dispatch_data gives,
 * for each row, the path to choose, the login code, the forms expected to open, the code and start
 * stamp the first opened form saw, the audit codes written and the task code left in the state.
 * dispatch builds a fixture for that login and registers every task. It then shows the window on a
 * ticking clock, chooses the path and compares each recorded outcome. A path with a slash names a
 * picture and then an item of its pop-up list, by caption or by "#n" position, and no row may end
 * the program.
 */
#include "MainWindowDriver.h"
#include <QtTest>

using namespace talvern;

// Each item of the main window: which task opens, which code it sees and whether it was stamped,
// what the audit trail holds afterwards and which code is left for a later item. Every task here
// takes a few seconds on the ticking clock, so a stamped task with a known code writes its row.
class MainWindowDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
};

void MainWindowDispatchTest::dispatch_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("codeSeen");
    QTest::addColumn<bool>("stampedSeen");
    QTest::addColumn<QStringList>("audit");
    QTest::addColumn<QString>("codeLeft");

    // "001" is an ordinary login and "000" the system login; dispatch gives access level 0 to
    // "000" and 3 to every other code.
    const QString u = QStringLiteral("001"), sys = QStringLiteral("000");
    using L = QStringList;
    // These database menu items open no form yet still write their own code, 000 or 003, to the
    // audit trail and leave no code pending.
    QTest::newRow("Db 0 backup menu") << "Db_0" << u << L{} << "" << false << L{"000"} << "";
    QTest::newRow("Db 3 select menu") << "Db_3" << u << L{} << "" << false << L{"003"} << "";
    QTest::newRow("File 0 database submenu") << "File_0" << u << L{} << "" << false << L{} << "";
    // File_3 opens the system-variables form only for the "000" login; for "001" (next row)
    // nothing opens and nothing is logged.
    QTest::newRow("File 3 system variables, system login")
        << "File_3" << sys << L{"SysStrucForm"} << "030" << true << L{"030"} << "";
    QTest::newRow("File 3 system variables, other user") << "File_3" << u << L{} << "" << false << L{} << "";
    QTest::newRow("File 6 load help messages") << "File_6" << u << L{"HelpFrm"} << "060" << true << L{"060"} << "";
    // Chosen from the menu, the data-definition forms open unstamped and their code is left in
    // CurrentTaskCode rather than logged. The same forms chosen from the Image0_4 list are stamped
    // and logged at once.
    QTest::newRow("define users menu")
        << "DataDefinitions_0" << u << L{"UserFrm"} << "040" << false << L{} << "040";
    QTest::newRow("assign tasks menu")
        << "DataDefinitions_1" << u << L{"TaskAccessFrm"} << "041" << false << L{} << "041";
    QTest::newRow("tasks menu") << "DataDefinitions_2" << u << L{"TaskFrm"} << "042" << false << L{} << "042";
    QTest::newRow("audit trail menu") << "Control_0" << u << L{"AuditFrm"} << "050" << true << L{"050"} << "";
    // Edit and Load open the same form and differ only in the argument that follows the space.
    QTest::newRow("edit data") << "Create_0" << u << L{"EditForm &Edit"} << "" << false << L{} << "";
    QTest::newRow("load data") << "Create_1" << u << L{"EditForm &Load"} << "" << false << L{} << "";
    QTest::newRow("edit check") << "Create_2" << u << L{"CheckForm"} << "" << false << L{} << "";
    QTest::newRow("creation submenu") << "Data_0" << u << L{} << "" << false << L{} << "";
    // Stamped but with an empty code, so no audit row is written and no code is left.
    QTest::newRow("compute trial balance")
        << "Data_2" << u << L{"ComputeTriabalance"} << "" << true << L{} << "";
    QTest::newRow("chart of accounts") << "DataProf_0" << u << L{"ChartFrm"} << "110" << false << L{} << "110";
    QTest::newRow("suppliers codes") << "DataProf_1" << u << L{"SupplierFrm"} << "111" << false << L{} << "111";
    // These items open nothing and log nothing but leave a code for a later item; faculties leaves
    // 111, the same code as suppliers codes.
    QTest::newRow("faculties") << "DataRef_1" << u << L{} << "" << false << L{} << "111";
    QTest::newRow("departments") << "DataRef_2" << u << L{} << "" << false << L{} << "112";
    QTest::newRow("report profile submenu") << "Report_0" << u << L{} << "" << false << L{} << "";
    QTest::newRow("transactions") << "Report_1" << u << L{"TransReportFrm"} << "" << true << L{} << "";
    QTest::newRow("charts profile report") << "Profile_0" << u << L{"PChartFrm"} << "" << false << L{} << "";
    QTest::newRow("suppliers profile report") << "Profile_1" << u << L{"PSuppliersFrm"} << "" << false << L{} << "";
    QTest::newRow("system variables picture, system login")
        << "Image0_3" << sys << L{"SysStrucForm"} << "030" << true << L{"030"} << "";
    QTest::newRow("system variables picture, other user") << "Image0_3" << u << L{} << "" << false << L{} << "";
    QTest::newRow("list backup") << "Image0_0/Backup Database" << u << L{"BckForm"} << "000" << true << L{"000"} << "";
    QTest::newRow("list restore") << "Image0_0/Restore Database" << u << L{"ResForm"} << "001" << true << L{"001"} << "";
    QTest::newRow("list pack") << "Image0_0/Pack Database" << u << L{"PackForm"} << "002" << true << L{"002"} << "";
    // List items with no form still write their code to the audit trail at once.
    QTest::newRow("list select database") << "Image0_0/Select Database" << u << L{} << "" << false << L{"003"} << "";
    QTest::newRow("list initialize database")
        << "Image0_0/Initialize Database" << sys << L{} << "" << false << L{"004"} << "";
    QTest::newRow("list define users") << "Image0_4/Define Users" << u << L{"UserFrm"} << "040" << true << L{"040"} << "";
    QTest::newRow("list assign tasks")
        << "Image0_4/Assign Tasks" << u << L{"TaskAccessFrm"} << "041" << true << L{"041"} << "";
    QTest::newRow("list define tasks") << "Image0_4/Define Tasks" << sys << L{"TaskFrm"} << "042" << true << L{"042"} << "";
    QTest::newRow("list set gpa ranges") << "Image0_4/Set GPA Ranges" << sys << L{} << "" << false << L{"044"} << "";
    QTest::newRow("list audit trail") << "Image0_5/Audit Trail" << u << L{"AuditFrm"} << "050" << true << L{"050"} << "";
    QTest::newRow("list altered results") << "Image0_5/Altered Results" << u << L{} << "" << false << L{"051"} << "";
    QTest::newRow("list edit runs") << "Image1_0/Edit Runs" << u << L{} << "" << false << L{"101"} << "";
    QTest::newRow("list suppliers codes") << "Image1_1/Suppliers Codes" << u << L{} << "" << false << L{"111"} << "";
    QTest::newRow("list departments") << "Image1_1/Departments" << u << L{} << "" << false << L{"113"} << "";
    // "#2" picks the item at position 2 counted from zero, so the first reports list (30x) gives
    // 302 and "#1" in the second list gives 311.
    QTest::newRow("first reports list, third item") << "Image3_0/#2" << u << L{} << "" << false << L{"302"} << "";
    QTest::newRow("second reports list, second item") << "Image3_1/#1" << u << L{} << "" << false << L{"311"} << "";
}

void MainWindowDispatchTest::dispatch()
{
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QStringList, opened);
    QFETCH(QString, codeSeen);
    QFETCH(bool, stampedSeen);
    QFETCH(QStringList, audit);
    QFETCH(QString, codeLeft);

    // Mirrors the login rule noted in the data: level 0 only for "000".
    MainWindowFixture f(user, user == u"000" ? 0 : 3);
    f.addAllTasks();
    // The ticking clock gives each task its few seconds, which is what lets a stamped task with a
    // known code write its row.
    TickingClock clock;
    MainForm& window = f.window(clock);
    window.show();
    choose(window, path);

    QCOMPARE(f.opener.forms(), opened);
    // The code and stamp checks need an opened form, so rows that open none skip them.
    if (!opened.isEmpty()) {
        QCOMPARE(f.opener.opened.first().code, codeSeen);
        // A non-empty startTime counts as stamped.
        QCOMPARE(!f.opener.opened.first().startTime.isEmpty(), stampedSeen);
    }
    QCOMPARE(f.auditCodes(), audit);
    QCOMPARE(f.state.CurrentTaskCode, codeLeft);
    // No item in this table may call the program's end.
    QCOMPARE(f.endCalls, 0);
}

QTEST_MAIN(MainWindowDispatchTest)
#include "tst_mainwindow_dispatch.moc"
