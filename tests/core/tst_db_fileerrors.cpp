// A failure that is about a database file names the file: the person told can find it.
#include "DbHolder.h"
#include "DbTestFixture.h"
#include "core/db/Transaction.h"
#include <QDir>
#include <QTest>

using namespace talvern::db;

// Checks that a database failure's message ends with the file's canonical path in native
// separators, in parentheses, so the person told can find the file. Each case provokes the failure
// by inserting a 300000-character text into KovData. The data rows choose between a file capped at
// its present size and a file whose write lock a second holder keeps. A further test expects both
// paths when the insert goes to an attached second file.
class TestDbFileErrors : public QObject {
    Q_OBJECT

private slots:
    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("disk full") << "full" << 13 << "database or disk is full (%1)";
        QTest::newRow("another program writing") << "locked" << 5 << "database is locked (%1)";
    }
    void failuresNameTheFile()
    {
        QFETCH(QString, failure);
        QFETCH(int, number);
        QFETCH(QString, message);
        YearFixture f;
        auto c = Connection::open(f.datn);
        std::unique_ptr<DbHolder> other;
        if (failure == u"full") {
            // The file may grow no further than it is.
            c->execute(QStringLiteral("PRAGMA max_page_count = 1"));
        } else {
            other = std::make_unique<DbHolder>(f.datn, "write");
            // Without the lock really held, the insert would succeed and the check would fail on a
            // missing error instead of on the message.
            QVERIFY(other->holding());
        }
        QVERIFY(throwsDbError(
            [&] {
                // The text is far more than one page can hold, so under the page cap the row
                // cannot fit.
                c->execute(QStringLiteral("INSERT INTO KovData (VoucherNo, OtherFields) VALUES ('00001', ?)"),
                           {Value(QString(300000, u'x'))});
            },
            number, message.arg(QDir::toNativeSeparators(QFileInfo(f.datn).canonicalFilePath()))));
    }

    // Both files of a run are named when the failure may be about either.
    void failureOfTwoFilesNamesBoth()
    {
        YearFixture f;
        auto c = Connection::open(f.datn);
        c->attach(f.mdan, QStringLiteral("merged"));
        // Only the attached schema is capped, so the merged file is the one that fills, yet the
        // message still lists the data file first.
        c->execute(QStringLiteral("PRAGMA merged.max_page_count = 1"));
        QVERIFY(throwsDbError(
            [&] {
                c->execute(QStringLiteral("INSERT INTO merged.KovData (VoucherNo, OtherFields) VALUES ('00001', ?)"),
                           {Value(QString(300000, u'x'))});
            },
            13,
            QStringLiteral("database or disk is full (%1, %2)")
                .arg(QDir::toNativeSeparators(QFileInfo(f.datn).canonicalFilePath()),
                     QDir::toNativeSeparators(QFileInfo(f.mdan).canonicalFilePath()))));
        c->detach(QStringLiteral("merged"));
    }
};

QTEST_GUILESS_MAIN(TestDbFileErrors)
#include "tst_db_fileerrors.moc"
