// The trial balance passes on real files: the questions and the period rules, the rows written,
// and what is left when a pass is declined, abandoned or fails.
#include "TrialBalanceFixture.h"
#include "core/Kov1.h"
#include "platform/Cursor.h"
#include "platform/testing/ScriptedDialogs.h"
#include "trialbalance/ComputeTriabalance.h"
#include "trialbalance/MonthSummary.h"
#include "trialbalance/TrialBalanceError.h"
#include <QTest>

using namespace talvern;
using talvern::trialbalance::MonthGroups;
using talvern::trialbalance::RawText;
using V = TrialBalanceFixture::Voucher;

// QTest data columns need a registered metatype, so QList<qint64> is declared here before
// periodRules_data uses it.
Q_DECLARE_METATYPE(QList<qint64>)

namespace {
Message proceed(const QString& text)
{
    return Message{text, QStringLiteral("Proceed Confirmation"), MessageButtons::YesNo, MessageIcon::Question};
}
// The message names the last key found in the table; its wording is compared exactly as the
// program shows it.
Message abandoned(qint64 lastKey)
{
    return Message{QStringLiteral("This task is abandoned because the last cummulated transactions are not for previous "
                                  "month:- %1")
                       .arg(lastKey),
                   {}, MessageButtons::Ok, MessageIcon::None};
}
Message failure(const QString& text) { return Message{text, {}, MessageButtons::Ok, MessageIcon::Critical}; }

// The DATN pass alone, answering Yes to its question.
TrialBalanceOutcome computeData(TrialBalanceFixture& f, ScriptedDialogs& dialogs, PlainCursor& cursor)
{
    // Runs the DATN pass only; the caller scripts the answer to its question.
    return ComputeTriabalance(f.state, dialogs, cursor, TransactionFile::Data);
}

// A pass's groups as "code|kind|side|total" lines, in the order they are posted; Null as "<null>".
QStringList groupLines(const MonthGroups& groups)
{
    // A RawText that is empty stands for Null and is shown as <null>; otherwise its bytes are read
    // as UTF-8.
    const auto text = [](const RawText& t) {
        return t ? QString::fromUtf8(t->data(), qsizetype(t->size())) : QStringLiteral("<null>");
    };
    QStringList out;
    for (const MonthGroups::Group& g : groups.inOrder())
        out << text(g.key[0]) + "|" + text(g.key[1]) + "|" + text(g.key[2]) + "|" + QString::number(g.total.units());
    return out;
}

// Keeps movement rows only. The third field, the kind, must not be 0 (opening), C, D, N or T, so
// carried balances, account summaries and the control row drop out.
QStringList onlyMovements(const QStringList& rows)
{
    QStringList out;
    for (const QString& r : rows) {
        const QString kind = r.section(QLatin1Char('|'), 2, 2);
        if (!QStringList{"0", "C", "D", "N", "T"}.contains(kind))
            out << r;
    }
    return out;
}
} // namespace

class TestTrialBalanceRun : public QObject {
    Q_OBJECT

private slots:
    // With no control row in DATN, the question begins with Start of Processing and names the
    // login period itself.
    void emptyTableStartsProcessing()
    {
        TrialBalanceFixture f;
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        // No vouchers and nothing to carry: only the control row.
        QCOMPARE(f.rows(f.datn), QStringList{"2014051|TTTTTTT|T|T|0"});
        // The DATN pass writes nothing to MDAN.
        QVERIFY(f.rows(f.mdan).isEmpty());
        // An empty table leaves the previous run that login set.
        QCOMPARE(f.state.Period.previousRun, std::int16_t(1));
        QVERIFY(!cursor.isBusy());
        // The cursor was made busy exactly once and then given back.
        QCOMPARE(cursor.timesBusy(), 1);
    }

    // Each row seeds DATN with control rows and logs in to a period. It then gives the expected
    // question, the key named when the pass is abandoned (0 when it is accepted), and the previous
    // run held in state after the pass.
    void periodRules_data()
    {
        QTest::addColumn<QList<qint64>>("computed");  // control rows already in the table
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("question");
        QTest::addColumn<qint64>("abandonedAfter");  // 0 when the pass is accepted
        QTest::addColumn<int>("prevRunNo");          // after the pass

        QTest::newRow("next month") << QList<qint64>{2014031, 2014041} << 2014 << "05" << 1
                                    << "Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?" << qint64(0) << 1;
        QTest::newRow("repeated period") << QList<qint64>{2014041, 2014051} << 2014 << "05" << 1
                                         << "Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"
                                         << qint64(0) << 1;
        // Only March has been computed, so May's pass, which expects April, is abandoned and names
        // 2014031; the question still names April.
        QTest::newRow("a month skipped") << QList<qint64>{2014031} << 2014 << "05" << 1
                                         << "Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"
                                         << qint64(2014031) << 1;
        // June already exists after May, so the last key, 2014061, is named and May is not
        // computed again.
        QTest::newRow("a month before the last") << QList<qint64>{2014041, 2014051, 2014061} << 2014 << "05" << 1
                                                 << "Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"
                                                 << qint64(2014061) << 1;
        QTest::newRow("December run 1 after November") << QList<qint64>{2014111} << 2014 << "12" << 1
                                                        << "Last Processed: Date = 2014-11; Run No = 1, Proceed Processing?"
                                                        << qint64(0) << 1;
        QTest::newRow("December run 2 after run 1") << QList<qint64>{2014111, 2014121} << 2014 << "12" << 2
                                                    << "Last Processed: Date = 2014-12; Run No = 1, Proceed Processing?"
                                                    << qint64(0) << 1;
        QTest::newRow("December run 3 after run 2") << QList<qint64>{2014121, 2014122} << 2014 << "12" << 3
                                                    << "Last Processed: Date = 2014-12; Run No = 2, Proceed Processing?"
                                                    << qint64(0) << 2;
        QTest::newRow("December run 3 repeated") << QList<qint64>{2014122, 2014123} << 2014 << "12" << 3
                                                 << "Last Processed: Date = 2014-12; Run No = 3, Proceed Processing?"
                                                 << qint64(0) << 2;
        // Run 4 lies after run 3, so the pass is abandoned naming 2014124, and the previous run
        // stays at the login's value of 2.
        QTest::newRow("December run 3 after run 4") << QList<qint64>{2014122, 2014123, 2014124} << 2014 << "12" << 3
                                                    << "Last Processed: Date = 2014-12; Run No = 4, Proceed Processing?"
                                                    << qint64(2014124) << 2;
        QTest::newRow("December run 4 after run 3") << QList<qint64>{2014123} << 2014 << "12" << 4
                                                    << "Last Processed: Date = 2014-12; Run No = 3, Proceed Processing?"
                                                    << qint64(0) << 3;
        QTest::newRow("December run 5 after run 4") << QList<qint64>{2014124} << 2014 << "12" << 5
                                                    << "Last Processed: Date = 2014-12; Run No = 4, Proceed Processing?"
                                                    << qint64(0) << 4;
        // Run 4 is missing, so run 5 is abandoned. The question shows run 3 from the table, while
        // the previous run keeps the login's value of 4.
        QTest::newRow("December run 5 after run 3") << QList<qint64>{2014123} << 2014 << "12" << 5
                                                    << "Last Processed: Date = 2014-12; Run No = 3, Proceed Processing?"
                                                    << qint64(2014123) << 4;
        QTest::newRow("January after December run 5") << QList<qint64>{2013125} << 2014 << "01" << 1
                                                      << "Last Processed: Date = 2013-12; Run No = 5, Proceed Processing?"
                                                      << qint64(0) << 5;
        // Login sets the previous run to 1 for run 1, but the accepted pass takes 2 from the
        // December key 2013122.
        QTest::newRow("January after December run 2") << QList<qint64>{2013122} << 2014 << "01" << 1
                                                      << "Last Processed: Date = 2013-12; Run No = 2, Proceed Processing?"
                                                      << qint64(0) << 2;
        // Key 2014053 is May run 3; June run 1 accepts it and takes its run 3 as the previous run.
        QTest::newRow("June after December run 3") << QList<qint64>{2014053} << 2014 << "06" << 1
                                                   << "Last Processed: Date = 2014-05; Run No = 3, Proceed Processing?"
                                                   << qint64(0) << 3;
        // With no control row, the question names the login period and the previous run stays at
        // the login's value of 2.
        QTest::newRow("empty table, December run 3") << QList<qint64>{} << 2014 << "12" << 3
                                                     << "Start of Processing: Date = 2014-12; Run No = 3, Proceed Processing?"
                                                     << qint64(0) << 2;
    }
    void periodRules()
    {
        QFETCH(QList<qint64>, computed);
        QFETCH(int, year);
        QFETCH(QString, month);
        QFETCH(int, run);
        QFETCH(QString, question);
        QFETCH(qint64, abandonedAfter);
        QFETCH(int, prevRunNo);

        TrialBalanceFixture f;
        // Logging in again replaces the period the fixture's constructor chose; qPrintable turns
        // the month into the char pointer that login takes.
        f.login(year, qPrintable(month), run);
        for (qint64 key : computed)
            f.addControlRow(f.datn, key);
        const QStringList before = f.rows(f.datn);

        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed(question), MessageAnswer::Yes);
        // The abandon notice is expected only when the row names a key, and it follows the Yes
        // answer.
        if (abandonedAfter)
            dialogs.expectMessage(abandoned(abandonedAfter), MessageAnswer::Ok);
        const TrialBalanceOutcome outcome = computeData(f, dialogs, cursor);

        // The previous run is checked whatever the outcome, abandoned passes included.
        QCOMPARE(f.state.Period.previousRun, std::int16_t(prevRunNo));
        QVERIFY(!cursor.isBusy());
        if (abandonedAfter) {
            QCOMPARE(outcome, TrialBalanceOutcome::Abandoned);
            // An abandoned pass leaves every TriaBalance row as it was.
            QCOMPARE(f.rows(f.datn), before);
            return;
        }
        QCOMPARE(outcome, TrialBalanceOutcome::Completed);
        // One control row for the period, none after it; earlier periods untouched.
        const qint64 current = (qint64(year) * 100 + month.toInt()) * 10 + run;
        QStringList expected;
        // Control keys before the current period survive, and the current period has exactly one;
        // "repeated period" keeps 2014041 and holds 2014051 once.
        for (qint64 key : computed) {
            if (key < current)
                expected << QString::number(key);
        }
        expected << QString::number(current);
        QCOMPARE(f.controlKeys(f.datn), expected);
    }

    // Answering No must leave the file unchanged byte for byte and the cursor not busy.
    void declinedPassWritesNothing()
    {
        TrialBalanceFixture f;
        f.addControlRow(f.datn, 2014041);
        f.addVouchers(f.datn, {V{"J", "", "5", 20140510, "330400003", "75", "1"}});
        const QByteArray before = f.bytes(f.datn);

        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::No);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Declined);
        QCOMPARE(f.bytes(f.datn), before);
        QVERIFY(!cursor.isBusy());
    }

    // runTrialBalancePasses runs DATN and then MDAN, each with its own question; MDAN has no
    // control row, so it asks Start of Processing. Its rows show the order a pass writes in:
    // movements, then C, D and N for each account, then the control row.
    void decliningDataPassLeavesTheMergedPassItsOwnQuestion()
    {
        TrialBalanceFixture f;
        f.addControlRow(f.datn, 2014041);
        f.addVouchers(f.datn, {V{"J", "", "5", 20140510, "330400003", "75", "1"}});
        f.addVouchers(f.mdan, {V{"J", "", "5", 20140510, "330499999", "75", "1"}});
        const QStringList dataBefore = f.rows(f.datn);

        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::No);
        dialogs.expectMessage(proceed("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        const TrialBalancePasses outcome = runTrialBalancePasses(f.state, dialogs, cursor);
        QCOMPARE(outcome.data, TrialBalanceOutcome::Declined);
        QCOMPARE(outcome.merged, TrialBalanceOutcome::Completed);
        QCOMPARE(f.rows(f.datn), dataBefore);
        QCOMPARE(f.rows(f.mdan), (QStringList{
            "2014051|330499999|5|1|                75",
            "2014051|330499999|C|1|                75",
            "2014051|330499999|D| |                 0",
            "2014051|330499999|N|1|                75",
            "2014051|TTTTTTT|T|T|0",
        }));
    }

    // DATN's last key, 2014031, is not April, so that pass is abandoned. MDAN, whose last key is
    // April, is still asked and computed.
    void abandonedDataPassStillRunsTheMergedPass()
    {
        TrialBalanceFixture f;
        f.addControlRow(f.datn, 2014031);
        f.addControlRow(f.mdan, 2014041);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        dialogs.expectMessage(abandoned(2014031), MessageAnswer::Ok);
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        const TrialBalancePasses outcome = runTrialBalancePasses(f.state, dialogs, cursor);
        QCOMPARE(outcome.data, TrialBalanceOutcome::Abandoned);
        QCOMPARE(outcome.merged, TrialBalanceOutcome::Completed);
        QCOMPARE(f.controlKeys(f.datn), QStringList{"2014031"});
        QCOMPARE(f.controlKeys(f.mdan), (QStringList{"2014041", "2014051"}));
    }

    // April's N rows become May's type 0 opening rows. Codes are upper-cased and padded (abc
    // becomes ABC), amounts are right-aligned again (100), and a Null side is written as a blank.
    // March's row and April's C, 0 and 9 rows are not carried. Account 000000000 opens at 0.00
    // rather than its 250, so its C, D and N are all 0.
    void carryForwardCopiesTheClosingRows()
    {
        TrialBalanceFixture f;
        f.addRow(f.datn, 2014031, "990000009", "N", "1", "5");  // not the previous period
        f.addRow(f.datn, 2014041, "abc", "N", "1", "100");
        f.addRow(f.datn, 2014041, "000000000", "N", "1", "               250");
        f.addRow(f.datn, 2014041, "220300002", "N", nullptr, "               -40");
        f.addRow(f.datn, 2014041, "110100001", "C", "1", "                 7");
        f.addRow(f.datn, 2014041, "110100001", "0", "1", "                 7");
        f.addRow(f.datn, 2014041, "110100001", "9", "1", "                 7");
        f.addControlRow(f.datn, 2014041);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(f.rows(f.datn, 2014051), (QStringList{
            "2014051|000000000|0|1|0.00",
            "2014051|220300002|0| |               -40",
            "2014051|ABC      |0|1|               100",
            "2014051|000000000|C|1|                 0",
            "2014051|000000000|D| |                 0",
            "2014051|000000000|N|1|                 0",
            "2014051|220300002|C|1|                 0",
            "2014051|220300002|D| |                 0",
            "2014051|220300002|N| |               -40",
            "2014051|ABC      |C|1|                 0",
            "2014051|ABC      |D| |                 0",
            "2014051|ABC      |N|1|               100",
            "2014051|TTTTTTT|T|T|0",
        }));
    }

    // In January the December closing of 5000 is not carried: the account shows only the month's
    // 10 and has no type 0 row.
    void januaryCarriesNothing()
    {
        TrialBalanceFixture f;
        f.login(2014, "01", 1);
        f.addRow(f.datn, 2013125, "110100001", "N", "1", "              5000");
        f.addControlRow(f.datn, 2013125);
        f.addVouchers(f.datn, {V{"J", "", "5", 20140110, "110100001", "10", "1"}});
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2013-12; Run No = 5, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(f.rows(f.datn, 2014011), (QStringList{
            "2014011|110100001|5|1|                10",
            "2014011|110100001|C|1|                10",
            "2014011|110100001|D| |                 0",
            "2014011|110100001|N|1|                10",
            "2014011|TTTTTTT|T|T|0",
        }));
    }

    // Computing January again clears its STALE row but leaves the three December runs alone; with
    // no vouchers, only the control row is written.
    void repeatedJanuaryKeepsThePreviousDecember()
    {
        TrialBalanceFixture f;
        f.login(2014, "01", 1);
        for (qint64 key : {2013121, 2013122, 2013123}) {
            f.addRow(f.datn, key, "110100001", "N", "1", "                 1");
            f.addControlRow(f.datn, key);
        }
        f.addRow(f.datn, 2014011, "STALE", "5", "1", "                 1");
        f.addControlRow(f.datn, 2014011);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2013-12; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(f.controlKeys(f.datn), (QStringList{"2013121", "2013122", "2013123", "2014011"}));
        QCOMPARE(f.rows(f.datn, 2014011), QStringList{"2014011|TTTTTTT|T|T|0"});
    }

    // A second pass over the same period must give the very same rows in the same order. The 20
    // rows are April's N and control rows, one opening row, the bank rows for banks 02 and 05, the
    // two account rows, C, D and N for the two accounts and the two contra codes, and the control
    // row.
    void repeatedPeriodEqualsAFirstComputation()
    {
        TrialBalanceFixture f;
        f.addRow(f.datn, 2014041, "110100001", "N", "1", "              5000");
        f.addControlRow(f.datn, 2014041);
        f.addVouchers(f.datn, {V{"R", "05", "9", 20140506, "110100001", "3000", "1"},
                               V{"P", "02", "1", 20140502, "220300002", "1000", " "}});
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        const Message question = proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?");
        dialogs.expectMessage(question, MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        const QStringList first = f.rows(f.datn);
        QCOMPARE(first.size(), 2 + 1 + 2 + 2 + 4 * 3 + 1);  // April; opening, bank, account, C D N, control

        dialogs.expectMessage(question, MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(f.rows(f.datn), first);
        QCOMPARE(f.controlKeys(f.datn), (QStringList{"2014041", "2014051"}));
    }

    // Run 3 is rebuilt on run 2's closing of 500. Run 3's old 999 opening and its STALE row are
    // removed. The voucher with suppNo 3 counts and the one with suppNo 2 does not, so N is 500 +
    // 0 - 20 = 480. Run 2's two rows stay.
    void decemberRunRepeatedIsRebuiltFromTheRunBefore()
    {
        TrialBalanceFixture f;
        f.login(2014, "12", 3);
        f.addRow(f.datn, 2014122, "110100001", "N", "1", "               500");
        f.addControlRow(f.datn, 2014122);
        f.addRow(f.datn, 2014123, "110100001", "0", "1", "               999");
        f.addRow(f.datn, 2014123, "STALE", "5", "1", "                 1");
        f.addControlRow(f.datn, 2014123);
        f.addVouchers(f.datn, {V{"J", "", "5", 20141215, "110100001", "20", " ", "", "3"},
                               V{"J", "", "5", 20141215, "110100001", "99", " ", "", "2"}});
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-12; Run No = 3, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(f.rows(f.datn, 2014123), (QStringList{
            "2014123|110100001|0|1|               500",
            "2014123|110100001|5| |                20",
            "2014123|110100001|C|1|                 0",
            "2014123|110100001|D| |                20",
            "2014123|110100001|N|1|               480",
            "2014123|TTTTTTT|T|T|0",
        }));
        QCOMPARE(f.rows(f.datn, 2014122).size(), 2);
    }

    // Each row lists the movement rows one pass writes for the given vouchers, with bank rows
    // before stores rows and stores rows before account rows.
    void movementRows_data()
    {
        QTest::addColumn<QList<V>>("vouchers");
        QTest::addColumn<QStringList>("rows");

        // A type 1 payment on bank 02 gives a bank row under 017543102 with the side turned to 1,
        // and an account row on the voucher's blank side.
        QTest::newRow("payment of type 1 on bank 02")
            << QList<V>{V{"P", "02", "1", 20140502, "220300002", "1000", " "}}
            << QStringList{"2014051|017543102|1|1|              1000", "2014051|220300002|1| |              1000"};
        QTest::newRow("receipt of type 9 on bank 05")
            << QList<V>{V{"R", "05", "9", 20140506, "110100001", "3000", "1"}}
            << QStringList{"2014051|01754D05 |9| |              3000", "2014051|110100001|9|1|              3000"};
        QTest::newRow("type 8 keeps its side on the bank")
            << QList<V>{V{"P", "05", "8", 20140506, "220300002", "12.5", "1"}}
            << QStringList{"2014051|01754D05 |8|1|              12.5", "2014051|220300002|8|1|              12.5"};
        // Two contra codes make two bank rows, while the one account and side sum to 1 + 2 = 3.
        QTest::newRow("banks 12 and 58 take the flag C")
            << QList<V>{V{"R", "12", "4", 20140506, "110100001", "1", " "},
                        V{"R", "58", "4", 20140506, "110100001", "2", " "}}
            << QStringList{"2014051|01754C12 |4| |                 1", "2014051|01754C58 |4| |                 2",
                           "2014051|110100001|4| |                 3"};
        QTest::newRow("short bank code padded before the contra code")
            << QList<V>{V{"P", "5", "6", 20140506, "220300002", "20", "1"}}
            << QStringList{"2014051|01754D5  |6| |                20", "2014051|220300002|6|1|                20"};
        // An empty type and a Null side are both written as a blank.
        QTest::newRow("empty record type and side are blanks")
            << QList<V>{V{"R", "05", "", 20140506, "110100001", "7", nullptr}}
            << QStringList{"2014051|01754D05 | | |                 7", "2014051|110100001| | |                 7"};
        // The invCode account takes one credit row of 60 + 5 = 65 whatever each voucher's side is,
        // while the stock account keeps one row for each side.
        QTest::newRow("stores issues are credits of the stock account")
            << QList<V>{V{"V", "", "4", 20140512, "440500004", "60", " ", "550600005"},
                        V{"V", "", "4", 20140513, "440500004", "5", "1", "550600005"}}
            << QStringList{"2014051|550600005|4|1|                65", "2014051|440500004|4| |                60",
                           "2014051|440500004|4|1|                 5"};
        QTest::newRow("same account, type and side summed")
            << QList<V>{V{"J", "", "5", 20140510, "330400003", "75", "1"},
                        V{"J", "", "5", 20140511, "330400003", "0.25", "1"}}
            << QStringList{"2014051|330400003|5|1|             75.25"};
        // The voucher's own code equals bank 05's contra code once padded, so the bank row and the
        // account row share a key and stay as two rows.
        QTest::newRow("a bank contra account reached by both passes")
            << QList<V>{V{"P", "05", "4", 20140506, "01754D05", "30", " "}}
            << QStringList{"2014051|01754D05 |4| |                30", "2014051|01754D05 |4| |                30"};
        QTest::newRow("short lower-case code padded and upper-cased")
            << QList<V>{V{"S", "", "3", 20140515, "ab1", "500", " "}}
            << QStringList{"2014051|AB1      |3| |               500"};
        // Only May 2014 vouchers with suppNo 1 count, so the 1st and the 31st give 1 + 2 = 3.
        // April 30, June 1, suppNo 2 and May 2013 are all left out.
        QTest::newRow("other runs and months left out")
            << QList<V>{V{"J", "", "5", 20140501, "330400003", "1", "1"},
                        V{"J", "", "5", 20140531, "330400003", "2", "1"},
                        V{"J", "", "5", 20140430, "330400003", "4", "1"},
                        V{"J", "", "5", 20140601, "330400003", "8", "1"},
                        V{"J", "", "5", 20140515, "330400003", "16", "1", "", "2"},
                        V{"J", "", "5", 20130515, "330400003", "32", "1"}}
            << QStringList{"2014051|330400003|5|1|                 3"};
        // No vouchers give no movement rows; the control row is still written, but onlyMovements
        // hides it.
        QTest::newRow("no vouchers") << QList<V>{} << QStringList{};
    }
    void movementRows()
    {
        QFETCH(QList<V>, vouchers);
        QFETCH(QStringList, rows);
        TrialBalanceFixture f;
        for (const V& v : vouchers)
            f.addVoucher(f.datn, v);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        QCOMPARE(onlyMovements(f.rows(f.datn)), rows);
    }

    // A month of vouchers on April's balances; every row worked out by hand.
    void workedMonth()
    {
        TrialBalanceFixture f;
        // Every figure below follows from these rows. For example, 220300002 opens at -1200.5,
        // takes a credit of 99.99 from the type 8 payment and debits of 1000 + 250.25 + 75 =
        // 1325.25, and closes at -1200.5 + 99.99 - 1325.25 = -2425.76.
        f.addRow(f.datn, 2014041, "000000000", "N", "1", "               250");
        f.addRow(f.datn, 2014041, "017543102", "N", " ", "            -30000");
        f.addRow(f.datn, 2014041, "110100001", "N", "1", "              5000");
        f.addRow(f.datn, 2014041, "220300002", "N", " ", "           -1200.5");
        f.addRow(f.datn, 2014041, "110100001", "9", "1", "              5000");
        f.addRow(f.datn, 2014041, "110100001", "C", "1", "              5000");
        f.addControlRow(f.datn, 2014041);
        const QStringList april = f.rows(f.datn, 2014041);
        // The last three vouchers, dated 2014-06-01, on suppNo 2, and dated 2014-04-30, must be
        // left out of May run 1.
        f.addVouchers(f.datn, {
            V{"P", "02", "1", 20140502, "220300002", "1000.00", " "},
            V{"P", "02", "1", 20140503, "220300002", "250.25", " "},
            V{"P", "05", "2", 20140505, "330400003", "400", " "},
            V{"R", "05", "9", 20140506, "110100001", "3000", "1"},
            V{"R", "12", "9", 20140507, "110100001", "150.5", "1"},
            V{"P", "58", "8", 20140508, "220300002", "99.99", "1"},
            V{"J", "", "5", 20140510, "330400003", "75", "1"},
            V{"J", "", "5", 20140510, "220300002", "75", " "},
            V{"V", "", "4", 20140512, "440500004", "60", " ", "550600005"},
            V{"V", "", "4", 20140513, "440500004", "40", " ", "550600005"},
            V{"S", "", "3", 20140515, "660700006", "500", " "},
            V{"P", "5", "6", 20140531, "ab1", "20", " "},
            V{"J", "", "5", 20140520, "000000000", "10", "1"},
            V{"P", "02", "1", 20140601, "220300002", "7", " "},
            V{"P", "02", "1", 20140515, "220300002", "7", " ", "", "2"},
            V{"R", "02", "7", 20140430, "110100001", "7", "1"},
        });
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        // April's rows must come through untouched.
        QCOMPARE(f.rows(f.datn, 2014041), april);
        // Bank rows follow the bank text order 02, 05, 12, 5, 58, so bank 5 falls between 12 and
        // 58. 017543102 sums the two type 1 payments on the credit side: 1000 + 250.25 = 1250.25.
        // 000000000 opens at 0.00 although April closed it at 250, so it closes at 10.
        QCOMPARE(f.rows(f.datn, 2014051), (QStringList{
            // opening rows, in code order
            "2014051|000000000|0|1|0.00",
            "2014051|017543102|0| |            -30000",
            "2014051|110100001|0|1|              5000",
            "2014051|220300002|0| |           -1200.5",
            // bank contra rows
            "2014051|017543102|1|1|           1250.25",
            "2014051|01754D05 |2|1|               400",
            "2014051|01754D05 |9| |              3000",
            "2014051|01754C12 |9| |             150.5",
            "2014051|01754D5  |6|1|                20",
            "2014051|01754C58 |8|1|             99.99",
            // stores issues
            "2014051|550600005|4|1|               100",
            // account rows
            "2014051|000000000|5|1|                10",
            "2014051|110100001|9|1|            3150.5",
            "2014051|220300002|1| |           1250.25",
            "2014051|220300002|5| |                75",
            "2014051|220300002|8|1|             99.99",
            "2014051|330400003|2| |               400",
            "2014051|330400003|5|1|                75",
            "2014051|440500004|4| |               100",
            "2014051|660700006|3| |               500",
            "2014051|AB1      |6| |                20",
            // credits, debits and closing balance per account
            "2014051|000000000|C|1|                10",
            "2014051|000000000|D| |                 0",
            "2014051|000000000|N|1|                10",
            "2014051|017543102|C|1|           1250.25",
            "2014051|017543102|D| |                 0",
            "2014051|017543102|N| |         -28749.75",
            "2014051|01754C12 |C|1|                 0",
            "2014051|01754C12 |D| |             150.5",
            "2014051|01754C12 |N| |            -150.5",
            "2014051|01754C58 |C|1|             99.99",
            "2014051|01754C58 |D| |                 0",
            "2014051|01754C58 |N|1|             99.99",
            "2014051|01754D05 |C|1|               400",
            "2014051|01754D05 |D| |              3000",
            "2014051|01754D05 |N| |             -2600",
            "2014051|01754D5  |C|1|                20",
            "2014051|01754D5  |D| |                 0",
            "2014051|01754D5  |N|1|                20",
            "2014051|110100001|C|1|            3150.5",
            "2014051|110100001|D| |                 0",
            "2014051|110100001|N|1|            8150.5",
            "2014051|220300002|C|1|             99.99",
            "2014051|220300002|D| |           1325.25",
            "2014051|220300002|N| |          -2425.76",
            "2014051|330400003|C|1|                75",
            "2014051|330400003|D| |               400",
            "2014051|330400003|N| |              -325",
            "2014051|440500004|C|1|                 0",
            "2014051|440500004|D| |               100",
            "2014051|440500004|N| |              -100",
            "2014051|550600005|C|1|               100",
            "2014051|550600005|D| |                 0",
            "2014051|550600005|N|1|               100",
            "2014051|660700006|C|1|                 0",
            "2014051|660700006|D| |               500",
            "2014051|660700006|N| |              -500",
            "2014051|AB1      |C|1|                 0",
            "2014051|AB1      |D| |                20",
            "2014051|AB1      |N| |               -20",
            "2014051|TTTTTTT|T|T|0",
        }));
    }

    // More rows than one insert statement takes: every row must arrive, in order.
    void manyAccountsWrittenInFull()
    {
        TrialBalanceFixture f;
        // 150 accounts with one voucher each give 150 movement rows in code order, then C, D and N
        // for each account, then the control row: 150*4 + 1 = 601.
        constexpr int accounts = 150;
        for (int i = 1; i <= accounts; ++i) {
            const QByteArray code = QByteArray::number(700000000 + i);
            const QByteArray amount = QByteArray::number(i);
            f.addVoucher(f.datn, V{"J", "", "5", 20140510, code.constData(), amount.constData(), "1"});
        }
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        QCOMPARE(computeData(f, dialogs, cursor), TrialBalanceOutcome::Completed);
        const QStringList rows = f.rows(f.datn);
        QCOMPARE(rows.size(), accounts * 4 + 1);
        QCOMPARE(rows.at(0), QStringLiteral("2014051|700000001|5|1|                 1"));
        // Rows 63 and 64 are checked side by side, so a row lost or moved between them shows.
        QCOMPARE(rows.at(63), QStringLiteral("2014051|700000064|5|1|                64"));
        QCOMPARE(rows.at(64), QStringLiteral("2014051|700000065|5|1|                65"));
        QCOMPARE(rows.at(accounts - 1), QStringLiteral("2014051|700000150|5|1|               150"));
        for (int i = 1; i <= accounts; ++i) {
            const QString code = QString::number(700000000 + i);
            const QString amount = QString::number(i).rightJustified(18, QLatin1Char(' '));
            // Account i's C row sits at 150 + (i-1)*3, so account 1 fills rows 150, 151 and 152.
            const int at = accounts + (i - 1) * 3;
            QCOMPARE(rows.at(at), "2014051|" + code + "|C|1|" + amount);
            QCOMPARE(rows.at(at + 1), "2014051|" + code + "|D| |                 0");
            QCOMPARE(rows.at(at + 2), "2014051|" + code + "|N|1|" + amount);
        }
        QCOMPARE(rows.last(), QStringLiteral("2014051|TTTTTTT|T|T|0"));
    }

    // A month read in parallel parts on connections of their own sums to the same groups as one
    // read, when rows of other months and runs lie between its rows and some parts hold none of them;
    // a bad amount is reported as one read meets it first.
    void monthReadInPartsEqualsOneRead()
    {
        TrialBalanceFixture f;
        // The 300 vouchers cycle through the codes (Null and empty included), the banks (Null
        // included), the types and the sides. Rows 100 to 179 are dated June, and every row with i
        // % 11 == 0 carries suppNo 2, so the rows of May run 1 are scattered.
        const char* codes[] = {"220300002", "110100001", "ab1", "AB1", "330400003", nullptr, ""};
        const char* banks[] = {"02", "05", "5", nullptr, "58"};
        for (int i = 0; i < 300; ++i) {
            // For i = 13 the amount is 91.13; decimals below 10 give a single digit, so i = 5
            // gives 35.5.
            const QByteArray amount = QByteArray::number(i * 7 % 1000) + "." + QByteArray::number(i % 100);
            const char* type = i % 5 == 0 ? "R" : i % 5 == 1 ? "P" : i % 5 == 2 ? "J" : i % 5 == 3 ? "S" : "V";
            const char* code = codes[i % 7];
            const bool otherMonth = i >= 100 && i < 180;  // a stretch of rows in the middle is not May's
            f.addVoucher(f.datn, V{type, banks[i % 5], i % 3 ? "1" : "9", otherMonth ? 20140601 : 20140501 + i % 31,
                                   code, amount.constData(), i % 4 ? " " : "1", i % 5 == 4 ? "550600005" : "",
                                   i % 11 == 0 ? "2" : "1"});
        }
        // One PassDatabase serves every read; the single-part read is the reference that each
        // split read must equal group by group.
        trialbalance::PassDatabase database(f.datn);
        const ProcessPeriod may{2014, QStringLiteral("05"), 1};
        const trialbalance::MonthTotals one = trialbalance::ReadMonthTransactions(database, may, 1);
        // More than ten account groups make the comparison meaningful.
        QVERIFY(groupLines(one.accounts).size() > 10);
        for (const int parts : {2, 3, 4}) {
            const trialbalance::MonthTotals split = trialbalance::ReadMonthTransactions(database, may, parts);
            QCOMPARE(groupLines(split.bank), groupLines(one.bank));
            QCOMPARE(groupLines(split.stores), groupLines(one.stores));
            QCOMPARE(groupLines(split.accounts), groupLines(one.accounts));
        }

        // Bad amounts in the second and last quarters: the one nearer the start is named.
        f.addVoucher(f.datn, V{"J", "", "5", 20140510, "ZZ0000002", "second", "1"});
        // Rowid 90 is the 90th voucher, i = 89. It is dated 2014-05-28 (20140501 + 89 % 31) and
        // has suppNo 1 (89 % 11 = 1), so it belongs to the month being read.
        f.sql(f.datn, "UPDATE KovData SET Amount = 'first' WHERE rowid = 90");
        // With one part and with four, the message names "first", the bad amount nearer the start,
        // and not "second".
        for (const int parts : {1, 4}) {
            try {
                trialbalance::ReadMonthTransactions(database, may, parts);
                QFAIL("no error");
            } catch (const trialbalance::TrialBalanceError& e) {
                QCOMPARE(e.message(), QStringLiteral("A voucher of 2014-05 run 1 has the Amount \"first\", which is not an amount"));
            }
        }
    }

    // In both rows the DATN pass fails after its question; the file must stay byte-identical while
    // the MDAN pass still runs.
    void failedPassLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QList<V>>("vouchers");
        QTest::addColumn<QString>("aprilClosing");
        QTest::addColumn<QString>("message");
        // The bank and stores passes have written their rows when the account pass meets the bad amount.
        QTest::newRow("voucher amount that is not an amount")
            << QList<V>{V{"P", "02", "1", 20140502, "220300002", "1000", " "},
                        V{"V", "", "4", 20140512, "440500004", "60", " ", "550600005"},
                        V{"J", "", "5", 20140510, "ZZ0000001", "12,5", "1"}}
            << "              5000"
            << "A voucher of 2014-05 run 1 has the Amount \"12,5\", which is not an amount";
        // April's closing uses a decimal comma, which the reading of Amount_T refuses.
        QTest::newRow("closing amount with a decimal comma")
            << QList<V>{V{"P", "02", "1", 20140502, "220300002", "1000", " "}}
            << "            5000,5"
            << "Amount_T \"            5000,5\" is not a valid amount";
    }
    void failedPassLeavesTheFileAsItWas()
    {
        QFETCH(QList<V>, vouchers);
        QFETCH(QString, aprilClosing);
        QFETCH(QString, message);
        TrialBalanceFixture f;
        f.addRow(f.datn, 2014041, "110100001", "N", "1", qPrintable(aprilClosing));
        f.addControlRow(f.datn, 2014041);
        f.addRow(f.datn, 2014051, "110100001", "0", "1", "                 3");  // a stale period that a pass would clear
        for (const V& v : vouchers)
            f.addVoucher(f.datn, v);
        f.addControlRow(f.mdan, 2014041);
        // Both April rows, the old May row and the vouchers are all part of the bytes compared
        // after the pass.
        const QByteArray before = f.bytes(f.datn);

        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        // The failure is shown before the MDAN question, so the passes run one after the other.
        dialogs.expectMessage(failure(message), MessageAnswer::Ok);
        dialogs.expectMessage(proceed("Last Processed: Date = 2014-04; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        const TrialBalancePasses outcome = runTrialBalancePasses(f.state, dialogs, cursor);
        QCOMPARE(outcome.data, TrialBalanceOutcome::Failed);
        QCOMPARE(outcome.merged, TrialBalanceOutcome::Completed);
        QCOMPARE(f.bytes(f.datn), before);
        QVERIFY(!cursor.isBusy());
    }

    // The main window's line after both passes: the period, then each file as its pass ended.
    void endLine_data()
    {
        using O = TrialBalanceOutcome;
        // Outcomes travel as int columns and are cast back to TrialBalanceOutcome when the line is
        // built.
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("merged");
        QTest::addColumn<QString>("line");
        QTest::newRow("both computed") << int(O::Completed) << int(O::Completed)
                                       << "Trial balance of May 2014, 1st Run: DATN computed; MDAN computed";
        QTest::newRow("DATN declined") << int(O::Declined) << int(O::Completed)
                                       << "Trial balance of May 2014, 1st Run: DATN declined; MDAN computed";
        QTest::newRow("MDAN abandoned")
            << int(O::Completed) << int(O::Abandoned)
            << "Trial balance of May 2014, 1st Run: DATN computed; MDAN abandoned, not the month after the last computed";
        QTest::newRow("DATN failed, MDAN declined")
            << int(O::Failed) << int(O::Declined)
            << "Trial balance of May 2014, 1st Run: DATN not computed, nothing stored; MDAN declined";
    }
    void endLine()
    {
        QFETCH(int, data);
        QFETCH(int, merged);
        QFETCH(QString, line);
        TrialBalanceFixture f;
        LoadLookupTables(f.state);
        QCOMPARE(TrialBalanceEndLine(TrialBalancePasses{TrialBalanceOutcome(data), TrialBalanceOutcome(merged)}, f.state),
                 line);
    }

    void missingMergedFileFailsItsPassAlone()
    {
        TrialBalanceFixture f;
        // The MDAN file is removed, so only that pass has nothing to open.
        QVERIFY(QFile::remove(f.mdan));
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?"),
                              MessageAnswer::Yes);
        // The open error comes before any MDAN question is asked.
        dialogs.expectMessageStartingWith("unable to open database file", MessageAnswer::Ok);
        const TrialBalancePasses outcome = runTrialBalancePasses(f.state, dialogs, cursor);
        QCOMPARE(outcome.data, TrialBalanceOutcome::Completed);
        QCOMPARE(outcome.merged, TrialBalanceOutcome::Failed);
        // The failed pass does not create the missing file.
        QVERIFY(!QFile::exists(f.mdan));
        QVERIFY(!cursor.isBusy());
    }
};

QTEST_GUILESS_MAIN(TestTrialBalanceRun)
#include "tst_trialbalance_run.moc"
