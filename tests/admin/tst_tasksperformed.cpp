/*
 * Checks the tasks performed report. TasksPerformed::userList builds the User box entries, users
 * picks the users a selection reports, and run walks the main database's audit rows whose start
 * date falls in a window, handing a Sink each reported user and then each of that user's rows. A
 * Sink stops the run by returning false from either call, and run's result tells whether it
 * reached the end. Other checks cover the helpers that parse typed dates and check the
 * items-per-page and start-page boxes. AuditFixture seeds the users, task titles and audit rows
 * that the expected names and titles come from.
 */
#include "AuditFixture.h"
#include "admin/TasksPerformed.h"
#include "core/db/Schema.h"
#include "tests/core/OldLayoutFile.h"

using namespace talvern;

namespace {

// Every name and row a run hands on, one line each.
class Recorder final : public TasksPerformed::Sink {
public:
    // Writes a header line for each user and returns true so the run goes on.
    bool userStarts(const QString& name) override
    {
        lines << QStringLiteral("user ") + name;
        return true;
    }
    bool task(const TaskPerformed& row) override
    {
        // Joins title, dates and times with bars; a row whose task has no title starts with a bare
        // bar.
        lines << row.title + u'|' + row.dates + u'|' + row.times;
        return true;
    }
    QStringList lines;
};

// Runs one selection and returns what the Recorder got; from and to are yyyymmdd numbers bounding
// the start date, and byName false orders users by code.
QStringList runOf(const AuditFixture& f, const QString& user, int from, int to, bool byName = true)
{
    Recorder recorder;
    TasksPerformed::Selection selection{user, byName, from, to};
    TasksPerformed::run(f.files.mainDb(), selection, recorder);
    return recorder.lines;
}

} // namespace

class TestTasksPerformed : public QObject {
    Q_OBJECT
private slots:
    void userListIsSortedWithAllUsersAndTheSystemLogin()
    {
        AuditFixture f;
        // A user stored with an empty code does not appear in the list.
        f.addUser("", "Nocode", "2");
        // Entries are "name - code" sorted as text, so the padded All Users entry falls among the
        // names and the system login's entry comes last.
        QCOMPARE(TasksPerformed::userList(f.files.mainDb()),
                 (QStringList{"Adeyemi, Ada - 003", "All Users      ", "Bamidele, Ada - 002", "Okafor, Ada - 001",
                              "SYSTEM LOGIN - 000"}));
    }

    void runs_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QStringList>("lines");
        // Only users with rows in the window get a header, so user 003, who has no audit rows,
        // never appears.
        QTest::newRow("all users by name")
            << "All Users      " << true
            << QStringList{"user Bamidele, Ada", "Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00",
                           "user Okafor, Ada", "Define Users|01/06/2026 - 01/06/2026|09:00:00 - 09:05:00",
                           "|30/06/2026 - 01/07/2026|09:00:00 - 09:05:00", "user SYSTEM LOGIN",
                           "Define Users|15/06/2026 - 15/06/2026|09:00:00 - 09:05:00"};
        // By code the same users come in the order 000, 001, 002.
        QTest::newRow("all users by code")
            << "All Users      " << false
            << QStringList{"user SYSTEM LOGIN", "Define Users|15/06/2026 - 15/06/2026|09:00:00 - 09:05:00",
                           "user Okafor, Ada", "Define Users|01/06/2026 - 01/06/2026|09:00:00 - 09:05:00",
                           "|30/06/2026 - 01/07/2026|09:00:00 - 09:05:00", "user Bamidele, Ada",
                           "Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00"};
        // One named entry reports only that user, matched on the whole entry text.
        QTest::newRow("one user") << "Bamidele, Ada - 002" << true
                                  << QStringList{"user Bamidele, Ada",
                                                 "Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00"};
        QTest::newRow("the system login") << "SYSTEM LOGIN - 000" << true
                                          << QStringList{"user SYSTEM LOGIN",
                                                         "Define Users|15/06/2026 - 15/06/2026|09:00:00 - 09:05:00"};
        // Text matching no entry selects nobody and yields no lines at all.
        QTest::newRow("typed text naming nobody") << "someone - 999" << true << QStringList{};
    }
    void runs()
    {
        QFETCH(QString, user);
        QFETCH(bool, byName);
        QFETCH(QStringList, lines);
        AuditFixture f;
        // Task 999 has no title row, so its line starts empty; it is reported because its start is
        // in the window, though it finishes after the window ends.
        f.addAudit("001", "999", 20260630, 20260701);  // started on the last day, task since deleted
        f.addAudit("001", "040", 20260601, 20260601);
        // Its start falls before the window, so it is left out though it finishes inside.
        f.addAudit("001", "040", 20260531, 20260601);  // started the day before
        f.addAudit("002", "050", 20260602, 20260602, "10:00:00", "10:30:00");
        f.addAudit("000", "040", 20260615, 20260615);
        // Audit rows for a code with no user are never reported.
        f.addAudit("004", "040", 20260615, 20260615);  // no such user
        QCOMPARE(runOf(f, user, 20260601, 20260630, byName), lines);
    }

    // A user stored under the system login's code stands for it: listed once, by his own name.
    void aUserHoldingCode000IsListedOnce()
    {
        AuditFixture f;
        // Adding user 000 replaces the SYSTEM LOGIN entry rather than adding a second entry with
        // that code.
        f.addUser("000", "Root", "0");
        f.addAudit("000", "050", 20260615, 20260615);
        QCOMPARE(TasksPerformed::userList(f.files.mainDb()),
                 (QStringList{"Adeyemi, Ada - 003", "All Users      ", "Bamidele, Ada - 002", "Okafor, Ada - 001",
                              "Root, Ada - 000"}));
        QCOMPARE(runOf(f, "All Users      ", 20260601, 20260630),
                 (QStringList{"user Root, Ada", "Audit Trail|15/06/2026 - 15/06/2026|09:00:00 - 09:05:00"}));
    }

    // A day's tasks in the order they were done, whatever their codes; two begun in the same
    // second in the order they were written.
    void oneDaysTasksInTheOrderDone()
    {
        AuditFixture f;
        // Rows are written out of time order and across two task codes; the run orders by start
        // date and then start time, and it keeps write order on ties, so 050 at twelve precedes
        // 040 at twelve.
        f.addAudit("001", "050", 20260601, 20260601, "11:00:00", "11:05:00");
        f.addAudit("001", "050", 20260601, 20260601, "09:00:00", "09:05:00");
        f.addAudit("001", "040", 20260601, 20260601, "10:00:00", "10:05:00");
        f.addAudit("001", "050", 20260601, 20260601, "12:00:00", "12:01:00");
        f.addAudit("001", "040", 20260601, 20260601, "12:00:00", "12:02:00");
        // This row is written last but comes first, being a day earlier; the window is widened to
        // take it in.
        f.addAudit("001", "040", 20260531, 20260531, "13:00:00", "13:05:00");
        QCOMPARE(runOf(f, "Okafor, Ada - 001", 20260501, 20260630),
                 (QStringList{"user Okafor, Ada", "Define Users|31/05/2026 - 31/05/2026|13:00:00 - 13:05:00",
                              "Audit Trail|01/06/2026 - 01/06/2026|09:00:00 - 09:05:00",
                              "Define Users|01/06/2026 - 01/06/2026|10:00:00 - 10:05:00",
                              "Audit Trail|01/06/2026 - 01/06/2026|11:00:00 - 11:05:00",
                              "Audit Trail|01/06/2026 - 01/06/2026|12:00:00 - 12:01:00",
                              "Define Users|01/06/2026 - 01/06/2026|12:00:00 - 12:02:00"}));
    }

    // Sorted by name as the User box sorts them: letter case aside.
    void usersByNameRegardlessOfCase()
    {
        AuditFixture f;
        f.addUser("004", "de Souza", "2");
        f.addUser("005", "okafor", "2");
        // Other names are changed directly in SQL so that names differ only in case or in other
        // names.
        f.files.execute(QStringLiteral("UPDATE Users SET Othernames_U = 'ada' WHERE UserCode_U = '005'"));
        f.files.execute(QStringLiteral("UPDATE Users SET Othernames_U = 'Bola' WHERE UserCode_U = '001'"));
        QStringList names;
        for (const TasksPerformed::ReportedUser& user :
             TasksPerformed::users(f.files.mainDb(), {"All Users      ", true, 20260601, 20260630}))
            names << user.name;
        // The whole "surname, othernames" text is compared without regard to case: de Souza sorts
        // between B and O, and "okafor, ada" before "Okafor, Bola".
        QCOMPARE(names, (QStringList{"Adeyemi, Ada", "Bamidele, Ada", "de Souza, Ada", "okafor, ada", "Okafor, Bola",
                                     "SYSTEM LOGIN"}));
    }

    // Every row brings two dates not seen before, so the run's store of date texts grows throughout.
    void manyDistinctDatesAreWrittenRight()
    {
        AuditFixture f;
        QStringList expected{"user Okafor, Ada"};
        const QDate first(2025, 1, 1);
        // Each start is two days after the last and each finish one day after its start, so 300
        // rows bring 600 distinct dates, all inside the window.
        for (int i = 0; i < 300; ++i) {
            const QDate start = first.addDays(2 * i);
            const QDate finish = start.addDays(1);
            // Dates are stored as yyyyMMdd integers and expected back as dd/MM/yyyy.
            f.addAudit("001", "040", start.toString("yyyyMMdd").toInt(), finish.toString("yyyyMMdd").toInt());
            expected << QStringLiteral("Define Users|%1 - %2|09:00:00 - 09:05:00")
                            .arg(start.toString("dd/MM/yyyy"), finish.toString("dd/MM/yyyy"));
        }
        QCOMPARE(runOf(f, "Okafor, Ada - 001", 20250101, 20261231), expected);
    }

    // Times are shown as stored, whatever they hold; a sink that keeps the rows it was handed finds
    // them as they were, though the run writes each row's times into the same text.
    void timesAsStoredInRowsThatAreKept()
    {
        AuditFixture f;
        f.addAudit("001", "040", 20260601, 20260601, "08:00:00", "08:10:00");
        f.addAudit("001", "040", 20260602, 20260602, "", "");
        // Times are free text, and characters outside ASCII and quotes must come back unchanged.
        f.addAudit("001", "040", 20260603, 20260603, QStringLiteral("9h30 \u00e0 l'\u00e9cole"), QStringLiteral("\u6b63\u5348"));
        // Inserted with no time columns at all; like the empty strings above, this prints as " -
        // ".
        f.files.execute(QStringLiteral("INSERT INTO Audit (UserCode_At, TaskCode_At, StartDate_At, FinishDate_At) "
                                       "VALUES ('001', '040', 20260604, 20260605)"));
        // Keeps copies of every row handed to it, so each row's text can be checked after the run
        // has gone on to later rows.
        class Keeper final : public TasksPerformed::Sink {
        public:
            bool userStarts(const QString&) override { return true; }
            bool task(const TaskPerformed& row) override
            {
                rows.push_back(row);
                return true;
            }
            std::vector<TaskPerformed> rows;
        } keeper;
        // The selection's fields are user, byName, from and to; run returns true when no sink call
        // stopped it.
        QVERIFY(TasksPerformed::run(f.files.mainDb(), {"Okafor, Ada - 001", true, 20260601, 20260630}, keeper));
        QStringList kept;
        for (const TaskPerformed& row : keeper.rows)
            kept << row.dates + u'|' + row.times;
        QCOMPARE(kept, (QStringList{"01/06/2026 - 01/06/2026|08:00:00 - 08:10:00", "02/06/2026 - 02/06/2026| - ",
                                    QStringLiteral("03/06/2026 - 03/06/2026|9h30 \u00e0 l'\u00e9cole - \u6b63\u5348"),
                                    "04/06/2026 - 05/06/2026| - "}));
    }

    // A main file whose audit index holds only the user and the start date is brought up to date at
    // the run's opening, once, and the run then reads the index alone, in date order, sorting only
    // each day's rows by their time.
    void earlierAuditIndexUpgradedAndReadAlone()
    {
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602, "10:00:00", "10:30:00");
        f.addAudit("001", "040", 20260601, 20260601);
        // This row spans three days and starts at eleven, so among user 002's rows it sorts ahead
        // of the later day's row.
        f.addAudit("002", "040", 20260601, 20260603, "11:00:00", "11:15:00");
        // Rewrites the main file into the earlier layout whose audit index holds only the user and
        // the start date.
        oldlayout::makeEarlierMain(f.files.mainDb(), 2);
        const QStringList expected{"user Bamidele, Ada", "Define Users|01/06/2026 - 03/06/2026|11:00:00 - 11:15:00",
                                   "Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00", "user Okafor, Ada",
                                   "Define Users|01/06/2026 - 01/06/2026|09:00:00 - 09:05:00"};
        // Collects the upgrade steps taken while it exists: the first run must drop and recreate
        // Audit_UserDate and record layout 3, and the second must take none.
        oldlayout::UpgradeSteps recorded;
        QCOMPARE(runOf(f, "All Users      ", 20260601, 20260630), expected);
        QCOMPARE(recorded.steps,
                 (QStringList{"dropping index Audit_UserDate", "creating index Audit_UserDate", "recording layout 3"}));
        recorded.steps.clear();
        QCOMPARE(runOf(f, "All Users      ", 20260601, 20260630), expected);
        QCOMPARE(recorded.steps, QStringList{});

        // EXPLAIN QUERY PLAN on the run's own SQL shows how SQLite reads it; column 3 of each plan
        // row is the detail text.
        auto plan = db::Connection::open(f.files.mainDb())
                        ->prepare(QStringLiteral("EXPLAIN QUERY PLAN ")
                                  + TasksPerformed::auditRowsSql(db::Schema::quoted(QStringLiteral("main"))));
        QStringList details;
        while (plan->step())
            details << plan->columnText(3);
        // A range search on the covering index plus a temporary B-tree only for the right part of
        // the ORDER BY means the table itself is never read and only times within a day are
        // sorted.
        QCOMPARE(details, (QStringList{"SEARCH main.Audit USING COVERING INDEX Audit_UserDate "
                                       "(UserCode_At=? AND StartDate_At>? AND StartDate_At<?)",
                                       "USE TEMP B-TREE FOR RIGHT PART OF ORDER BY"}));
    }

    void aStoppedRunEndsAtOnce()
    {
        AuditFixture f;
        f.addAudit("001", "040", 20260601, 20260601);
        f.addAudit("002", "040", 20260601, 20260601);
        class StopAtFirstRow final : public TasksPerformed::Sink {
        public:
            // The first userStarts raises users to 1 and returns true; task then returns false on
            // the first row, so the run ends before a second user is started and returns false.
            bool userStarts(const QString&) override { return ++users < 5; }
            bool task(const TaskPerformed&) override { return false; }
            int users = 0;
        } sink;
        QVERIFY(!TasksPerformed::run(f.files.mainDb(), {TasksPerformed::AllUsersEntry, true, 20260601, 20260630}, sink));
        QCOMPARE(sink.users, 1);
    }

    void dateEntries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // Day and month may be one digit and dashes may stand for slashes; the text comes back as
        // dd/MM/yyyy and the number as yyyymmdd.
        QTest::newRow("short parts") << "1/2/2024" << "01/02/2024" << 20240201;
        QTest::newRow("dashes") << "31-12-2025" << "31/12/2025" << 20251231;
        // An impossible day, a two-digit year and words give no entry.
        QTest::newRow("no such day") << "31/02/2024" << "" << 0;
        QTest::newRow("two-digit year") << "01/02/24" << "" << 0;
        QTest::newRow("words") << "today" << "" << 0;
    }
    void dateEntries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, number);
        const auto entry = TasksPerformed::dateEntry(typed);
        QCOMPARE(entry.has_value(), !text.isEmpty());
        if (entry) {
            QCOMPARE(entry->text, text);
            QCOMPARE(entry->number, number);
        }
    }

    void boxChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leaving");
        QTest::addColumn<QString>("message");
        // An empty items box is an error only once it is left; letters and values above the bound
        // are errors at once, and 0 is out of range.
        QTest::newRow("items empty while typing") << "items" << "" << false << "";
        QTest::newRow("items empty when left") << "items" << "" << true << "No of items must be numeric";
        QTest::newRow("items letters") << "items" << "x" << false << "No of items must be numeric";
        QTest::newRow("items above the bound") << "items" << "51" << false << "Valid range is 1-50";
        QTest::newRow("items zero") << "items" << "0" << true << "Valid range is 1-50";
        QTest::newRow("items in range") << "items" << "50" << true << "";
        // An empty start page is fine, letters give one text while typing and another when the box
        // is left, and the minimum of 1 is checked only when the box is left.
        QTest::newRow("page empty") << "page" << "" << true << "";
        QTest::newRow("page letters typed") << "page" << "a" << false << "Please, Enter Correct Start Force Number";
        QTest::newRow("page letters left") << "page" << "a" << true << "Please, Enter Correct Start Page Number";
        QTest::newRow("page zero left") << "page" << "0" << true << "Minimum Start Page Number = 1";
        QTest::newRow("page zero typed") << "page" << "0" << false << "";
    }
    void boxChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, leaving);
        QFETCH(QString, message);
        // Each check returns a message or nothing, and nothing compares as an empty string.
        const std::optional<QString> got = box == QLatin1String("items")
                                               ? TasksPerformed::itemsPerPageError(text, 50, leaving)
                                               : TasksPerformed::startPageError(text, leaving);
        QCOMPARE(got.value_or(QString()), message);
    }

    void startPageOfARun()
    {
        // An empty start page means page 1, while 0 and letters give no page.
        QCOMPARE(TasksPerformed::startPage(""), std::optional<int>(1));
        QCOMPARE(TasksPerformed::startPage("3"), std::optional<int>(3));
        QCOMPARE(TasksPerformed::startPage("0"), std::nullopt);
        QCOMPARE(TasksPerformed::startPage("x"), std::nullopt);
    }
};

QTEST_MAIN(TestTasksPerformed)
#include "tst_tasksperformed.moc"
