// Every query that reads, counts or clears a month of KovData must find the month through the run-and-month
// index: without it each would read the whole year. No reader may sort: the readers sum in memory, and
// the month's entries run in load order, so a read walks the table in the order it is stored,
// between the month's first and last row as the index gives them.
// The plans are asked of freshly created year files and of a file brought from the first layout,
// so a change to the declared indexes, or an upgrade that leaves an old index behind, shows here.
#include "cardload/KovDataWriter.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/KovDataMonth.h"
#include "core/db/Statement.h"
#include "editcheck/BatchCounts.h"
#include "tests/core/OldLayoutFile.h"
#include "trialbalance/MonthSummary.h"
#include <QTemporaryDir>
#include <QTest>

using namespace talvern;

class TestKovDataIndexes : public QObject {
    Q_OBJECT

    YearFixture year_;
    QStringList files_;

    QString planOf(const QString& path, const QString& sql)
    {
        auto connection = db::Connection::open(path);
        auto st = connection->prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QStringList steps;
        while (st->step())
            steps << st->columnText(3);
        return steps.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        // The MDAN file of the year is made a file of the first layout, then opened as any file is.
        oldlayout::addVouchers(year_.mdan, 50);
        oldlayout::makeOld(year_.mdan, true);
        QVERIFY(db::Connection::open(year_.mdan)->upgradedOnOpen());
        files_ = {year_.datn, year_.mdan};
    }

    void monthReadsAndClearingUseTheRunMonthIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("plan");
        const QString kovData = QStringLiteral("main.\"KovData\"");
        const QString throughIndex = QStringLiteral("SEARCH main.KovData USING INDEX KovData_RunMonth (SuppNo=? AND <expr>=?)");
        QTest::newRow("month's first and last row")
            << db::KovDataMonth::extentSql(kovData)
            << "SCAN CONSTANT ROW\nSCALAR SUBQUERY 1\n" + throughIndex + "\nSCALAR SUBQUERY 2\n" + throughIndex;
        QTest::newRow("trial balance's month in table order")
            << db::KovDataMonth::tableOrderSql(kovData, trialbalance::MonthSummaryColumns)
            << "SEARCH main.KovData USING INTEGER PRIMARY KEY (rowid>? AND rowid<?)";
        QTest::newRow("edit check's month in table order") << db::KovDataMonth::tableOrderSql(kovData, BatchCountColumns)
                                                           << "SEARCH main.KovData USING INTEGER PRIMARY KEY (rowid>? AND rowid<?)";
        QTest::newRow("load run's clearing of one type") << ClearLoadedMonthQuery(kovData, 1) << throughIndex;
        QTest::newRow("load run's clearing of five types") << ClearLoadedMonthQuery(kovData, 5) << throughIndex;
        QTest::newRow("load run's count of the month's stored cards")
            << StoredCardsCountQuery(kovData) << throughIndex + "\nUSE TEMP B-TREE FOR GROUP BY";
    }
    void monthReadsAndClearingUseTheRunMonthIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, plan);
        for (const QString& path : files_)
            QCOMPARE(planOf(path, sql), plan);
    }

    // A month read gives exactly the month's rows of the run, in load order, whether they lie together
    // or among rows of other months and runs loaded in between.
    void monthReadGivesTheMonthsRows_data()
    {
        QTest::addColumn<int>("othersBetween");  // rows of other months and runs after each row of the month
        QTest::newRow("month's rows together") << 0;
        QTest::newRow("one other row after each") << 1;
        QTest::newRow("five other rows after each") << 5;
    }
    void monthReadGivesTheMonthsRows()
    {
        QFETCH(int, othersBetween);
        YearFixture year;
        auto c = db::Connection::open(year.datn);
        const auto insert = [&](const QString& tag, const QString& run, std::int64_t date) {
            c->execute(QStringLiteral("INSERT INTO KovData (VoucherNo, SuppNo, ProcessDate) VALUES (?, ?, ?)"), {tag, run, date});
        };
        insert(QStringLiteral("before"), QStringLiteral("1"), 20260531);
        QStringList expected;
        for (int i = 0; i < 20; ++i) {
            expected << QStringLiteral("J%1").arg(i);
            insert(expected.back(), QStringLiteral("1"), 20260601 + i);
            for (int k = 0; k < othersBetween; ++k)
                insert(QStringLiteral("other"), k % 2 ? QStringLiteral("2") : QStringLiteral("1"), k % 2 ? 20260615 : 20260701);
        }
        insert(QStringLiteral("after"), QStringLiteral("1"), 20260701);
        const auto rows = db::KovDataMonth::read(*c, QStringLiteral("main.\"KovData\""), QStringLiteral("VoucherNo"),
                                                 QStringLiteral("1"), 202606);
        QStringList read;
        while (rows->step())
            read << rows->columnText(0);
        rows->reset();
        QCOMPARE(read, expected);
    }

    // No other index: each would cost every loaded card more than the rest of its load.
    void theRunMonthIndexIsKovDatasOnly()
    {
        for (const QString& path : files_)
            QCOMPARE(oldlayout::indexesOf(path, QStringLiteral("KovData")), QStringList{"KovData_RunMonth"});
    }
};

QTEST_GUILESS_MAIN(TestKovDataIndexes)
#include "tst_kovdataindexes.moc"
