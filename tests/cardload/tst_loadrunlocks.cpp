// The load run against other programs holding its files and against damaged files: a writer is
// found before any work, a reader is waited for at the commit, a damaged file is refused before
// anything is written; whatever is refused leaves both files byte for byte as they were.
#include "CardTestText.h"
#include "LoadRunFixture.h"
#include "cardload/KovDataWriter.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "tests/core/DbHolder.h"
#include "tests/core/DamagedFile.h"
#include <QtTest>

using namespace talvern;
using cardtest::card;
using cardtest::cardText;

namespace {

const QByteArray ReceiptCard = cardText({{1, "R0012"}, {6, "01"}, {8, "00000"}, {13, "9"}, {14, "15062026"},
                                         {22, "011234567"}, {31, "00000012345"}, {43, "JOHN DOE PAYER"},
                                         {59, "SCHOOL FEES 2026"}, {80, "07"}, {82, "a"}, {83, "3"}});

// Restores the usual commit patience and forgets the observer when a test ends.
struct LockWaitScope {
    ~LockWaitScope()
    {
        db::LockWait::setObserver({});
        db::LockWait::setCommitPatience(db::LockWait::DefaultCommitPatience);
    }
};

// Both files' bytes when made; same() fails the test when either has changed since.
struct BothFiles {
    explicit BothFiles(const LoadRunFixture& f)
        : f_(f), datn_(YearFixture::bytes(f.year.datn)), mdan_(YearFixture::bytes(f.year.mdan))
    {
    }
    bool same() const
    {
        return YearFixture::bytes(f_.year.datn) == datn_ && YearFixture::bytes(f_.year.mdan) == mdan_;
    }

private:
    const LoadRunFixture& f_;
    QByteArray datn_, mdan_;
};

QString fileOf(const LoadRunFixture& f, const QString& which)
{
    return which == u"DATN" ? f.year.datn : f.year.mdan;
}

// Earlier loads of the month in both files, written in one statement per file.
void seedBoth(const LoadRunFixture& f, int rows)
{
    for (const QString& path : {f.year.datn, f.year.mdan})
        YearFixture::sql(path,
                         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                         "INSERT INTO KovData (VoucherNo, SuppNo, ProcessDate, DataType, DateProcessed, ChartCd, Amount) "
                         "SELECT printf('R%04d', i), '1', 20260610, 'R', 0, '011234567', 10000 FROM n",
                         {talvern::db::number(rows)});
}

} // namespace

class TestLoadRunLocks : public QObject {
    Q_OBJECT
private slots:
    void readerAtCommitIsWaitedFor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("a reader of the DATN file") << "DATN";
        QTest::newRow("a reader of the MDAN file") << "MDAN";
    }
    void readerAtCommitIsWaitedFor()
    {
        QFETCH(QString, file);
        LockWaitScope scope;
        LoadRunFixture f;
        seedBoth(f, 1);
        DbHolder reader(fileOf(f, file), "read");
        QVERIFY(reader.holding());

        KovDataWriter& writer = f.writer;
        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(false, {0})));
        for (int i = 0; i < 20; ++i)
            writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
        // The reader finishes while the commit waits for it.
        int waits = 0;
        db::LockWait::setObserver([&](int) {
            if (++waits == 3)
                reader.release();
        });
        writer.finishLoadRun();

        QVERIFY(reader.released());
        QVERIFY(waits >= 3);
        QVERIFY(!writer.inLoadRun());
        QCOMPARE(LoadRunFixture::count(f.year.datn), 21);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), 21);
    }

    void writerHoldingAFileIsNamedBeforeAnyWork_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("another program writing the DATN file") << "DATN";
        QTest::newRow("another program writing the MDAN file") << "MDAN";
    }
    void writerHoldingAFileIsNamedBeforeAnyWork()
    {
        QFETCH(QString, file);
        LoadRunFixture f;
        seedBoth(f, 3);
        const BothFiles before(f);
        {
            DbHolder other(fileOf(f, file), "write");
            QVERIFY(other.holding());
            QVERIFY(throwsDbError([&] { f.writer.InitLoadRun(LoadRunFixture::choices(true, {0, 1, 2, 3, 4})); }, 5,
                                  QStringLiteral("The database file %1 is in use by another program. Nothing was "
                                                 "changed; try again when that program has finished with it.")
                                      .arg(QDir::toNativeSeparators(fileOf(f, file)))));
            QVERIFY(!f.writer.inLoadRun());
        }
        QVERIFY(before.same());
        // Once the other program is done, the same run goes through.
        QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(true, {0})));
        f.writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
        f.writer.finishLoadRun();
        QCOMPARE(LoadRunFixture::voucherNos(f.year.mdan), QStringList{"R0012"});
    }

    // A reader that never finishes: after the patience the commit gives up, names the files, and
    // both files stay as they were.
    void readerThatNeverFinishesLeavesBothFilesAsTheyWere()
    {
        LockWaitScope scope;
        db::LockWait::setCommitPatience(std::chrono::milliseconds(300));
        LoadRunFixture f;
        seedBoth(f, 1);
        const BothFiles before(f);
        {
            DbHolder reader(f.year.mdan, "read");
            QVERIFY(reader.holding());
            QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(true, {0})));
            for (int i = 0; i < 20; ++i)
                f.writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
            QVERIFY(throwsDbError([&] { f.writer.finishLoadRun(); }, 5, QDir::toNativeSeparators(f.year.mdan)));
            QVERIFY(!f.writer.inLoadRun());
        }
        QVERIFY(before.same());
    }

    void damagedFileIsRefusedBeforeAnyWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("damaged DATN file") << "DATN";
        QTest::newRow("damaged MDAN file") << "MDAN";
    }
    void damagedFileIsRefusedBeforeAnyWrite()
    {
        QFETCH(QString, file);
        LoadRunFixture f;
        seedBoth(f, 300);
        const QString damaged = fileOf(f, file);
        QVERIFY(damageLastPage(damaged));
        const BothFiles before(f);

        QString message;
        try {
            f.writer.InitLoadRun(LoadRunFixture::choices(true, {0, 1, 2, 3, 4}));
        } catch (const db::DbError& e) {
            message = e.message();
            QCOMPARE(e.number(), 11);
        }
        QVERIFY2(message.startsWith(QStringLiteral("The database file %1 is damaged (").arg(QDir::toNativeSeparators(damaged))),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("). Nothing was changed; restore the file from a backup.")),
                 qPrintable(message));
        QVERIFY(!f.writer.inLoadRun());
        QVERIFY(before.same());
    }

    // The check runs before the first write of the program run, not before every run.
    void soundFilesAreCheckedOncePerProgramRun()
    {
        LoadRunFixture f;
        seedBoth(f, 300);
        QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(true, {0})));
        f.writer.finishLoadRun();
        // Damage found later in the same program run is left to the engine to meet when it reads there.
        QVERIFY(damageLastPage(f.year.mdan));
        QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(false, {0})));
        f.writer.abandonLoadRun();
    }

    // A second InitLoadRun on a run not yet finished, then abandoned: nothing of either stays.
    void secondInitThenAbandonLeavesBothFilesAsTheyWere()
    {
        LoadRunFixture f;
        seedBoth(f, 5);
        const BothFiles before(f);
        QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(true, {0})));
        f.writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
        QVERIFY(f.writer.InitLoadRun(LoadRunFixture::choices(true, {0, 1, 2, 3, 4})));
        f.writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0002Z1", "AB");
        f.writer.abandonLoadRun();
        QVERIFY(!f.writer.inLoadRun());
        QVERIFY(before.same());
    }
};

QTEST_MAIN(TestLoadRunLocks)
#include "tst_loadrunlocks.moc"
