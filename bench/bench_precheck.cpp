// The engine's quick check that runs before the first write into a file in a program run, on a
// DATN file of 1 GB (KovData rows of a busy year with the file's indexes).
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/SessionCheck.h"
#include "core/db/Transaction.h"
#include "core/db/Value.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = db::DatabaseFiles::dataDbPath(dir.path(), 2026);
    db::DatabaseFiles::createDatabaseFile(path, db::DatabaseKind::Transactions);
    // The target is 1 GiB (1,073,741,824 bytes); the file grows until its size reaches this.
    constexpr qint64 Target = qint64(1) << 30;
    std::int64_t rows = 0;
    {
        auto c = db::Connection::open(path);
        // Each pass inserts 500,000 rows in its own transaction and then rereads the file size, so
        // the file stops at the first commit that reaches the target, up to one pass past it.
        while (QFileInfo(path).size() < Target) {
            db::Transaction t(*c);
            // ?1 is the count of rows inserted so far, so numbering carries on across passes: the
            // second pass covers i = 500000 to 999999.
            c->execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + 499999) "
                "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, "
                "DRCR, OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, "
                "DataType, InvCode, SuppNo) "
                "SELECT printf('%05d', i % 100000), printf('%02d', i % 7), printf('%05d', i % 99991), '1', "
                "20260101 + (i % 12) * 100 + i % 28, printf('%09d', (i * 7919) % 20000 * 37 + 100000000), '00', "
                "(i * 104729) % 100000000, CASE WHEN i % 2 = 0 THEN '1' ELSE ' ' END, "
                "printf('%-46s', 'PAYEE ' || i), printf('R%04dAB', i % 10000), printf('%02d', i % 50), '1', 'A', "
                "'005', 0, 'AB', CASE i % 3 WHEN 0 THEN 'R' WHEN 1 THEN 'P' ELSE 'J' END, NULL, '1' FROM n"),
                {db::number(rows)});
            t.commit();
            rows += 500000;
        }
    }
    const double megabytes = double(QFileInfo(path).size()) / (1024 * 1024);
    // A fresh connection, as a new program run has.
    auto c = db::Connection::open(path);
    QElapsedTimer timer;
    timer.start();
    // Only an empty finding counts as a pass; any other text is printed and fails the run.
    const QString finding = db::SessionCheck::quickCheck(*c, QStringLiteral("main"));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!finding.isEmpty()) {
        std::fprintf(stderr, "the check found: %s\n", qPrintable(finding));
        return 1;
    }
    // The measured time is scaled to exactly 1 GB: 2.2 s on a 1,100 MB file prints 2.05 s.
    std::printf("bench: precheck_1gb_s %.2f s\n", seconds * 1024.0 / megabytes);
    std::printf("bench: precheck_file_mb %.0f MB\n", megabytes);
    std::printf("bench: precheck_file_rows %lld rows\n", static_cast<long long>(rows));
    return 0;
}
