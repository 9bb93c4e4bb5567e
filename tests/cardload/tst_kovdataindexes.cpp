// Every query that reads or clears a month of KovData must be answered from an index: without one
// it would read the whole year, and without a covering one it would visit a million table rows.
// The plans are asked of freshly created year files, so a change to the declared indexes that
// leaves a reader behind shows here.
#include "cardload/KovDataWriter.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Statement.h"
#include "editcheck/BatchCounts.h"
#include "trialbalance/MonthSummary.h"
#include <QTemporaryDir>
#include <QTest>

using namespace talvern;

class TestKovDataIndexes : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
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
        QVERIFY(dir_.isValid());
        files_ = db::DatabaseFiles::createYearFiles(dir_.path(), 2026);
        QCOMPARE(files_.size(), 3);
    }

    void readersUseCoveringIndexes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        const QString kovData = QStringLiteral("main.\"KovData\"");
        const QStringList summaries = trialbalance::MonthSummaryQueries(kovData);
        QCOMPARE(summaries.size(), 3);
        QTest::newRow("trial balance, bank side") << summaries[0] << QStringLiteral("KovData_MonthBank");
        QTest::newRow("trial balance, stores side") << summaries[1] << QStringLiteral("KovData_MonthInv");
        QTest::newRow("trial balance, accounts") << summaries[2] << QStringLiteral("KovData_MonthChart");
        QTest::newRow("edit check") << BatchCountQuery(kovData) << QStringLiteral("KovData_MonthBatch");
    }
    void readersUseCoveringIndexes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        for (const QString& path : {files_[1], files_[2]}) {
            const QString plan = planOf(path, sql);
            QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX ") + index), qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
        }
    }

    void clearingSearchesTheMonth()
    {
        const QString plan = planOf(files_[1], ClearLoadedMonthQuery(QStringLiteral("main.\"KovData\"")));
        QVERIFY2(plan.startsWith(QStringLiteral("SEARCH ")) && plan.contains(QStringLiteral("ProcessDate>")),
                 qPrintable(plan));
    }
};

QTEST_GUILESS_MAIN(TestKovDataIndexes)
#include "tst_kovdataindexes.moc"
