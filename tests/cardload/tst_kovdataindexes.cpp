// Every query that reads or clears a month of KovData must find the month through the run-and-month
// index: without it each would read the whole year. None may sort: the readers sum in memory, and
// the month's entries run in load order, so a read walks the table in the order it is stored.
// The plans are asked of freshly created year files and of a file brought from the first layout,
// so a change to the declared indexes, or an upgrade that leaves an old index behind, shows here.
#include "cardload/KovDataWriter.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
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

    void monthReadersUseTheRunMonthIndex_data()
    {
        QTest::addColumn<QString>("sql");
        const QString kovData = QStringLiteral("main.\"KovData\"");
        QTest::newRow("trial balance") << trialbalance::MonthSummaryQuery(kovData);
        QTest::newRow("edit check") << BatchCountQuery(kovData);
        QTest::newRow("load run's clearing of one type") << ClearLoadedMonthQuery(kovData, 1);
        QTest::newRow("load run's clearing of five types") << ClearLoadedMonthQuery(kovData, 5);
    }
    void monthReadersUseTheRunMonthIndex()
    {
        QFETCH(QString, sql);
        for (const QString& path : files_) {
            const QString plan = planOf(path, sql);
            QVERIFY2(plan.startsWith(QStringLiteral("SEARCH main.KovData USING INDEX KovData_RunMonth (SuppNo=? AND <expr>=?)")),
                     qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
        }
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
