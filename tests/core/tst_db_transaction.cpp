/*
 * Exercises the Transaction guard on a Connection, both alone and with a second year file attached
 * under the schema name mdan. Each test builds a YearFixture and writes rows through TableAccess
 * objects opened on the shared MonthSource query. It then reads the files back through
 * YearFixture's column and bytes helpers. Rollback is driven by leaving a guard's scope without
 * commit, usually by throwing out of it. The tests also cover commit across both files, nesting as
 * a savepoint, a row's in-memory value after rollback, refused attaches, refusal on a damaged file
 * and a second commit.
 */
#include "DamagedFile.h"
#include "DbTestFixture.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"
#include <QTest>
#include <stdexcept>

using namespace talvern::db;
using talvern::Currency;

namespace {

// The SELECT that every TableAccess here opens with; appendVoucher writes SuppNo '1' and a
// ProcessDate inside this range, so each added row belongs to the opened set.
const QString MonthSource = QStringLiteral(
    "Select * from KovData where SuppNo = '1' and ProcessDate between 20260301 and 20260331");

// Adds one row through the AddNew, SetField, Update cycle. VoucherNo is n zero-padded to five
// digits, so n = 3 gives "00003", and Amount is 100 + n cents, so rows differ in both.
void appendVoucher(TableAccess& kov, int n, const QString& chart)
{
    kov.AddNew();
    kov.SetFieldText(QStringLiteral("VoucherNo"), QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')));
    kov.SetFieldValue(QStringLiteral("ProcessDate"), number(20260315));
    kov.SetFieldText(QStringLiteral("ChartCd"), chart);
    kov.SetFieldValue(QStringLiteral("Amount"), Currency::fromCents(100 + n));
    kov.SetFieldText(QStringLiteral("OtherFields"), QString(37, QLatin1Char('x')));
    kov.SetFieldText(QStringLiteral("DataType"), QStringLiteral("R"));
    kov.SetFieldText(QStringLiteral("SuppNo"), QStringLiteral("1"));
    kov.Update();
}

// Returns the KovData row count of the file at path as text, from the first value of the query's
// column, which is why tests compare it with strings such as "5".
QString count(const QString& path)
{
    return YearFixture::column(path, QStringLiteral("SELECT count(*) FROM KovData")).value(0);
}

// Writes five rows, VoucherNo 00000 to 00004, into each of the two files through a TableAccess per
// file, so both start with 5 known rows.
void seed(const YearFixture& f)
{
    for (const QString& path : {f.datn, f.mdan}) {
        TableAccess kov;
        kov.Open(path, MonthSource);
        for (int i = 0; i < 5; ++i)
            appendVoucher(kov, i, QStringLiteral("11800B"));
    }
}

} // namespace

class TestTransaction : public QObject {
    Q_OBJECT
private slots:
    // The three places the run is abandoned: right after the deletes, inside the loop when i
    // reaches cards / 2 (1500), and after all 3000 pairs of rows.
    void interruptedTwoFileRunLeavesBothFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("failAt");
        QTest::newRow("after clearing both files") << "cleared";
        QTest::newRow("half way through the cards") << "half";
        QTest::newRow("after the last card, before commit") << "end";
    }
    void interruptedTwoFileRunLeavesBothFilesAsTheyWere()
    {
        QFETCH(QString, failAt);
        YearFixture f;
        seed(f);
        // Whole byte images are kept, so rollback must restore each file exactly, not just its row
        // count.
        const QByteArray datnBefore = YearFixture::bytes(f.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.mdan);

        auto c = Connection::open(f.datn);
        c->attach(f.mdan, QStringLiteral("mdan"));
        // A small cache makes the engine write pages into both files before the end of the run,
        // so the rollback has something to undo on disk.
        c->execute(QStringLiteral("PRAGMA main.cache_size = 10"));
        c->execute(QStringLiteral("PRAGMA mdan.cache_size = 10"));
        // With the 10-page caches, 3000 pairs of rows are enough to push pages out to disk
        // mid-run.
        const int cards = 3000;
        try {
            // The guard lives inside the try block, so every throw destroys it uncommitted before
            // the catch runs; commit is never called in this test.
            Transaction tx(*c);
            TableAccess kov, mkov;
            kov.Open(f.datn, MonthSource);
            mkov.Open(f.mdan, MonthSource);
            // Both tables must write through c; otherwise the mdan rows would fall outside tx and
            // the rollback would not reach them.
            QCOMPARE(&mkov.connection(), c.get());
            // The deletes are part of the abandoned work; the final counts still expect the 5
            // seeded rows in each file.
            for (TableAccess* t : {&kov, &mkov})
                t->Execute(QStringLiteral("Delete from KovData where SuppNo = ? and DateProcessed = 0"), {text(QStringLiteral("1"))});
            if (failAt == QLatin1String("cleared"))
                throw std::runtime_error("stopped");
            for (int i = 0; i < cards; ++i) {
                appendVoucher(kov, i, QStringLiteral("11800B"));
                appendVoucher(mkov, i, QStringLiteral("118004070"));
                if (failAt == QLatin1String("half") && i == cards / 2)
                    throw std::runtime_error("stopped");
            }
            // Even a completed loop ends in a throw, which is the "end" row: every case finishes
            // by rolling back.
            throw std::runtime_error("stopped");
        } catch (const std::runtime_error&) {
        }
        // After the catch the connection must hold no transaction, both files must match their old
        // bytes, no -journal file may remain beside either, and each must still count 5 rows.
        QVERIFY(!c->inTransaction());
        QCOMPARE(YearFixture::bytes(f.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.mdan), mdanBefore);
        QVERIFY(!QFile::exists(f.datn + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(f.mdan + QStringLiteral("-journal")));
        QCOMPARE(count(f.datn), QStringLiteral("5"));
        QCOMPARE(count(f.mdan), QStringLiteral("5"));
    }

    // With nothing seeded, each file ends with exactly the 10 rows written here; ChartCd differs
    // per file, so the DISTINCT checks show no row landed in the wrong file.
    void committedTwoFileRunReachesBothFiles()
    {
        YearFixture f;
        auto c = Connection::open(f.datn);
        c->attach(f.mdan, QStringLiteral("mdan"));
        {
            Transaction tx(*c);
            TableAccess kov, mkov;
            kov.Open(f.datn, MonthSource);
            mkov.Open(f.mdan, MonthSource);
            for (int i = 0; i < 10; ++i) {
                appendVoucher(kov, i, QStringLiteral("11800B"));
                appendVoucher(mkov, i, QStringLiteral("118004070"));
            }
            tx.commit();
        }
        // Detaching lets each file be checked on its own and, as the end of the test checks, makes
        // a later Open of f.mdan get a connection other than c.
        c->detach(QStringLiteral("mdan"));
        QCOMPARE(count(f.datn), QStringLiteral("10"));
        QCOMPARE(YearFixture::column(f.mdan, QStringLiteral("SELECT DISTINCT ChartCd FROM KovData")), QStringList{"118004070"});
        QCOMPARE(YearFixture::column(f.datn, QStringLiteral("SELECT DISTINCT ChartCd FROM KovData")), QStringList{"11800B"});
        // Once detached, the MDAN file is served by a connection of its own again.
        TableAccess mkov;
        mkov.Open(f.mdan, MonthSource);
        QVERIFY(&mkov.connection() != c.get());
        QCOMPARE(mkov.RecordCount(), 10);
    }

    // Rows 1 and 3 go into the outer guard and row 2 into the inner one. An inner rollback under
    // an outer commit drops only 00002, while an outer rollback drops all three even after the
    // inner commit.
    void nestedGuardIsASavepoint_data()
    {
        QTest::addColumn<bool>("innerCommits");
        QTest::addColumn<bool>("outerCommits");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("inner rolled back, outer committed") << false << true << QStringList{"00001", "00003"};
        QTest::newRow("both committed") << true << true << QStringList{"00001", "00002", "00003"};
        QTest::newRow("inner committed, outer rolled back") << true << false << QStringList{};
    }
    void nestedGuardIsASavepoint()
    {
        QFETCH(bool, innerCommits);
        QFETCH(bool, outerCommits);
        QFETCH(QStringList, kept);
        YearFixture f;
        TableAccess kov;
        kov.Open(f.datn, MonthSource);
        {
            // The first guard on a connection is not nested; a second guard opened while it lives
            // reports isNested.
            Transaction outer(kov.connection());
            QVERIFY(!outer.isNested());
            appendVoucher(kov, 1, QStringLiteral("A"));
            {
                Transaction inner(kov.connection());
                QVERIFY(inner.isNested());
                appendVoucher(kov, 2, QStringLiteral("A"));
                if (innerCommits)
                    inner.commit();
            }
            appendVoucher(kov, 3, QStringLiteral("A"));
            if (outerCommits)
                outer.commit();
        }
        // ORDER BY 1 sorts on VoucherNo, so kept is listed in ascending order.
        QCOMPARE(YearFixture::column(f.datn, QStringLiteral("SELECT VoucherNo FROM KovData ORDER BY 1")), kept);
    }

    // After the guard rolls back an edit, the current row of the TableAccess must show the value
    // on disk again, not the 99999 it showed inside the transaction.
    void rolledBackRowIsNotReadFromMemory()
    {
        YearFixture f;
        seed(f);
        TableAccess kov;
        // Ordering by VoucherNo makes the current row the first seeded one, whose ChartCd is
        // 11800B.
        kov.Open(f.datn, MonthSource + QStringLiteral(" order by VoucherNo"));
        QCOMPARE(kov.FieldText(QStringLiteral("ChartCd")), QStringLiteral("11800B"));
        {
            Transaction tx(kov.connection());
            kov.Edit();
            kov.SetFieldText(QStringLiteral("ChartCd"), QStringLiteral("99999"));
            kov.Update();
            QCOMPARE(kov.FieldText(QStringLiteral("ChartCd")), QStringLiteral("99999"));
        }
        QCOMPARE(kov.FieldText(QStringLiteral("ChartCd")), QStringLiteral("11800B"));
    }

    // Attach is refused for a file that does not exist (code 14) and for any file while a guard is
    // open (code 1).
    void attachRules()
    {
        YearFixture f;
        auto c = Connection::open(f.datn);
        const QString missing = DatabaseFiles::mergedDbPath(f.dir.path(), 2019);
        QVERIFY(throwsDbError([&] { c->attach(missing, QStringLiteral("mdan")); }, 14, QStringLiteral("unable to open database")));
        // The failed attach must leave no file behind at the missing path.
        QVERIFY(!QFile::exists(missing));
        Transaction tx(*c);
        QVERIFY(throwsDbError([&] { c->attach(f.mdan, QStringLiteral("mdan")); }, 1, QStringLiteral("inside a transaction")));
    }

    // A write refused on a damaged file leaves no transaction open behind it: the file is not held
    // locked, and the next write is refused again rather than slipping in as a nested one.
    void damagedFileRefusalLeavesNoTransactionOpen()
    {
        YearFixture f;
        // The recursive CTE counts i from 0 to 299, inserting 300 rows in one statement before the
        // last page is damaged.
        YearFixture::sql(f.datn, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
            "INSERT INTO KovData (VoucherNo, ProcessDate, Amount, DataType, SuppNo) "
            "SELECT '00001', 20260315, 100, 'R', '1' FROM n"));
        QVERIFY(damageLastPage(f.datn));
        auto c = Connection::open(f.datn);
        // A second attempt would start a nested guard instead of a new write if the first refusal
        // had left a transaction open, so both attempts must fail the same way.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY2(throwsDbError([&] { Transaction tx(*c); }, 11, QStringLiteral("is damaged")),
                     qPrintable(QStringLiteral("attempt %1").arg(attempt)));
            QVERIFY(!c->inTransaction());
        }
    }

    // A commit ends the transaction; a second commit on the same guard throws code 21 instead of
    // acting again.
    void commitTwiceIsRefused()
    {
        YearFixture f;
        auto c = Connection::open(f.datn);
        Transaction tx(*c);
        tx.commit();
        QVERIFY(!c->inTransaction());
        QVERIFY(throwsDbError([&] { tx.commit(); }, 21, QStringLiteral("already ended")));
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_db_transaction.moc"
