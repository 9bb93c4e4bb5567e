// Files of the first layout are brought to the current one at their first opening, once, in one
// transaction: rows kept, indexes replaced, the layout recorded; a file that cannot be written
// now keeps its layout, and an upgrade killed half way leaves the file as it was.
#include "OldLayoutFile.h"
#include "core/db/Schema.h"
#include "core/db/Transaction.h"
#include <QProcess>
#include <QtTest>
#include <unistd.h>

using namespace talvern;
using namespace oldlayout;

class TestLayoutUpgrade : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningUpgradesOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("kovDataIndexes");
        QTest::newRow("transactions file of the first layout")
            << "datn" << 1
            << QStringList{"dropping index KovData_Period", "dropping index KovData_MonthBank",
                           "dropping index KovData_MonthInv", "dropping index KovData_MonthChart",
                           "dropping index KovData_MonthBatch", "creating index KovData_RunMonth", "recording layout 3"}
            << QStringList{"KovData_RunMonth"};
        // Its one index, on an expression, is already the declared one and is not built again.
        QTest::newRow("transactions file of layout 2")
            << "datn" << 2 << QStringList{"recording layout 3"} << QStringList{"KovData_RunMonth"};
        QTest::newRow("main file of the first layout")
            << "main" << 1
            << QStringList{"dropping index Audit_UserDate", "creating index Audit_UserDate", "recording layout 3"}
            << QStringList{};
        QTest::newRow("main file of layout 2")
            << "main" << 2
            << QStringList{"dropping index Audit_UserDate", "creating index Audit_UserDate", "recording layout 3"}
            << QStringList{};
        QTest::newRow("current transactions file") << "datn" << 3 << QStringList{} << QStringList{"KovData_RunMonth"};
        QTest::newRow("current main file") << "main" << 3 << QStringList{} << QStringList{};
    }
    void firstOpeningUpgradesOnce()
    {
        QFETCH(QString, file);
        QFETCH(int, layout);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kovDataIndexes);
        YearFixture year;
        const bool transactions = file == QLatin1String("datn");
        const QString path = transactions ? year.datn : year.mainDb;
        QStringList rowsBefore;
        if (transactions) {
            addVouchers(path, 300);
            rowsBefore = kovDataRows(path);
            QCOMPARE(rowsBefore.size(), 300);
        }
        if (layout == 1)
            makeOld(path, transactions);
        else if (layout == 2 && transactions)
            YearFixture::sql(path, QStringLiteral("PRAGMA user_version = 2"));
        else if (layout == 2)
            makeEarlierMain(path, 2);

        UpgradeSteps recorded;
        {
            auto c = db::Connection::open(path);
            QCOMPARE(recorded.steps, steps);
            QCOMPARE(c->upgradedOnOpen(), layout < 3);
            QCOMPARE(db::LayoutUpgrade::version(*c, QStringLiteral("main")), 3);
        }
        if (transactions) {
            QCOMPARE(indexesOf(path, QStringLiteral("KovData")), kovDataIndexes);
            QCOMPARE(kovDataRows(path), rowsBefore);
        } else {
            QCOMPARE(indexColumns(path, QStringLiteral("Audit_UserDate")),
                     (QStringList{"UserCode_At", "StartDate_At", "TaskCode_At", "FinishDate_At", "StartTime_At",
                                  "FinishTime_At"}));
        }
        QCOMPARE(indexesOf(path, QStringLiteral("TriaBalance")), transactions ? QStringList{"TriaBalance_Period"} : QStringList{});
        // Once done, it is not done again.
        recorded.steps.clear();
        QVERIFY(!db::Connection::open(path)->upgradedOnOpen());
        QCOMPARE(recorded.steps, QStringList{});
    }

    // An index with the declared columns but one of them in the other direction is not the declared
    // index: the upgrade builds it again.
    void indexInTheOtherDirectionIsRebuilt()
    {
        YearFixture year;
        const db::IndexDef* declared = nullptr;
        for (const db::TableDef& table : db::Schema::tables())
            for (const db::IndexDef& index : table.indexes)
                if (index.name == QLatin1String("Audit_UserDate"))
                    declared = &index;
        QVERIFY(declared && declared->columns.size() >= 2);
        QStringList columns = declared->columns;
        columns[1] += QStringLiteral(" DESC");
        {
            auto c = db::Connection::open(year.mainDb);
            c->execute(QStringLiteral("DROP INDEX Audit_UserDate"));
            c->execute(QStringLiteral("CREATE INDEX Audit_UserDate ON Audit (%1)").arg(columns.join(QStringLiteral(", "))));
            c->execute(QStringLiteral("PRAGMA user_version = 2"));
        }
        UpgradeSteps recorded;
        {
            auto c = db::Connection::open(year.mainDb);
            QVERIFY(c->upgradedOnOpen());
        }
        QCOMPARE(recorded.steps,
                 (QStringList{"dropping index Audit_UserDate", "creating index Audit_UserDate", "recording layout 3"}));
        QCOMPARE(YearFixture::column(year.mainDb, QStringLiteral("SELECT \"desc\" FROM pragma_index_xinfo('Audit_UserDate') "
                                                                "WHERE key = 1 ORDER BY seqno")),
                 QStringList(declared->columns.size(), QStringLiteral("0")));
    }

    // A file attached to a run's connection is brought up to date as it is attached.
    void attachedFileUpgraded()
    {
        YearFixture year;
        makeOld(year.mdan, true);
        auto c = db::Connection::open(year.datn);
        c->attach(year.mdan, QStringLiteral("merged"));
        QCOMPARE(db::LayoutUpgrade::version(*c, QStringLiteral("merged")), 3);
        c->detach(QStringLiteral("merged"));
        c.reset();
        QCOMPARE(indexesOf(year.mdan, QStringLiteral("KovData")), QStringList{"KovData_RunMonth"});
    }

    // Another program writing the file (here a second connection through a link to it) keeps the
    // upgrade off: the file opens and reads at its old layout, and a later opening upgrades it.
    void fileInUseKeepsItsLayoutForNow()
    {
        YearFixture year;
        addVouchers(year.datn, 20);
        auto writer = db::Connection::open(year.datn);
        makeOld(year.datn, true);
        // A hard link is another name for the same file, so it is served by a connection of its own.
        const QString link = year.dir.filePath(QStringLiteral("link-to-datn.db"));
        QCOMPARE(::link(QFile::encodeName(year.datn).constData(), QFile::encodeName(link).constData()), 0);
        {
            db::Transaction writing(*writer);
            writer->execute(QStringLiteral("UPDATE KovData SET BatchNo = '03' WHERE VoucherNo = '00000'"));
            auto reader = db::Connection::open(link);
            QVERIFY(!reader->upgradedOnOpen());
            QCOMPARE(db::LayoutUpgrade::version(*reader, QStringLiteral("main")), 1);
        }
        writer.reset();
        QFile::remove(link);
        auto later = db::Connection::open(year.datn);
        QVERIFY(later->upgradedOnOpen());
        later.reset();
        QCOMPARE(kovDataRows(year.datn).size(), 20);
    }

    void killedUpgradeLeavesTheFileAsItWas()
    {
        YearFixture year;
        addVouchers(year.datn, 4000);
        const QStringList rowsBefore = kovDataRows(year.datn);
        makeOld(year.datn, true);
        const QByteArray before = YearFixture::bytes(year.datn);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(LAYOUTUPGRADE_CHILD), {year.datn});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("half\n") && child.state() == QProcess::Running && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QCOMPARE(said, QByteArray("half\n"));
        // The upgrade has written into the file itself, with the journal that can undo it.
        QVERIFY(QFile::exists(year.datn + "-journal"));
        QVERIFY(YearFixture::bytes(year.datn) != before);
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The next opening undoes the killed upgrade first; this one is held back before its first
        // step, so that what is left can be compared.
        {
            const db::LayoutUpgrade::Observer previous = db::LayoutUpgrade::setObserver(
                [](db::Connection&, const QString&, const QString&) { throw std::runtime_error("held back"); });
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, db::Connection::open(year.datn));
            db::LayoutUpgrade::setObserver(previous);
        }
        QVERIFY(!QFile::exists(year.datn + "-journal"));
        QCOMPARE(YearFixture::bytes(year.datn), before);

        QVERIFY(db::Connection::open(year.datn)->upgradedOnOpen());
        QCOMPARE(indexesOf(year.datn, QStringLiteral("KovData")), QStringList{"KovData_RunMonth"});
        QCOMPARE(kovDataRows(year.datn), rowsBefore);
    }
};

QTEST_GUILESS_MAIN(TestLayoutUpgrade)
#include "tst_db_layoutupgrade.moc"
