/*
 * Checks GroupTotals over VoucherLine rows without a report around it. Each level is added with
 * the fields that form its key and a callback that receives the level's total when its group
 * closes. Each row is entered before its amount is added, and finish closes whatever is still
 * open. The table cases record every close as its level name and total, and compare the order; the
 * last test shows a callback that returns false making enter fail.
 */
#include "report/DetailLine.h"
#include "report/GroupTotals.h"
#include <QtTest>

using namespace talvern;

// The nested totals of the listings, over rows of bank, date and amount, without a report around them.
class TestGroupTotals : public QObject {
    Q_OBJECT

private slots:
    void closes_data()
    {
        QTest::addColumn<QStringList>("rows");      // bank|date|amount
        QTest::addColumn<QStringList>("expected");  // the closes in order: level name and total
        using L = QStringList;
        // Even with no rows, finish closes each level once with a zero total, the inner day before
        // the outer bank.
        QTest::newRow("empty month closes each level once with zero") << L{} << L{"day 0", "bank 0"};
        QTest::newRow("one group") << L{"05|20240301|1", "05|20240301|2"} << L{"day 3", "bank 3"};
        QTest::newRow("a new day closes the day only")
            << L{"05|20240301|1", "05|20240302|2"} << L{"day 1", "day 2", "bank 3"};
        QTest::newRow("a new bank closes the day first")
            << L{"05|20240301|1", "06|20240301|2"} << L{"day 1", "bank 1", "day 2", "bank 2"};
        // Keys are compared only with the row before, so bank 05 coming back after 06 opens a new
        // group whose total is 4.
        QTest::newRow("a key that comes back is a group of its own")
            << L{"05|20240301|1", "06|20240301|2", "05|20240301|4"}
            << L{"day 1", "bank 1", "day 2", "bank 2", "day 4", "bank 4"};
        // The dates 2024030 and 20240301 differ, so each row closes a day (1, 2, 4), while bank 05
        // never changes and closes once with 1 + 2 + 4 = 7.
        QTest::newRow("a field that only grows is a change")
            << L{"05|2024030|1", "05|20240301|2", "05|2024030|4"} << L{"day 1", "day 2", "day 4", "bank 7"};
        QTest::newRow("letter case differs") << L{"ab|1|1", "AB|1|2"} << L{"day 1", "bank 1", "day 2", "bank 2"};
        // Empty keys compare like any other value: the first two rows share a day of 3, date 1
        // opens a day of 4, the empty date again opens a day of 8, and the empty bank closes once
        // with 15.
        QTest::newRow("empty fields") << L{"||1", "||2", "|1|4", "||8"} << L{"day 3", "day 4", "day 8", "bank 15"};
    }
    void closes()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        QStringList closed;
        GroupTotals<VoucherLine> totals;
        totals.add({&VoucherLine::BankCode}, [&](Currency t) {
            closed << QStringLiteral("bank ") + t.toString();
            return true;
        });
        // The day's key holds the bank as well; the expected lists show this later-added level
        // closing before the bank on every change.
        totals.add({&VoucherLine::BankCode, &VoucherLine::ProcessDate}, [&](Currency t) {
            closed << QStringLiteral("day ") + t.toString();
            return true;
        });
        VoucherLine line;
        for (const QString& row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            line.BankCode = f[0];
            line.ProcessDate = f[1];
            // Entering first lets a key change close the earlier groups before this row's amount
            // reaches any total.
            QVERIFY(totals.enter(line));
            totals.add(*Currency::parse(f[2]));
        }
        QVERIFY(totals.finish());
        QCOMPARE(closed, expected);
    }

    // A close that ends the run stops the walk at once.
    void aCloseStopsTheWalk()
    {
        QStringList closed;
        GroupTotals<VoucherLine> totals;
        totals.add({&VoucherLine::BankCode}, [&](Currency t) {
            closed << t.toString();
            return false;
        });
        VoucherLine line;
        line.BankCode = QStringLiteral("05");
        line.Amount = Currency::fromWhole(5);
        QVERIFY(totals.enter(line));
        totals.add(line.Amount);
        line.BankCode = QStringLiteral("06");
        // The new bank closes the group holding 5, and the callback's false makes enter return
        // false.
        QVERIFY(!totals.enter(line));
        QCOMPARE(closed, QStringList{"5"});
    }
};

QTEST_APPLESS_MAIN(TestGroupTotals)
#include "tst_grouptotals.moc"
