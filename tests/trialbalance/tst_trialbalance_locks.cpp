// A trial-balance pass against another program holding its file, a damaged file and totals out of
// range: each is named before anything is written or leaves the file as it was; a reader is waited for.
#include "TrialBalanceFixture.h"
#include "core/db/LockWait.h"
#include "platform/Cursor.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/core/DamagedFile.h"
#include "tests/core/DbHolder.h"
#include "trialbalance/ComputeTriabalance.h"
#include <QDir>
#include <QTest>

using namespace talvern;
using V = TrialBalanceFixture::Voucher;

namespace {

// The Yes/No question each pass asks before it does any work; its text is compared in full.
Message proceed(const QString& text)
{
    return Message{text, QStringLiteral("Proceed Confirmation"), MessageButtons::YesNo, MessageIcon::Question};
}
// The fixture logs in to May 2014 run 1 and these tests seed no control rows, so every pass starts
// with this question.
const QString startOfMay = QStringLiteral("Start of Processing: Date = 2014-05; Run No = 1, Proceed Processing?");
Message failure(const QString& text) { return Message{text, {}, MessageButtons::Ok, MessageIcon::Critical}; }

// which 0 is the DATN pass and any other value the MDAN pass; fileOf maps it the same way.
TrialBalanceOutcome pass(TrialBalanceFixture& f, int which, ScriptedDialogs& dialogs, PlainCursor& cursor)
{
    return ComputeTriabalance(f.state, dialogs, cursor, which == 0 ? TransactionFile::Data : TransactionFile::Merged);
}

QString fileOf(const TrialBalanceFixture& f, int which) { return which == 0 ? f.datn : f.mdan; }

// Clears the lock-wait observer when the test ends, even when a failed check returns early, so the
// lambda holding the test's locals never runs after they are gone.
struct LockWaitScope {
    ~LockWaitScope() { db::LockWait::setObserver({}); }
};

} // namespace

class TestTrialBalanceLocks : public QObject {
    Q_OBJECT

private slots:
    void passes_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("DATN pass") << 0;
        QTest::newRow("MDAN pass") << 1;
    }

    void readerAtCommitIsWaitedFor_data() { passes_data(); }
    void readerAtCommitIsWaitedFor()
    {
        QFETCH(int, which);
        LockWaitScope scope;
        TrialBalanceFixture f;
        f.addVoucher(fileOf(f, which), V{"P", "02", "1", 20140502, "220300002", "1000", " "});
        DbHolder reader(fileOf(f, which), "read");
        QVERIFY(reader.holding());
        int waits = 0;
        // The observer is called each time the pass waits. Releasing the reader on the second call
        // shows that the pass kept waiting and then committed.
        db::LockWait::setObserver([&](int) {
            if (++waits == 2)
                reader.release();
        });
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed(startOfMay), MessageAnswer::Yes);
        QCOMPARE(pass(f, which, dialogs, cursor), TrialBalanceOutcome::Completed);
        QVERIFY(reader.released());
        QCOMPARE(f.controlKeys(fileOf(f, which)), QStringList{"2014051"});
    }

    void writerHoldingTheFileIsNamed_data() { passes_data(); }
    void writerHoldingTheFileIsNamed()
    {
        QFETCH(int, which);
        TrialBalanceFixture f;
        const QString path = fileOf(f, which);
        f.addVoucher(path, V{"P", "02", "1", 20140502, "220300002", "1000", " "});
        // The whole file is read before the pass, so any change to it shows in the comparison
        // afterwards.
        const QByteArray before = f.bytes(path);
        {
            // The writer lives only in this block, so its hold is dropped before the bytes are
            // compared.
            DbHolder other(path, "write");
            QVERIFY(other.holding());
            ScriptedDialogs dialogs;
            PlainCursor cursor;
            dialogs.expectMessage(proceed(startOfMay), MessageAnswer::Yes);
            // The path is shown with native separators, and the message ends with error number 5.
            dialogs.expectMessage(failure(QStringLiteral("The database file %1 is in use by another program. Nothing "
                                                         "was changed; try again when that program has finished with "
                                                         "it., Error No = 5")
                                              .arg(QDir::toNativeSeparators(path))),
                                  MessageAnswer::Ok);
            QCOMPARE(pass(f, which, dialogs, cursor), TrialBalanceOutcome::Failed);
        }
        QCOMPARE(f.bytes(path), before);
    }

    void damagedFileIsRefused_data() { passes_data(); }
    void damagedFileIsRefused()
    {
        QFETCH(int, which);
        TrialBalanceFixture f;
        const QString path = fileOf(f, which);
        // The recursive count runs i from 0 to 299, so 300 May vouchers of 10000000 units
        // (1000.00) are added before the last page is damaged.
        f.sql(path, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                    "INSERT INTO KovData (VoucherNo, BankCode, RecType, ProcessDate, ChartCd, Amount, DRCR, DataType, SuppNo) "
                    "SELECT '00001', '02', '1', 20140502, '220300002', 10000000, ' ', 'P', '1' FROM n");
        QVERIFY(damageLastPage(path));
        // Both files are read, since a failed pass on one file must leave the other as it was as
        // well.
        const QByteArray datnBefore = f.bytes(f.datn), mdanBefore = f.bytes(f.mdan);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed(startOfMay), MessageAnswer::Yes);
        // Only the start and the end of the message are fixed; the part in brackets varies and is
        // checked by neither.
        dialogs.expectMessageStartingWith(
            QStringLiteral("The database file %1 is damaged (").arg(QDir::toNativeSeparators(path)), MessageAnswer::Ok);
        QCOMPARE(pass(f, which, dialogs, cursor), TrialBalanceOutcome::Failed);
        QVERIFY(dialogs.shown().last().text.endsWith(
            QStringLiteral("). Nothing was changed; restore the file from a backup., Error No = 11")));
        QCOMPARE(f.bytes(f.datn), datnBefore);
        QCOMPARE(f.bytes(f.mdan), mdanBefore);
    }

    // Two payments to one account whose sum leaves the range of money amounts.
    void totalOutOfRangeStoresNothing()
    {
        TrialBalanceFixture f;
        // Each amount fits on its own, but 900000000000000 + 900000000000000 is 1.8e15, beyond the
        // largest amount of 922337203685477.5807.
        f.addVouchers(f.datn, {V{"P", "02", "1", 20140502, "220300002", "900000000000000", " "},
                               V{"P", "02", "1", 20140503, "220300002", "900000000000000", " "}});
        const QByteArray before = f.bytes(f.datn);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        dialogs.expectMessage(proceed(startOfMay), MessageAnswer::Yes);
        dialogs.expectMessage(failure(QStringLiteral("An amount is out of range: a total went past plus or minus "
                                                     "922,337,203,685,477.58. Nothing was stored.")),
                              MessageAnswer::Ok);
        QCOMPARE(pass(f, 0, dialogs, cursor), TrialBalanceOutcome::Failed);
        QCOMPARE(f.bytes(f.datn), before);
        // The busy cursor is given back on this failure path as well.
        QVERIFY(!cursor.isBusy());
    }
};

QTEST_GUILESS_MAIN(TestTrialBalanceLocks)
#include "tst_trialbalance_locks.moc"
