/*
 * Tests ProcessPeriod, the year, month and run a login works in. It covers the year and run lists
 * offered for choosing, and how parse turns the three typed or chosen texts into either a period
 * or a refusal message. It also checks values derived from a period: its numeric key, the previous
 * period and its captions. Years begin at 2014. runList gives December five runs for years from
 * 2013 on, and one run otherwise.
 */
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
    void derivedValues_data();
    void derivedValues();
};

void TestProcessPeriod::yearList()
{
    // yearList counts up from 2014 to the year given: 2016 gives three entries, 2014 gives one and
    // any earlier year gives none.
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
    // The month may be the list text or just its two digits; a year that is not a number, or is
    // before 2013, gets only the first run.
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

    // These are the exact refusal texts parse returns; the year message's upper bound matches the
    // current year of 2026 passed to parse below.
    const QString badYear = "Process Year must be a year from 2014 to 2026";
    const QString badMonth = "Process Month must be from 01 to 12";
    const QString badRun = "Run in the Month must be 1st Run (2nd to 5th Run in December only)";

    // Accepted rows: list text becomes two digits ("03 - March" gives "03") and run text its
    // number ("5th Run" gives 5); bare digits are taken for month and run too.
    QTest::newRow("chosen from the lists") << "2025" << "03 - March" << "1st Run" << "" << 2025 << "03" << 1;
    QTest::newRow("first year") << "2014" << "01 - January" << "1st Run" << "" << 2014 << "01" << 1;
    QTest::newRow("current year") << "2026" << "06 - June" << "1st Run" << "" << 2026 << "06" << 1;
    QTest::newRow("December fifth run") << "2025" << "12 - December" << "5th Run" << "" << 2025 << "12" << 5;
    QTest::newRow("typed month and run digits") << "2025" << "12" << "3" << "" << 2025 << "12" << 3;
    // Refused rows: the year must be four digits from 2014 to the current year, so "25", "../20",
    // "2O25" and empty fail; the month must be 01 to 12 in two digits; the run must be 1, or 1 to
    // 5 in December.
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

    // The last argument is the current year that the year range is checked against.
    const auto result = ProcessPeriod::parse(year, month, run, 2026);
    // A non-empty refusal column means the variant must hold the message text instead of a period.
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
    // previousRun is one below the run, but stays 1 for a first run.
    QCOMPARE(int(period.previousRun), parsedRun > 1 ? parsedRun - 1 : 1);
}

void TestProcessPeriod::derivedValues_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("previousRun");
    QTest::addColumn<qint64>("key");       // 0: no period
    QTest::addColumn<qint64>("previous");  // the previous period's key
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("named");    // month and year, then the run, as captions name them
    // key packs the period as year*1000 + month*10 + run: 2014, "05", 1 gives 2014051, and yyyymm
    // is key/10 = 201405. The previous key is the same month at previousRun when run > 1,
    // otherwise the month before at previousRun. So January 2015 run 1 with previousRun 5 gives
    // 2014125.
    QTest::newRow("May run 1") << 2014 << "05" << 1 << 1 << qint64(2014051) << qint64(2014041) << "May"
                               << "May 2014, 1st Run";
    QTest::newRow("January follows December") << 2015 << "01" << 1 << 5 << qint64(2015011) << qint64(2014125)
                                              << "January" << "January 2015, 1st Run";
    QTest::newRow("December run 3") << 2014 << "12" << 3 << 2 << qint64(2014123) << qint64(2014122) << "December"
                                    << "December 2014, 3rd Run";
    QTest::newRow("December run 5") << 2025 << "12" << 5 << 4 << qint64(2025125) << qint64(2025124) << "December"
                                    << "December 2025, 5th Run";
    QTest::newRow("October") << 2026 << "10" << 1 << 1 << qint64(2026101) << qint64(2026091) << "October"
                             << "October 2026, 1st Run";
    // Month 13, a one-digit month, run 0 or 6, or year 0 make valid() false; a key of 0 marks
    // these rows.
    QTest::newRow("month 13") << 2014 << "13" << 1 << 1 << qint64(0) << qint64(0) << "" << "";
    QTest::newRow("one-digit month") << 2014 << "5" << 1 << 1 << qint64(0) << qint64(0) << "" << "";
    QTest::newRow("run 6") << 2014 << "12" << 6 << 5 << qint64(0) << qint64(0) << "" << "";
    QTest::newRow("run 0") << 2014 << "05" << 0 << 1 << qint64(0) << qint64(0) << "" << "";
    QTest::newRow("no year") << 0 << "05" << 1 << 1 << qint64(0) << qint64(0) << "" << "";
}

// A period as the login makes it, and what the runs derive from it.
void TestProcessPeriod::derivedValues()
{
    QFETCH(int, year);
    QFETCH(QString, month);
    QFETCH(int, run);
    QFETCH(int, previousRun);
    QFETCH(qint64, key);
    QFETCH(qint64, previous);
    QFETCH(QString, name);
    QFETCH(QString, named);
    // Built field by field as the login fills it, previousRun included, instead of through parse,
    // so invalid combinations can be made.
    const ProcessPeriod period{static_cast<std::int16_t>(year), month, static_cast<std::int16_t>(run),
                               static_cast<std::int16_t>(previousRun)};
    // valid() must agree with the table; for invalid rows nothing further is checked.
    QCOMPARE(period.valid(), key != 0);
    if (!period.valid())
        return;
    QCOMPARE(period.key(), key);
    QCOMPARE(period.yyyymm(), key / 10);
    QCOMPARE(period.runText(), QString::number(run));
    QCOMPARE(period.previous().key(), previous);
    // Index 0 is "All", so month "05" picks names[5].
    const QStringList names{"All",  "January", "February",  "March",   "April",    "May",     "June",
                            "July", "August",  "September", "October", "November", "December"};
    QCOMPARE(period.monthName(names), name);
    // With only the first five names ("All" to "April"), a month of 5 or more falls past the list
    // and monthName gives an empty string; May gives "" here.
    QCOMPARE(period.monthName(names.mid(0, 5)), period.monthNumber() < 5 ? name : QString());
    // monthAndYear and runName together make the caption form, e.g. "December 2014, 3rd Run".
    QCOMPARE(period.monthAndYear(names) + QStringLiteral(", ") + period.runName(), named);
}

QTEST_GUILESS_MAIN(TestProcessPeriod)
#include "tst_processperiod.moc"
