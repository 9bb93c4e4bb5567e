/*
 * Runs one data-driven test in which each row sets the access codes of some tasks for a user of
 * level 3. The task is then reached by one of three routes: its control, an added list item, or
 * Enter on a list with nothing selected. The forms opened and the audit codes written are compared
 * with the row's two lists. Each denied row has a granted partner on the same route, so a check
 * that never opens anything cannot pass every row.
 */
#include "MainWindowDriver.h"
#include <QtTest>

using namespace talvern;

// A denied task opens nothing, however it is reached: through its menu item or picture (enabled
// again here, as a slip elsewhere might leave it), through a list item, or through Enter on a
// pop-up list with nothing selected. A granted task reached the same way opens, so each row can fail.
class MainWindowDeniedTest : public QObject {
    Q_OBJECT

private slots:
    void deniedTasksOpenNothing_data();
    void deniedTasksOpenNothing();
};

namespace {

// The whole list of task codes the window records; those named are given the access codes of the row.
void addTasks(LoginFixture& files, const QStringList& codes, const QString& accessCodes)
{
    static const QStringList all{"000", "001", "002", "003", "004", "010", "020", "030", "040", "041", "042",
                                 "043", "044", "050", "051", "060", "100", "101", "102", "103", "104", "110",
                                 "111", "112", "113", "114", "115", "300", "301", "302", "303", "310", "311"};
    // Every other code gets all ones, so only the named tasks differ from a fully granted table.
    for (const QString& code : all)
        files.addTask(code, codes.contains(code) ? accessCodes : QStringLiteral("1111111111"));
}

void reenable(MainForm& window, const QString& control)
{
    // The same name may match an action, a widget, or both, and each one found is enabled, so the
    // only thing that can stop the task is the access check.
    if (auto* action = window.findChild<QAction*>(control))
        action->setEnabled(true);
    if (auto* picture = window.findChild<QWidget*>(control))
        picture->setEnabled(true);
}

} // namespace

void MainWindowDeniedTest::deniedTasksOpenNothing_data()
{
    QTest::addColumn<QStringList>("codes");       // tasks given the access codes below
    QTest::addColumn<QString>("accessCodes");     // for level 3
    QTest::addColumn<QString>("how");             // "control", "list item", "enter on list"
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("audit");

    // The two strings differ only at index 3, the fixture's level. The short-code rows expect
    // codes of length 3 or less to deny and length 4 to open, so a missing character counts as
    // denied.
    const QString denied = QStringLiteral("1110111111"), granted = QStringLiteral("1111111111");
    using L = QStringList;
    QTest::newRow("edit data denied, menu") << L{"100"} << denied << "control" << "Create_0" << L{} << L{};
    QTest::newRow("edit data granted, menu")
        << L{"100"} << granted << "control" << "Create_0" << L{"EditForm &Edit"} << L{};
    QTest::newRow("edit check denied, menu") << L{"102"} << denied << "control" << "Create_2" << L{} << L{};
    QTest::newRow("load help messages denied, menu") << L{"060"} << denied << "control" << "File_6" << L{} << L{};
    // Unlike the edit form, the help-messages and backup tasks also expect their own code in the
    // audit table when granted.
    QTest::newRow("load help messages granted, menu")
        << L{"060"} << granted << "control" << "File_6" << L{"HelpFrm"} << L{"060"};
    QTest::newRow("suppliers codes denied, menu") << L{"111"} << denied << "control" << "DataProf_1" << L{} << L{};
    QTest::newRow("define users denied, menu")
        << L{"040"} << denied << "control" << "DataDefinitions_0" << L{} << L{};
    QTest::newRow("audit trail denied, menu") << L{"050"} << denied << "control" << "Control_0" << L{} << L{};
    QTest::newRow("printer setup denied, picture") << L{"020"} << denied << "control" << "Image0_2" << L{} << L{};
    QTest::newRow("backup denied, list item") << L{"000"} << denied << "list item" << "Image0_0/0" << L{} << L{};
    QTest::newRow("backup granted, list item")
        << L{"000"} << granted << "list item" << "Image0_0/0" << L{"BckForm"} << L{"000"};
    QTest::newRow("define users denied, list item") << L{"040"} << denied << "list item" << "Image0_4/0" << L{} << L{};
    QTest::newRow("backup denied, Enter with nothing selected")
        << L{"000"} << denied << "enter on list" << "Image0_0" << L{} << L{};
    // Even when granted, Enter with no selected item is expected to open nothing and log nothing.
    QTest::newRow("backup granted, Enter with nothing selected")
        << L{"000"} << granted << "enter on list" << "Image0_0" << L{} << L{};
    QTest::newRow("define users denied, Enter with nothing selected")
        << L{"040"} << denied << "enter on list" << "Image0_4" << L{} << L{};
    QTest::newRow("edit data, access codes too short for the level")
        << L{"100"} << "111" << "control" << "Create_0" << L{} << L{};
    QTest::newRow("edit data, empty access codes") << L{"100"} << "" << "control" << "Create_0" << L{} << L{};
    QTest::newRow("backup, access codes too short for the level")
        << L{"000"} << "11" << "list item" << "Image0_0/0" << L{} << L{};
    QTest::newRow("load help messages, access codes too short")
        << L{"060"} << "1" << "control" << "File_6" << L{} << L{};
    QTest::newRow("edit data, access codes long enough")
        << L{"100"} << "1111" << "control" << "Create_0" << L{"EditForm &Edit"} << L{};
}

void MainWindowDeniedTest::deniedTasksOpenNothing()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, accessCodes);
    QFETCH(QString, how);
    QFETCH(QString, path);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, audit);

    // User 001 at level 3, the level whose character the access codes are read at.
    MainWindowFixture f(QStringLiteral("001"), 3);
    addTasks(f.files, codes, accessCodes);
    TickingClock clock;
    MainForm& window = f.window(clock);
    window.show();

    // The first part names the control and the second, for list items, the item's text: Image0_0/0
    // gives Image0_0 and 0.
    const QStringList parts = path.split(u'/');
    if (how == u"control") {
        // The control is enabled first, so a denial has to come from the access check and not from
        // a disabled control.
        reenable(window, parts[0]);
        choose(window, parts[0]);
    } else {
        choose(window, parts[0]);
        QListWidget* list = f.list();
        list->show();
        if (how == u"list item") {
            // The item the list would hide, put back as a slip in filling it might.
            auto* item = new QListWidgetItem(QString(20, u' ') + parts[1], list);
            list->setCurrentItem(item);
            // The click lands at the centre of the item's visible rectangle, reaching the list
            // through the viewport the way a user's click would.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        } else {
            list->clearSelection();
            // Clearing both the selection and the current item leaves Enter with nothing to act
            // on, which the next check confirms.
            list->setCurrentItem(nullptr);
            QVERIFY(list->selectedItems().isEmpty());
            QTest::keyClick(list, Qt::Key_Return);
        }
    }

    // Both lists are compared in order, and an empty expected list means nothing opened or nothing
    // was logged.
    QCOMPARE(f.opener.forms(), opened);
    QCOMPARE(f.auditCodes(), audit);
}

QTEST_MAIN(MainWindowDeniedTest)
#include "tst_mainwindow_denied.moc"
