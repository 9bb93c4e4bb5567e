// Backup (copy, check, rename) and packing in place of a 1 GB DATN file, and the backup's copy
// step against a plain copy and flush of the same file in the same run.
#include "core/db/Connection.h"
#include "core/db/DatabaseCopy.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/PendingFile.h"
#include "core/db/Transaction.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern::db;

namespace {

constexpr qint64 TargetBytes = 1'000'000'000;

// A year's vouchers, many times over, until the file holds TargetBytes.
void fill(const QString& path)
{
    const auto c = Connection::open(path);
    while (QFileInfo(path).size() < TargetBytes) {
        Transaction t(*c);
        c->execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000) "
            "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, "
            "DRCR, OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, "
            "InvCode, SuppNo) SELECT printf('%06d', i), printf('%02d', i % 40), printf('%05d', i * 7 % 100000), "
            "i % 9, 20260101 + (i % 12) * 100 + i % 28, printf('%02d%03d%04d', i % 90 + 10, i % 1000, i % 9973), "
            "printf('%02d', i % 99), 1000 + 37 * i, CASE i % 2 WHEN 1 THEN '1' ELSE ' ' END, "
            "printf('PARTICULARS %010d OF THE CARD', i), printf('R%04dAB', i % 10000), printf('%02d', i % 60), "
            "i % 10, i % 4, '001', 20260615, 'AB', 'R', '', '1' FROM n"));
        t.commit();
    }
}

// Elapsed time of the timer, converted from nanoseconds to seconds.
double seconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString datn = DatabaseFiles::dataDbPath(dir.path(), 2026);
    DatabaseFiles::createDatabaseFile(datn, DatabaseKind::Transactions);
    fill(datn);
    // The actual size, not TargetBytes, is what the per-gigabyte figures are divided by.
    const double gigabytes = double(QFileInfo(datn).size()) / 1e9;
    std::fprintf(stderr, "DATN file of %.2f GB\n", gigabytes);

    // A plain copy and flush of the same file, as the yardstick of the copy step.
    const QString plain = QDir(dir.path()).filePath(QStringLiteral("plain.copy"));
    QElapsedTimer timer;
    timer.start();
    // QFile::copy refuses to overwrite an existing file; a failed copy ends the benchmark with
    // status 1.
    if (!QFile::copy(datn, plain))
        return 1;
    // Flushing puts the plain copy's disk writes inside the timing, so it is measured on the same
    // terms as the backup's copy step.
    flushFile(plain);
    const double plainCopy = seconds(timer);
    QFile::remove(plain);

    const QString backup = QDir(dir.path()).filePath(QStringLiteral("June.Bck"));
    double copyStep = 0, checked = 0;
    CopySteps steps;
    // Records the moment the copy reports completion (done equal to total); this is the copy
    // step's time since the timer was started below.
    steps.progress = [&](qint64 done, qint64 total) {
        if (done == total)
            copyStep = seconds(timer);
    };
    // Marks the point where the copy has been checked, before the rename replaces the target.
    steps.beforeReplace = [&] { checked = seconds(timer); };
    timer.start();
    backupDatabase(datn, backup, steps);
    const double backupAll = seconds(timer);
    QFile::remove(backup);

    std::fprintf(stderr, "plain copy %.2f s; backup: copy step %.2f s, checked and on disk %.2f s, in place %.2f s\n",
                 plainCopy, copyStep, checked, backupAll);

    CopySteps packSteps;
    packSteps.beforeReplace = [&] { checked = seconds(timer); };
    timer.start();
    // Packs the file into itself, with the same path as source and destination. The checked value
    // from the backup is overwritten here by the pack's own value.
    packDatabase(datn, datn, {}, packSteps);
    const double pack = seconds(timer);
    std::fprintf(stderr, "pack: checked and on disk %.2f s, in place %.2f s\n", checked, pack);

    // Dividing by the measured gigabytes turns each total into seconds per gigabyte.
    std::printf("bench: backup_1gb %.2f s\n", backupAll / gigabytes);
    // A ratio above 1 means the backup's copy step is slower than a plain copy and flush of the
    // same file.
    std::printf("bench: backup_copy_vs_file_copy %.2f ratio\n", copyStep / plainCopy);
    std::printf("bench: pack_1gb %.2f s\n", pack / gigabytes);
    return 0;
}
