#include "core/ProcessPeriod.h"
#include <QTest>

using namespace talvern;

class TestProcessPeriod : public QObject {
    Q_OBJECT

private slots:
    void yearList();
    void runList_data();
    void runList();
    void parse_data();
    void parse();
};

void TestProcessPeriod::yearList()
{
    QCOMPARE(ProcessPeriod::yearList(2016), (QStringList{"2014", "2015", "2016"}));
    QCOMPARE(ProcessPeriod::yearList(2014), (QStringList{"2014"}));
    QVERIFY(ProcessPeriod::yearList(2013).isEmpty());
}

void TestProcessPeriod::runList_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("runs");

    const QStringList first{"1st Run"};
    const QStringList december{"1st Run", "2nd Run", "3rd Run", "4th Run", "5th Run"};
    QTest::newRow("December") << "2020" << "12 - December" << december;
    QTest::newRow("December typed as 12") << "2020" << "12" << december;
    QTest::newRow("November") << "2020" << "11 - November" << first;
    QTest::newRow("January") << "2020" << "01 - January" << first;
    QTest::newRow("December of 2012") << "2012" << "12 - December" << first;
    QTest::newRow("December of 2013") << "2013" << "12 - December" << december;
    QTest::newRow("year not a number") << "20x0" << "12 - December" << first;
}

void TestProcessPeriod::runList()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QStringList, runs);
    QCOMPARE(ProcessPeriod::runList(year, month), runs);
}

void TestProcessPeriod::parse_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("refusal"); // "" when accepted
    QTest::addColumn<int>("parsedYear");
    QTest::addColumn<QString>("parsedMonth");
    QTest::addColumn<int>("parsedRun");

    const QString badYear = "Process Year must be a year from 2014 to 2026";
    const QString badMonth = "Process Month must be from 01 to 12";
    const QString badRun = "Run in the Month must be 1st Run (2nd to 5th Run in December only)";

    QTest::newRow("chosen from the lists") << "2025" << "03 - March" << "1st Run" << "" << 2025 << "03" << 1;
    QTest::newRow("first year") << "2014" << "01 - January" << "1st Run" << "" << 2014 << "01" << 1;
    QTest::newRow("current year") << "2026" << "06 - June" << "1st Run" << "" << 2026 << "06" << 1;
    QTest::newRow("December fifth run") << "2025" << "12 - December" << "5th Run" << "" << 2025 << "12" << 5;
    QTest::newRow("typed month and run digits") << "2025" << "12" << "3" << "" << 2025 << "12" << 3;
    QTest::newRow("year before 2014") << "2013" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("year after the current year") << "2027" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("two-digit year") << "25" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("year with a path in it") << "../20" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("year with a letter") << "2O25" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("empty year") << "" << "03 - March" << "1st Run" << badYear << 0 << "" << 0;
    QTest::newRow("month 13") << "2025" << "13" << "1st Run" << badMonth << 0 << "" << 0;
    QTest::newRow("month 00") << "2025" << "00" << "1st Run" << badMonth << 0 << "" << 0;
    QTest::newRow("one-digit month") << "2025" << "3" << "1st Run" << badMonth << 0 << "" << 0;
    QTest::newRow("month with a quote") << "2025" << "0'" << "1st Run" << badMonth << 0 << "" << 0;
    QTest::newRow("second run in November") << "2025" << "11 - November" << "2nd Run" << badRun << 0 << "" << 0;
    QTest::newRow("sixth run in December") << "2025" << "12 - December" << "6" << badRun << 0 << "" << 0;
    QTest::newRow("run 0") << "2025" << "12 - December" << "0" << badRun << 0 << "" << 0;
    QTest::newRow("empty run") << "2025" << "03 - March" << "" << badRun << 0 << "" << 0;
    QTest::newRow("run not a number") << "2025" << "03 - March" << "first" << badRun << 0 << "" << 0;
}

void TestProcessPeriod::parse()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, run);
    QFETCH(QString, refusal);
    QFETCH(int, parsedYear);
    QFETCH(QString, parsedMonth);
    QFETCH(int, parsedRun);

    const auto result = ProcessPeriod::parse(year, month, run, 2026);
    if (!refusal.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), refusal);
        return;
    }
    QVERIFY(std::holds_alternative<ProcessPeriod>(result));
    const auto& period = std::get<ProcessPeriod>(result);
    QCOMPARE(int(period.year), parsedYear);
    QCOMPARE(period.month, parsedMonth);
    QCOMPARE(int(period.run), parsedRun);
}

QTEST_GUILESS_MAIN(TestProcessPeriod)
#include "tst_processperiod.moc"
