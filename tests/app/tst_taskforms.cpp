/*
 * Drives the program's main window through its menus and pictures and checks which task form
 * opens, which task code is left set, what gets audited and whether the program is ended. Each
 * test builds a ProgramHub over a MainWindowFixture, then uses `choose` to pick a menu or picture
 * path. A modal form then opens, so a zero-delay timer is queued before `choose`. When that timer
 * fires inside the form's own event loop, it inspects the form and closes it. The checks run once
 * the form has closed and `choose` has returned.
 */
#include "../core/MainWindowDriver.h"
#include "app/TaskForms.h"
#include "core/HubTable.h"
#include "core/db/DatabaseCopy.h"
#include "core/Kov1.h"
#include "core/db/DatabaseFiles.h"
#include "../core/DbTestFixture.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace talvern;

// The program's own task forms behind the main window: every task the menus offer opens its form.
class TaskFormsTest : public QObject {
    Q_OBJECT

private slots:
    void trialBalanceAsksOncePerDatabase();
    void chartOfAccountsOpensItsForm();
    void everyMenuTaskHasItsForm();
    void everyCatalogueReportHasItsRoutine();
    void administrationPathsOpenTheirForms_data();
    void administrationPathsOpenTheirForms();
    void operatorListEndsTheProgramForAUserNoLongerDefined();
    void databaseItemsOpenTheirForms_data();
    void databaseItemsOpenTheirForms();
    void restoreOverTheMainDatabaseKeepsItAndLogsInTheRestoredFile();
    void transactionReportsOpenTheSelectionScreen();
    void systemVariablesTaskLeavesItsAuditRow();
    void helpMessagesOpenTheHelpForm();
};

namespace {

// Holds the fixture, the form registry and the main window built on them. The main window's
// end-of-program callback only counts calls in endCalls, so a test can tell whether a task ended
// the program instead of returning.
struct ProgramHub {
    MainWindowFixture f;
    TaskFormRegistry forms;
    std::unique_ptr<MainForm> window;
    // Stays 0 while every task returns normally; becomes 1 when a form ends the program, as with
    // an operator who is no longer defined.
    int endCalls = 0;

    // A clock that moves on is needed where the audit writer must write a row.
    explicit ProgramHub(const QString& userCode = QStringLiteral("001"), const Clock* clock = nullptr)
        : f(userCode, userCode == QLatin1String("000") ? 0 : 3)
    {
        f.addAllTasks();
        f.state.DataDbPath = db::DatabaseFiles::dataDbPath(f.files.dataDir(), 2026);
        f.state.MergedDbPath = db::DatabaseFiles::mergedDbPath(f.files.dataDir(), 2026);
        registerTaskForms(forms);
        // Built after registerTaskForms has filled the registry, since the window is handed that
        // registry. The callback captures this, so the hub must outlive the window.
        window = std::make_unique<MainForm>(
            MainFormServices{TaskContext{f.state, f.dialogs, clock ? *clock : f.clock, f.cursor, f.printer,
                                         [this] { ++endCalls; }},
                             forms, {}, {}});
    }
};

// Closes the modal form that opens next with the button named, after noting its caption.
void closeWhenShown(QString& caption, const QString& button)
{
    // The timer is queued now but runs only once the modal form's event loop processes events. By
    // then activeModalWidget is the form that `choose` opened.
    QTimer::singleShot(0, [&caption, button] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        caption = shown->windowTitle();
        auto* close = shown->findChild<QPushButton*>(button);
        QVERIFY2(close, qPrintable(button));
        close->click();
    });
}

// Closes the modal form that opens next with the button named, after noting its caption and
// whether it holds the control named.
void closeWhenShown(QString& caption, bool& holds, const QString& control, const QString& button)
{
    // Same as the one-button version, but first records whether any descendant widget carries the
    // control's objectName. findChild searches the whole widget tree.
    QTimer::singleShot(0, [&caption, &holds, control, button] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        caption = shown->windowTitle();
        holds = shown->findChild<QWidget*>(control) != nullptr;
        auto* close = shown->findChild<QPushButton*>(button);
        QVERIFY2(close, qPrintable(button));
        close->click();
    });
}

} // namespace

// Both databases are asked the same processing question, so two identical expectations are queued
// and both are answered No. The status line then reports each database as declined.
void TaskFormsTest::trialBalanceAsksOncePerDatabase()
{
    ProgramHub hub;
    LoadLookupTables(hub.f.state);  // as the login does
    const QString question =
        QStringLiteral("Start of Processing: Date = 2026-06; Run No = 1, Proceed Processing?");
    for (int pass = 0; pass < 2; ++pass)
        hub.f.dialogs.expectMessage(Message{question, QStringLiteral("Proceed Confirmation"), MessageButtons::YesNo,
                                            MessageIcon::Question},
                                    MessageAnswer::No);
    choose(*hub.window, QStringLiteral("Data_2"));
    QVERIFY(hub.f.dialogs.allAnswered());
    // The run has no form: the main window's status bar says how it ended, until the next task.
    auto* taskLine = hub.window->findChild<QLabel*>(QStringLiteral("TaskLine"));
    QVERIFY(taskLine);
    QCOMPARE(taskLine->text(), QStringLiteral("Trial balance of June 2026, 1st Run: DATN declined; MDAN declined"));
    QString caption;
    // Opening any other task, here the chart of accounts, empties the status line that the trial
    // balance left.
    closeWhenShown(caption, QStringLiteral("Command2"));
    choose(*hub.window, QStringLiteral("DataProf_0"));
    QCOMPARE(taskLine->text(), QString());
}

void TaskFormsTest::chartOfAccountsOpensItsForm()
{
    ProgramHub hub;
    QString caption;
    closeWhenShown(caption, QStringLiteral("Command2"));
    choose(*hub.window, QStringLiteral("DataProf_0"));
    QCOMPARE(caption, QStringLiteral("Charts of Accounts"));
    // The chart of accounts menu item leaves task code 110 set after its form closes.
    QCOMPARE(hub.f.state.CurrentTaskCode, QStringLiteral("110"));
}

void TaskFormsTest::everyMenuTaskHasItsForm()
{
    TaskFormRegistry forms;
    registerTaskForms(forms);
    int tasks = 0;
    for (const HubItem& item : HubTable::items()) {
        // Only items that open a form or run the trial balance need a registered form. Other hub
        // actions are skipped and not counted.
        if (item.action != HubAction::OpenForm && item.action != HubAction::TrialBalance)
            continue;
        ++tasks;
        QVERIFY2(forms.has(item.form), qPrintable(item.control + QStringLiteral(" opens ") + item.form));
    }
    // Pins the number of form-opening menu items, so adding or dropping one must be matched here.
    QCOMPARE(tasks, 23);
}

// Every choice the report selection screen can make, as the screen's "&OK" looks it up.
void TaskFormsTest::everyCatalogueReportHasItsRoutine()
{
    // Tries every catalogue item against 3 data types × 2 check states × 2 forVuz states, which is
    // 12 choices per item. A null row means that combination selects no report and is skipped.
    const ReportRoutines routines = transactionReportRoutines();
    std::set<QString> reports;
    for (int item = 0; item < CatalogueItems().size(); ++item)
        for (const DataTypeChoice type : {DataTypeChoice::None, DataTypeChoice::Receipt, DataTypeChoice::Payment})
            for (const bool check1 : {false, true})
                for (const bool forVuz : {false, true}) {
                    const CatalogueRow* row = FindCatalogueRow(SelectionChoice{item, type, check1, forVuz});
                    if (!row)
                        continue;
                    reports.insert(row->Title);
                    QVERIFY2(routines.find(row->Routine), qPrintable(row->Title));
                }
    // Titles go into a set, so a report reachable by several choices counts once; 11 distinct
    // reports are expected.
    QCOMPARE(reports.size(), std::size_t(11));
}

void TaskFormsTest::administrationPathsOpenTheirForms_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    // For user "000" the fixture is given 0 rather than 3. An empty code column means the path
    // leaves CurrentTaskCode empty.
    QTest::newRow("Define Users menu") << "001" << "DataDefinitions_0" << "UserCd" << "Mode" << "040";
    QTest::newRow("Assign Tasks menu") << "001" << "DataDefinitions_1" << "StTaskCode" << "PrevScrn" << "041";
    QTest::newRow("Tasks menu") << "001" << "DataDefinitions_2" << "TaskCd" << "Mode" << "042";
    QTest::newRow("Define Users list") << "001" << "Image0_4/Define Users" << "UserCd" << "Mode" << "";
    QTest::newRow("Assign Tasks list") << "001" << "Image0_4/Assign Tasks" << "StTaskCode" << "PrevScrn" << "";
    QTest::newRow("Define Tasks list") << "000" << "Image0_4/Define Tasks" << "TaskCd" << "Mode" << "";
    QTest::newRow("Audit Trail menu") << "001" << "Control_0" << "StartDate" << "MainMenu" << "";
    QTest::newRow("Set System Variables menu") << "000" << "File_3" << "Sp_Sv" << "MainMenu" << "";
    QTest::newRow("Set System Variables picture") << "000" << "Image0_3" << "Sp_Sv" << "MainMenu" << "";
}

void TaskFormsTest::administrationPathsOpenTheirForms()
{
    QFETCH(QString, user);
    QFETCH(QString, path);
    QFETCH(QString, control);
    QFETCH(QString, button);
    QFETCH(QString, code);
    ProgramHub hub(user);
    // User 001 is added so the administration forms find the current operator. The endCalls check
    // confirms none of them ended the program.
    hub.f.files.addUser("001", "Okafor", "3", {});
    QString caption;
    bool holds = false;
    closeWhenShown(caption, holds, control, button);
    choose(*hub.window, path);
    QVERIFY2(holds, qPrintable(caption));
    // The menu items leave their code set; the list items have logged it on return.
    QCOMPARE(hub.f.state.CurrentTaskCode, code);
    QCOMPARE(hub.endCalls, 0);
}

void TaskFormsTest::operatorListEndsTheProgramForAUserNoLongerDefined()
{
    ProgramHub hub;  // user 001 is not in Users
    // User 001 is not in Users here, so the operator list shows this message and calls the end
    // callback once.
    hub.f.dialogs.expectMessage(QStringLiteral("User not defined"));
    choose(*hub.window, QStringLiteral("Create_0"));
    QVERIFY(hub.f.dialogs.allAnswered());
    QCOMPARE(hub.endCalls, 1);
}

void TaskFormsTest::databaseItemsOpenTheirForms_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("code");
    QTest::newRow("backup") << "Backup Database" << "Database Backup" << "000";
    QTest::newRow("restore") << "Restore Database" << "Restore Database" << "001";
    QTest::newRow("pack") << "Pack Database" << "Database Packing" << "002";
}

void TaskFormsTest::databaseItemsOpenTheirForms()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, code);
    ProgramHub hub;
    QString shown;
    QString taskCode;
    // This timer is queued before the closing one and both wait 0 ms. It therefore reads the task
    // code while the form is still open.
    QTimer::singleShot(0, [&] { taskCode = hub.f.state.CurrentTaskCode; });
    closeWhenShown(shown, QStringLiteral("MainMenu"));
    choose(*hub.window, QStringLiteral("Image0_0/") + item);
    QCOMPARE(shown, caption);
    QCOMPARE(taskCode, code);
}

// The restore replaces the main database the main window works on: the replaced file is kept
// whole beside it, and the audit row of the restore lands in the restored file.
void TaskFormsTest::restoreOverTheMainDatabaseKeepsItAndLogsInTheRestoredFile()
{
    // A ticking clock lets the audit writer write the restore's row.
    TickingClock clock;
    ProgramHub hub(QStringLiteral("001"), &clock);
    const QString mainDb = hub.f.files.mainDb();
    const QString backup = hub.f.files.dataDir() + QStringLiteral("June.Bck");
    // The backup is taken before task 999 is added. The restored file therefore lacks 999, while
    // `before` holds the bytes that include it.
    db::backupDatabase(mainDb, backup);
    hub.f.files.addTask(QStringLiteral("999"), QStringLiteral("1111111111"));
    const QByteArray before = hub.f.files.mainDbBytes();

    // The restore asks before overwriting the existing main database; answering Yes lets it
    // replace the file.
    hub.f.dialogs.expectMessage(Message{mainDb + QStringLiteral(" exists;  Over-Write it?"),
                                        QStringLiteral("Message Screen"), MessageButtons::YesNo, MessageIcon::None},
                                MessageAnswer::Yes);
    QString line;
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("SourceName"))->setText(backup);
        form->findChild<QPushButton*>(QStringLiteral("Restore"))->click();
        // The message is read after Restore has been clicked and before the form is closed.
        line = form->findChild<QLabel*>(QStringLiteral("UpdateMessage"))->text();
        form->findChild<QPushButton*>(QStringLiteral("PrevScrn"))->click();
    });
    choose(*hub.window, QStringLiteral("Image0_0/Restore Database"));
    QVERIFY(hub.f.dialogs.allAnswered());

    // Exactly one kept copy is expected. Its name ends in a suffix that the completion message
    // must repeat.
    const QStringList kept = QDir(hub.f.files.dataDir()).entryList({QStringLiteral("Kov2026.db.before-restore-*")});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(line, QStringLiteral("Database Restore completed; the replaced file is kept as ") + mainDb
                       + QStringLiteral(".before-restore-") + kept.first().section(u'-', -2));
    QFile keptFile(hub.f.files.dataDir() + kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    // The kept copy matches byte for byte the file as it was just before the restore, task 999
    // included.
    QCOMPARE(keptFile.readAll(), before);
    // The audit row and the missing task 999 are both read from mainDb. Together they show the row
    // was written into the restored file, not the replaced one.
    QCOMPARE(hub.f.auditCodes(), QStringList{"001"});
    QCOMPARE(YearFixture::column(mainDb, QStringLiteral("SELECT count(*) FROM Tasks WHERE TaskCode_Tc = '999'")),
             QStringList{"0"});
}

void TaskFormsTest::transactionReportsOpenTheSelectionScreen()
{
    ProgramHub hub;
    // The lookup tables must be loaded, as the login loads them, before the selection screen can
    // build its caption.
    LoadLookupTables(hub.f.state);
    QString caption;
    closeWhenShown(caption, QStringLiteral("Command3"));
    choose(*hub.window, QStringLiteral("Report_1"));
    QCOMPARE(caption, QStringLiteral("REPORT SELECTION FORM -- JUNE 2026"));
}

// The form's check of the regional settings clears the stamp; the task is logged all the same.
void TaskFormsTest::systemVariablesTaskLeavesItsAuditRow()
{
    TickingClock clock;
    // Only user "000" reaches the system variables menu in these paths; the ticking clock lets its
    // audit row be written.
    ProgramHub hub(QStringLiteral("000"), &clock);
    QString caption;
    closeWhenShown(caption, QStringLiteral("MainMenu"));
    choose(*hub.window, QStringLiteral("File_3"));
    QCOMPARE(caption, QStringLiteral("System Variable Table"));
    QCOMPARE(hub.f.auditCodes(), QStringList{"030"});
    QCOMPARE(hub.f.auditColumn(QStringLiteral("UserCode_At")), QStringList{"000"});
    // Opening the form also loads the company name used on reports.
    QCOMPARE(hub.f.state.ReportCompanyName, QStringLiteral("Tenuro Kesande University"));
}

void TaskFormsTest::helpMessagesOpenTheHelpForm()
{
    ProgramHub hub;
    // The help maintenance file is created first, so File_6 opens a form that holds HelpN.
    db::DatabaseFiles::createHelpFile(db::DatabaseFiles::helpMaintenancePath(hub.f.files.dataDir()));
    QString caption;
    bool holds = false;
    closeWhenShown(caption, holds, QStringLiteral("HelpN"), QStringLiteral("MainMenu"));
    choose(*hub.window, QStringLiteral("File_6"));
    QVERIFY(holds);
    QCOMPARE(caption, QStringLiteral("Help Form"));
    QVERIFY(hub.f.dialogs.allAnswered());
}

// Builds the QApplication that the widgets need. The moc include is required because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TaskFormsTest)
#include "tst_taskforms.moc"
