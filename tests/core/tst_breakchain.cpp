/*
 * Checks a control-break chain that groups a stream of keyed rows into nested levels. The chain
 * opens a group when a level's key changes, and it closes that group with its running totals
 * before the next group opens. runChain feeds rows through a two-level chain, adds each row's
 * amount to both open levels once next() has accepted the keys, and records every open, close and
 * stop as text that the data rows compare. A close callback that returns false stops the stream,
 * and finish closes whatever is still open with the end flag set.
 */
#include "core/BreakChain.h"
#include <QtTest>

using namespace talvern;

namespace {

// A row of a two-level stream: bank, then voucher, with an amount.
struct Row {
    QString bank;
    QString voucher;
    int amount;
};

// Totals the chain keeps for each open group. The expected records show each new group starting
// from zero: bank B after A reads 2/1, not 7/2.
struct Sums {
    int amount = 0;
    int rows = 0;
};

// Runs the rows through a two-level chain and returns what happened, in order.
QStringList runChain(const QList<Row>& rows, int stopAtClose = -1)
{
    QStringList events;
    int closes = 0;
    BreakChain<QString, Sums> chain(
        2,
        [&](int level, const QString& key, Sums& sums, bool atEnd) {
            events << QStringLiteral("close %1 %2 %3/%4%5")
                          .arg(level)
                          .arg(key)
                          .arg(sums.amount)
                          .arg(sums.rows)
                          .arg(atEnd ? QStringLiteral(" end") : QString());
            // Closes are counted from one. The default of -1 never matches, so the chain stops
            // only in rows that set stopAtClose, and then at that close.
            return ++closes != stopAtClose;
        },
        [&](int level, const QString& key) { events << QStringLiteral("open %1 %2").arg(level).arg(key); });
    for (const Row& row : rows) {
        const QString keys[] = {row.bank, row.voucher};
        if (!chain.next(keys)) {
            events << QStringLiteral("stopped");
            return events;
        }
        // Amounts are added only after next() has closed any finished groups, so a row counts
        // toward the group its keys open. With rows A1 5, A1 7, A2 1, voucher 1 closes at 12/2
        // before the 1 is added.
        for (int level = 0; level < 2; ++level) {
            chain.totals(level).amount += row.amount;
            ++chain.totals(level).rows;
        }
    }
    if (!chain.finish())
        events << QStringLiteral("stopped");
    return events;
}

} // namespace

// Lets QList<Row> be a column type in the test data.
Q_DECLARE_METATYPE(Row)

class TestBreakChain : public QObject {
    Q_OBJECT
private slots:
    void keyChanges_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("stopAtClose");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("no rows: nothing opens or closes") << QList<Row>{} << -1 << QStringList{};
        QTest::newRow("one row: both levels open, and close at the end, inner first")
            << QList<Row>{{"A", "1", 5}} << -1
            << QStringList{"open 0 A", "open 1 1", "close 1 1 5/1 end", "close 0 A 5/1 end"};
        QTest::newRow("inner change closes the inner level only")
            << QList<Row>{{"A", "1", 5}, {"A", "1", 7}, {"A", "2", 1}} << -1
            << QStringList{"open 0 A", "open 1 1", "close 1 1 12/2", "open 1 2", "close 1 2 1/1 end",
                           "close 0 A 13/3 end"};
        // Row B1 closes voucher 1 and opens it again, because an outer change ends every inner
        // group whatever its key.
        QTest::newRow("outer change closes inner before outer, even with the same inner key")
            << QList<Row>{{"A", "1", 5}, {"B", "1", 2}} << -1
            << QStringList{"open 0 A", "open 1 1", "close 1 1 5/1", "close 0 A 5/1", "open 0 B", "open 1 1",
                           "close 1 1 2/1 end", "close 0 B 2/1 end"};
        QTest::newRow("a key that comes back starts a group of its own")
            << QList<Row>{{"A", "1", 1}, {"B", "1", 2}, {"A", "1", 4}} << -1
            << QStringList{"open 0 A", "open 1 1", "close 1 1 1/1", "close 0 A 1/1", "open 0 B", "open 1 1",
                           "close 1 1 2/1", "close 0 B 2/1", "open 0 A", "open 1 1", "close 1 1 4/1 end",
                           "close 0 A 4/1 end"};
        // The first close returns false, so bank A never closes and bank B never opens.
        QTest::newRow("a close that stops ends the stream at once")
            << QList<Row>{{"A", "1", 5}, {"B", "1", 2}, {"C", "1", 2}} << 1
            << QStringList{"open 0 A", "open 1 1", "close 1 1 5/1", "stopped"};
        QTest::newRow("a close that stops at the end")
            << QList<Row>{{"A", "1", 5}} << 1 << QStringList{"open 0 A", "open 1 1", "close 1 1 5/1 end", "stopped"};
    }
    void keyChanges()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, stopAtClose);
        QFETCH(QStringList, events);
        QCOMPARE(runChain(rows, stopAtClose), events);
    }

    // After finish the chain is empty: a further stream starts afresh.
    void finishLeavesNoOpenGroup()
    {
        QStringList closed;
        BreakChain<int, int> chain(1, [&](int, const int& key, int& total, bool) {
            closed << QStringLiteral("%1:%2").arg(key).arg(total);
            return true;
        });
        // A one-level chain takes a single key, and totals() without a level.
        QVERIFY(chain.next(3));
        chain.totals() += 10;
        QVERIFY(chain.finish());
        QVERIFY(!chain.key().has_value());
        // A second finish with nothing open closes nothing and still returns true.
        QVERIFY(chain.finish());
        // The key is the same as before, yet the total starts again: the second close reports 3:1,
        // not 3:11.
        QVERIFY(chain.next(3));
        chain.totals() += 1;
        QVERIFY(chain.finish());
        QCOMPARE(closed, (QStringList{"3:10", "3:1"}));
    }
};

QTEST_GUILESS_MAIN(TestBreakChain)
#include "tst_breakchain.moc"
