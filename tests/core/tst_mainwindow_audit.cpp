/*
 * Drives the main window and the completion logger against a fixture whose clock moves only when
 * the test moves it, then reads the audit table back column by column. Most cases set
 * opener.whileOpen, which runs while a chosen form is open, so the seconds it adds become the
 * task's span. Other cases call stampTaskStart and LogTaskCompletion directly on the fixture's
 * state. After a task is logged or dropped, the start time, start date and current code are
 * expected to be cleared. A half-made stamp is expected to be left as it is.
 */
#include "DamagedFile.h"
#include "MainWindowDriver.h"
#include "core/TaskStamp.h"
#include <QtTest>

using namespace talvern;

// The audit trail as the main window writes it, on a clock the test moves.
class MainWindowAuditTest : public QObject {
    Q_OBJECT

private slots:
    void auditTrailClosedAMinuteLaterWritesOneRow();
    void editRunsWithinTheSameSecondWritesNothing();
    void definedUsersAreLoggedByTheNextStampingItem();
    void systemVariablesAreLoggedByTheNextStampingItem();
    void knownCodeWithoutStampChangesNothing();
    void unknownCodeClearsStampAndCode();
    void taskAcrossMidnightKeepsBothDates();
    void damagedMainFileIsRefusedBeforeTheRowIsWritten();
};

namespace {
// Collects one audit row as six strings in a fixed column order, so a whole row is checked with
// one comparison.
QStringList auditRow(const MainWindowFixture& f, int row)
{
    QStringList out;
    for (const char* field : {"TaskCode_At", "UserCode_At", "StartDate_At", "FinishDate_At", "StartTime_At",
                              "FinishTime_At"})
        out << f.auditColumn(QString::fromLatin1(field)).value(row);
    return out;
}
} // namespace

void MainWindowAuditTest::auditTrailClosedAMinuteLaterWritesOneRow()
{
    MainWindowFixture f;
    f.addAllTasks();
    // The clock starts at 09:00:00 on 20260615, as the expected row shows, so the 60 seconds added
    // while the form is open give the finish 09:01:00.
    f.opener.whileOpen = [&](const TaskContext&) { f.clock.advanceSeconds(60); };
    // Control_0 is the audit-trail item, task 050, as the denied test also pairs them; the
    // fixture's default user is 001.
    choose(f.window(), QStringLiteral("Control_0"));

    QCOMPARE(f.auditCodes().size(), 1);
    QCOMPARE(auditRow(f, 0), (QStringList{"050", "001", "20260615", "20260615", "09:00:00", "09:01:00"}));
    // Once the row is written, the stamp and code are reset, so the next item starts from nothing.
    QCOMPARE(f.state.TaskStartTime, QString());
    QCOMPARE(f.state.TaskStartDate, 0);
    QCOMPARE(f.state.CurrentTaskCode, QString());
}

void MainWindowAuditTest::editRunsWithinTheSameSecondWritesNothing()
{
    MainWindowFixture f;
    f.addAllTasks();
    MainForm& window = f.window();
    window.show();
    // No whileOpen is set, so the clock stays still: start and finish fall in the same second and
    // the run is dropped, yet the stamp is still cleared.
    choose(window, QStringLiteral("Image1_0/Edit Runs"));

    QCOMPARE(f.auditCodes(), QStringList());
    QCOMPARE(f.state.TaskStartTime, QString());
    QCOMPARE(f.state.TaskStartDate, 0);
    QCOMPARE(f.state.CurrentTaskCode, QString());
}

void MainWindowAuditTest::definedUsersAreLoggedByTheNextStampingItem()
{
    MainWindowFixture f;
    f.addAllTasks();
    f.opener.whileOpen = [&](const TaskContext&) { f.clock.advanceSeconds(10); };
    MainForm& window = f.window();
    // The user form stays open for 10 seconds, but no row follows and code 040 is left current for
    // the next item.
    choose(window, QStringLiteral("DataDefinitions_0"));
    QCOMPARE(f.auditCodes(), QStringList());
    QCOMPARE(f.state.CurrentTaskCode, QStringLiteral("040"));

    f.opener.whileOpen = [&](const TaskContext&) { f.clock.advanceSeconds(60); };
    // The report is stamped at 09:00:10, after the user form closed, and its 60 seconds end it at
    // 09:01:10.
    choose(window, QStringLiteral("Report_1"));
    QCOMPARE(f.opener.forms(), (QStringList{"UserFrm", "TransReportFrm"}));
    // The row carries the times of the transactions run, which logged the code left before it.
    QCOMPARE(auditRow(f, 0), (QStringList{"040", "001", "20260615", "20260615", "09:00:10", "09:01:10"}));
    QCOMPARE(f.auditCodes().size(), 1);
}

void MainWindowAuditTest::systemVariablesAreLoggedByTheNextStampingItem()
{
    // The first argument becomes the user column of the row: 000 here, in place of the default
    // 001.
    MainWindowFixture f(QStringLiteral("000"), 0);
    f.addAllTasks();
    // Leaving the system-variables form runs the regional check, which clears the stamp.
    f.opener.whileOpen = [&](const TaskContext& c) {
        f.clock.advanceSeconds(30);
        // Clearing both halves of the stamp imitates that check, and code 030 survives to be
        // logged with the next item's times.
        c.state.TaskStartTime.clear();
        c.state.TaskStartDate = 0;
    };
    MainForm& window = f.window();
    choose(window, QStringLiteral("File_3"));
    QCOMPARE(f.opener.forms(), QStringList{"SysStrucForm"});
    QCOMPARE(f.auditCodes(), QStringList());
    QCOMPARE(f.state.CurrentTaskCode, QStringLiteral("030"));

    f.opener.whileOpen = [&](const TaskContext&) { f.clock.advanceSeconds(5); };
    choose(window, QStringLiteral("Report_1"));
    // The 30 seconds spent in the form put the next start at 09:00:30, and the report's 5 seconds
    // end it at 09:00:35.
    QCOMPARE(auditRow(f, 0), (QStringList{"030", "000", "20260615", "20260615", "09:00:30", "09:00:35"}));
}

void MainWindowAuditTest::knownCodeWithoutStampChangesNothing()
{
    MainWindowFixture f;
    f.addAllTasks();
    f.state.CurrentTaskCode = QStringLiteral("050");
    // A stamp with a date but no time counts as no stamp: the logger writes nothing and clears
    // nothing.
    f.state.TaskStartDate = 20260615;  // the time is missing
    LogTaskCompletion(f.state, f.clock);

    QCOMPARE(f.state.CurrentTaskCode, QStringLiteral("050"));
    QCOMPARE(f.state.TaskStartDate, 20260615);
    QCOMPARE(f.auditCodes(), QStringList());
}

void MainWindowAuditTest::unknownCodeClearsStampAndCode()
{
    MainWindowFixture f;
    // Only 050 is in the task table, so code 101 below is unknown.
    f.files.addTask(QStringLiteral("050"), QStringLiteral("1111111111"));
    f.state.CurrentTaskCode = QStringLiteral("101");
    stampTaskStart(f.state, f.clock);
    f.clock.advanceSeconds(60);
    // An unknown code gets no row, but the stamp and the code are still cleared.
    LogTaskCompletion(f.state, f.clock);

    QCOMPARE(f.auditCodes(), QStringList());
    QCOMPARE(f.state.CurrentTaskCode, QString());
    QCOMPARE(f.state.TaskStartTime, QString());
    QCOMPARE(f.state.TaskStartDate, 0);
}

void MainWindowAuditTest::taskAcrossMidnightKeepsBothDates()
{
    MainWindowFixture f;
    f.files.addTask(QStringLiteral("050"), QStringLiteral("1111111111"));
    f.clock.set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)));
    f.state.CurrentTaskCode = QStringLiteral("050");
    stampTaskStart(f.state, f.clock);
    // 23:59:30 plus 45 seconds is 00:00:15 on the next day, so the row must keep start 20261231
    // and finish 20270101 apart.
    f.clock.advanceSeconds(45);
    LogTaskCompletion(f.state, f.clock);

    QCOMPARE(auditRow(f, 0), (QStringList{"050", "001", "20261231", "20270101", "23:59:30", "00:00:15"}));
}

// The audit writer checks the main file as a run does before its first write, and names the file.
void MainWindowAuditTest::damagedMainFileIsRefusedBeforeTheRowIsWritten()
{
    MainWindowFixture f;
    f.files.addTask(QStringLiteral("050"), QStringLiteral("1111111111"));
    // Enough chart rows that the file's last page holds nothing of Tasks or Audit.
    f.files.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
        "INSERT INTO Charts (NewChartCode, ChartTitle) SELECT printf('%09d', i), 'A TITLE OF SOME LENGTH' FROM n"));
    // A copy this program has not written into yet: the check is made once per file and session.
    const QString path = f.files.dataDir() + QStringLiteral("Kov2026-copy.db");
    // The damage is done to the copy, so the fixture's own main file stays whole.
    QVERIFY(QFile::copy(f.files.mainDb(), path));
    f.state.MainDbPath = path;
    QVERIFY(damageLastPage(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are taken before the call, so the final comparison can prove that nothing was
    // written.
    const QByteArray before = file.readAll();
    file.close();

    f.state.CurrentTaskCode = QStringLiteral("050");
    stampTaskStart(f.state, f.clock);
    f.clock.advanceSeconds(60);
    try {
        LogTaskCompletion(f.state, f.clock);
        // Reaching this line means no error was raised, which fails the test.
        QFAIL("an audit row must not be written into a damaged file");
    } catch (const db::DbError& e) {
        // The message must begin with the path in native form and end with the fixed advice; the
        // text inside the brackets is not checked.
        QVERIFY2(e.message().startsWith(
                     QStringLiteral("The database file %1 is damaged (").arg(QDir::toNativeSeparators(path))),
                 qPrintable(e.message()));
        QVERIFY(e.message().endsWith(QStringLiteral("). Nothing was changed; restore the file from a backup.")));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_MAIN(MainWindowAuditTest)
#include "tst_mainwindow_audit.moc"
