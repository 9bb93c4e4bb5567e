/*
 * Checks the database file routines: telling kinds of file apart, and backing up, restoring and
 * packing a database. Copies go through a new file built beside the destination under a .building-
 * name, which is checked and flushed before it is moved into place. Each test works on a fresh
 * YearFixture folder and most end by making sure no building or journal file is left. The helpers
 * write raw files, add supplier rows, grow a file with filler, damage a page on disk, and release
 * held connections before a file's bytes are read or changed directly. A child process is killed
 * at set points to show that an interrupted copy leaves both files as they were.
 */
#include "DbTestFixture.h"
#include "../tools/MdbSamples.h"
#include "core/db/DatabaseCopy.h"
#include "core/db/PendingFile.h"
#include "core/db/Transaction.h"
#include <QDir>
#include <QProcess>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <chrono>
#include <thread>
#include <unistd.h>

using namespace talvern::db;
using State = DatabaseFileInfo::State;

Q_DECLARE_METATYPE(talvern::db::DatabaseFileInfo::State)
Q_DECLARE_METATYPE(talvern::db::DatabaseKind)

namespace {

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // True only when the file opened and every byte was written; empty content gives a zero-length
    // file.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

int supplierCount(const QString& path)
{
    return YearFixture::column(path, QStringLiteral("SELECT count(*) FROM Suppliers")).value(0).toInt();
}

void addSuppliers(const QString& path, int from, int count)
{
    // Codes are S plus the number zero-padded to four digits, so starting from 3 gives S0003
    // onward and ranges that do not overlap never collide.
    for (int i = from; i < from + count; ++i)
        YearFixture::sql(path, QStringLiteral("INSERT INTO Suppliers (SupplierCode_S) VALUES (?)"),
                         {Value(QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')))});
}

// Megabytes of rows in a table of their own, so a copy takes several steps.
void fill(const QString& path, int megabytes)
{
    YearFixture::sql(path, QStringLiteral("CREATE TABLE Filler (b BLOB)"));
    // The recursive query counts from 1 to megabytes × 1000 and inserts a 1000-byte random blob
    // for each, so 1 gives about a megabyte spread over many pages.
    YearFixture::sql(path, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                          "INSERT INTO Filler SELECT randomblob(1000) FROM n"),
                     {Value(qint64(megabytes) * 1000)});
}

// Overwrites one page in the middle of the file with other bytes.
void damagePage(const QString& path, qint64 page)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // For 4096-byte pages, page 100 starts at byte 409,600. Starting 20 bytes in, the 4000 bytes
    // written end at 413,620, inside that page.
    QVERIFY(f.seek(page * 4096 + 20));
    f.write(QByteArray(4000, '\x5a'));
}

QStringList leftovers(const QString& dir)
{
    // Matches the names a copy or an open transaction can leave beside the database.
    return QDir(dir).entryList({QStringLiteral("*.building-*"), QStringLiteral("*-journal")}, QDir::Files);
}

mode_t permissions(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Keeps the permission bits, including set-id and sticky, and drops the file type; a failed
    // stat leaves the zeroed struct and gives 0.
    return st.st_mode & 07777;
}

// Lets go of every shared connection on the file before its bytes are compared.
void letGo(const QString& path)
{
    // isOpen is checked first so that a file with no held connection is not opened just to be
    // released.
    if (Connection::isOpen(path))
        Connection::open(path).reset();
}

} // namespace

class TestDbCopy : public QObject {
    Q_OBJECT
private slots:
    void filesAreToldApart_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<State>("state");
        QTest::addColumn<DatabaseKind>("kind");
        QTest::newRow("main database") << "main" << State::Ours << DatabaseKind::Main;
        QTest::newRow("DATN database") << "datn" << State::Ours << DatabaseKind::Transactions;
        QTest::newRow("help file") << "help" << State::Ours << DatabaseKind::Help;
        QTest::newRow("nothing there") << "missing" << State::Missing << DatabaseKind::Main;
        QTest::newRow("text file") << "text" << State::NotDatabase << DatabaseKind::Main;
        QTest::newRow("empty file") << "empty" << State::NotDatabase << DatabaseKind::Main;
        QTest::newRow("Access file") << "access" << State::Access << DatabaseKind::Main;
        QTest::newRow("SQLite file of another program") << "foreign" << State::NotDatabase << DatabaseKind::Main;
        QTest::newRow("later layout version") << "version" << State::OtherVersion << DatabaseKind::Main;
        QTest::newRow("page overwritten") << "damaged" << State::Damaged << DatabaseKind::Main;
    }
    void filesAreToldApart()
    {
        QFETCH(QString, content);
        QFETCH(State, state);
        QFETCH(DatabaseKind, kind);
        YearFixture year;
        QString path = QDir(year.dir.path()).filePath(QStringLiteral("probe.db"));
        if (content == QLatin1String("main")) {
            path = year.mainDb;
        } else if (content == QLatin1String("datn")) {
            path = year.datn;
        } else if (content == QLatin1String("help")) {
            path = year.help;
        } else if (content == QLatin1String("text")) {
            QVERIFY(writeFile(path, "Kov2026 backup of June\n"));
        } else if (content == QLatin1String("empty")) {
            QVERIFY(writeFile(path, {}));
        } else if (content == QLatin1String("access")) {
            QVERIFY(QFile::copy(mdbSample("DateTestDatabase.mdb"), path));
        } else if (content == QLatin1String("foreign")) {
            // The help file's own table is swapped for another, giving a valid SQLite file whose
            // contents the program does not recognise.
            QVERIFY(QFile::copy(year.help, path));
            YearFixture::sql(path, QStringLiteral("DROP TABLE Help"));
            YearFixture::sql(path, QStringLiteral("CREATE TABLE Notes (t TEXT)"));
        } else if (content == QLatin1String("version")) {
            path = year.mainDb;
            // Only user_version changes, set to one past FormatVersion.
            YearFixture::sql(path, QStringLiteral("PRAGMA user_version = %1").arg(DatabaseFiles::FormatVersion + 1));
        } else if (content == QLatin1String("damaged")) {
            path = year.datn;
            // The filler makes the file long enough for page 100 to hold data, and the connection
            // is released before its bytes are overwritten.
            fill(path, 1);
            letGo(path);
            damagePage(path, 100);
        }
        letGo(path);
        const DatabaseFileInfo info = inspectDatabaseFile(path);
        QCOMPARE(info.state, state);
        // The kind is compared only for files recognised as ours.
        if (state == State::Ours)
            QCOMPARE(info.kind, kind);
        // A problem text is expected for a damaged file and for no other state.
        QCOMPARE(info.problem.isEmpty(), state != State::Damaged);
    }

    // Another connection's write that is not committed stays out of the copy.
    void backupHoldsTheLastCommittedRows()
    {
        YearFixture year;
        addSuppliers(year.mainDb, 0, 3);
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        {
            const auto writer = Connection::open(year.mainDb);
            Transaction pending(*writer);
            // These rows go through the same path as the open writer, so they join its uncommitted
            // transaction and the count shows 8.
            addSuppliers(year.mainDb, 3, 5);
            QCOMPARE(supplierCount(year.mainDb), 8);
            backupDatabase(year.mainDb, backup);
        }
        // Leaving the scope ended the transaction without a commit, so the five rows are gone.
        QCOMPARE(supplierCount(year.mainDb), 3);
        QCOMPARE(supplierCount(backup), 3);
        QCOMPARE(inspectDatabaseFile(backup).state, State::Ours);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    void backupReplacesAnExistingFileWithItsPermissions()
    {
        YearFixture year;
        addSuppliers(year.mainDb, 0, 4);
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        QVERIFY(writeFile(backup, "an older backup, not a database"));
        QVERIFY(::chmod(QFile::encodeName(backup).constData(), 0640) == 0);
        int calls = 0;
        qint64 last = 0, size = 0;
        // Only the first of the three step fields is set: a progress callback given the bytes done
        // and the total.
        backupDatabase(year.mainDb, backup, {[&](qint64 done, qint64 total) {
                                                 ++calls;
                                                 last = done;
                                                 size = total;
                                             },
                                             {},
                                             {}});
        QCOMPARE(supplierCount(backup), 4);
        // The new file takes the 0640 mode of the file it replaced.
        QCOMPARE(permissions(backup), mode_t(0640));
        QVERIFY(calls >= 1);
        // The last report covers the whole file: done equals total, and the total is the source's
        // size on disk.
        QCOMPARE(last, size);
        QCOMPARE(size, QFileInfo(year.mainDb).size());
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    void replacedFileIsKeptWhole()
    {
        YearFixture year;
        addSuppliers(year.mainDb, 0, 2);
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        backupDatabase(year.mainDb, backup);
        addSuppliers(year.mainDb, 2, 7);
        letGo(year.mainDb);
        const QByteArray before = YearFixture::bytes(year.mainDb);
        const QString kept = year.mainDb + QStringLiteral(".before-restore-20260615-090000");

        CopySteps steps;
        steps.keepReplacedAs = kept;
        // keepReplacedAs moves the current destination to the given name instead of discarding it.
        backupDatabase(backup, year.mainDb, steps);
        QCOMPARE(YearFixture::bytes(kept), before);
        QCOMPARE(supplierCount(year.mainDb), 2);
        QCOMPARE(supplierCount(kept), 9);

        // A second restore under the same kept name would lose the first: it is refused, nothing replaced.
        letGo(year.mainDb);
        letGo(kept);
        const QByteArray restored = YearFixture::bytes(year.mainDb);
        // The kept name already exists, so the restore is expected to throw EEXIST with the kept
        // path in native form, and both files stay as they were.
        QVERIFY(throwsDbError([&] { backupDatabase(backup, year.mainDb, steps); }, EEXIST,
                              QDir::toNativeSeparators(kept)));
        QCOMPARE(YearFixture::bytes(year.mainDb), restored);
        QCOMPARE(YearFixture::bytes(kept), before);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    // A damaged source is copied page for page; the copy fails its check and goes, and the
    // destination stays as it was.
    void copyFailingItsCheckLeavesTheDestination()
    {
        YearFixture year;
        fill(year.datn, 1);
        letGo(year.datn);
        damagePage(year.datn, 100);
        const QByteArray before = YearFixture::bytes(year.mdan);
        try {
            // The damaged datn file is the source, and mdan is the destination that must survive.
            backupDatabase(year.datn, year.mdan);
            QFAIL("the damaged copy was put in place");
        } catch (const CopyCheckFailed& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("the new copy for %1 fails the check: ")
                                                .arg(QDir::toNativeSeparators(year.mdan))),
                     qPrintable(e.message()));
        }
        QCOMPARE(YearFixture::bytes(year.mdan), before);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    void sourceThatIsNoDatabaseIsRefused()
    {
        YearFixture year;
        const QString text = QDir(year.dir.path()).filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(text, "not a database"));
        const QByteArray before = YearFixture::bytes(year.mainDb);
        // Each refusal carries the engine's code and message; the last call names a source that
        // does not exist.
        QVERIFY(throwsDbError([&] { backupDatabase(text, year.mainDb); }, 26, QStringLiteral("file is not a database")));
        QVERIFY(throwsDbError([&] { packDatabase(text, year.mainDb, {}); }, 26, QStringLiteral("file is not a database")));
        QVERIFY(throwsDbError([&] { backupDatabase(text + QStringLiteral(".gone"), year.mainDb); }, 14,
                              QStringLiteral("unable to open database file")));
        QCOMPARE(YearFixture::bytes(year.mainDb), before);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    // A write in progress on the destination keeps it from being replaced under the writer.
    void destinationBeingWrittenIsNotReplaced()
    {
        YearFixture year;
        const auto writer = Connection::open(year.mdan);
        Transaction pending(*writer);
        YearFixture::sql(year.mdan, QStringLiteral("CREATE TABLE Pending (a)"));
        // The copy fails with a locked error instead of replacing the file under the writer.
        QVERIFY(throwsDbError([&] { backupDatabase(year.datn, year.mdan); }, 5, QStringLiteral("locked")));
        QCOMPARE(QDir(year.dir.path()).entryList({QStringLiteral("*.building-*")}, QDir::Files), QStringList());
        // The pending table is still there and empty, so the writer's open transaction was not
        // disturbed.
        QCOMPARE(YearFixture::column(year.mdan, QStringLiteral("SELECT count(*) FROM Pending")), QStringList{"0"});
    }

    void packInPlaceAndToAnotherFile_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("in place, under a reserved name") << true;
        QTest::newRow("to another file") << false;
    }
    void packInPlaceAndToAnotherFile()
    {
        QFETCH(bool, inPlace);
        YearFixture year;
        fill(year.mainDb, 2);
        addSuppliers(year.mainDb, 0, 6);
        // Deleting the filler leaves about two megabytes of free pages. Packing must drop them,
        // bringing the file under a quarter of its former size.
        YearFixture::sql(year.mainDb, QStringLiteral("DELETE FROM Filler"));
        letGo(year.mainDb);
        const qint64 sizeBefore = QFileInfo(year.mainDb).size();
        const QString reserved = QDir(year.dir.path()).filePath(QStringLiteral("PackPack.1"));
        const QString output = inPlace ? year.mainDb : QDir(year.dir.path()).filePath(QStringLiteral("Packed.db"));
        // For an in-place pack the reserved name exists beforehand, and the test expects it gone
        // afterwards.
        if (inPlace)
            QVERIFY(writeFile(reserved, {}));
        // The test expects this mode to carry over to the file rewritten in place.
        QVERIFY(::chmod(QFile::encodeName(year.mainDb).constData(), 0600) == 0);

        packDatabase(year.mainDb, output, inPlace ? reserved : QString());
        QCOMPARE(supplierCount(output), 6);
        QCOMPARE(YearFixture::column(output, QStringLiteral("SELECT count(*) FROM Filler")), QStringList{"0"});
        QVERIFY(QFileInfo(output).size() < sizeBefore / 4);
        QCOMPARE(inspectDatabaseFile(output).state, State::Ours);
        QVERIFY(!QFile::exists(reserved));
        if (inPlace)
            QCOMPARE(permissions(output), mode_t(0600));
        else
            QCOMPARE(QFileInfo(year.mainDb).size(), sizeBefore);
        letGo(output);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    void heldFilesAreKnown()
    {
        YearFixture year;
        QVERIFY(!Connection::isOpen(year.mainDb));
        {
            const auto main = Connection::open(year.mainDb);
            QVERIFY(Connection::isOpen(year.mainDb));
            // The path has a ./ in the middle and still counts as the open file.
            QVERIFY(Connection::isOpen(QDir(year.dir.path()).filePath(QStringLiteral("./Kov2026.db"))));
            QVERIFY(!Connection::isOpen(year.datn));
            // A database attached to a held connection counts as open too.
            main->attach(year.datn, QStringLiteral("datn"));
            QVERIFY(Connection::isOpen(year.datn));
        }
        // Both files count as closed once the handle goes out of scope.
        QVERIFY(!Connection::isOpen(year.mainDb));
        QVERIFY(!Connection::isOpen(year.datn));
    }

    // A copy killed half way through writing the new file, or once it is checked and about to
    // take the destination's place, leaves the destination and the source as they were.
    void killedCopyLeavesBothFiles_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("inPlace");
        // Backup, restore and pack are each killed at both points while copying datn onto mdan;
        // the two rows after the loop pack datn onto itself.
        for (const char* job : {"backup", "restore", "pack"}) {
            for (const char* point : {"half", "checked"}) {
                QTest::addRow("%s killed at %s", job, point) << job << point << false;
            }
        }
        QTest::newRow("pack in place killed at half") << "pack" << "half" << true;
        QTest::newRow("pack in place killed at checked") << "pack" << "checked" << true;
    }
    void killedCopyLeavesBothFiles()
    {
        QFETCH(QString, job);
        QFETCH(QString, point);
        QFETCH(bool, inPlace);
        YearFixture year;
        // 24 megabytes of filler makes the copy run long enough to be killed half way.
        fill(year.datn, 24);
        letGo(year.datn);
        letGo(year.mdan);
        const QString destination = inPlace ? year.datn : year.mdan;
        const QByteArray sourceBefore = YearFixture::bytes(year.datn);
        const QByteArray destinationBefore = YearFixture::bytes(destination);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child runs the job on these files and prints the point's name and a newline when it
        // gets there. The loop waits for that line, up to a minute for each read, before killing
        // the child.
        child.start(QStringLiteral(DBCOPY_CHILD), {job, point, year.datn, destination});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains('\n') && child.state() == QProcess::Running && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QCOMPARE(said, point.toLatin1() + '\n');
        child.kill();
        QVERIFY(child.waitForFinished());
        // The kill must be seen as a crash exit, so the child had no chance to finish or clean up.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QCOMPARE(YearFixture::bytes(year.datn), sourceBefore);
        QCOMPARE(YearFixture::bytes(destination), destinationBefore);
        // Only the new file may be left, under its passing name.
        const QStringList left = QDir(year.dir.path()).entryList(QDir::Files);
        for (const QString& name : left)
            QVERIFY2(name.contains(QLatin1String(".building-")) || name.endsWith(QLatin1String(".db"))
                         || name.endsWith(QLatin1String(".hlp")),
                     qPrintable(name));
        // The destination still opens as one of ours, not as a half-written file.
        QCOMPARE(inspectDatabaseFile(destination, false).state, State::Ours);

        // The next start of a copy on the folder removes what the killed one left.
        QVERIFY(!PendingFile::removeStraysBeside(destination).isEmpty());
        QCOMPARE(leftovers(year.dir.path()), QStringList());
        QCOMPARE(YearFixture::bytes(destination), destinationBefore);
    }

    // A destination that does not open as a database is replaced like any other file.
    void damagedDestinationIsReplaced()
    {
        YearFixture year;
        addSuppliers(year.mainDb, 0, 3);
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        QVERIFY(QFile::copy(year.mainDb, backup));
        letGo(year.mainDb);
        {
            // An impossible page size in the header: the engine calls it no database.
            QFile f(backup);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(16));
            QVERIFY(f.write(QByteArray("\x00\x03", 2)) == 2);
        }
        // The destination's header no longer opens as a database, yet the backup replaces it and
        // the result holds the three suppliers.
        backupDatabase(year.mainDb, backup);
        QCOMPARE(supplierCount(backup), 3);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    // The new file is on disk before it takes the destination's name, and the folder's entry after.
    void newFileIsOnDiskBeforeItIsRenamed()
    {
        YearFixture year;
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        QStringList flushed;
        QStringList flushedBeforeReplace;
        // setFlushObserver returns the observer it replaced, which is put back after the copy.
        const FlushObserver before = setFlushObserver([&](const QString& path) { flushed << path; });
        CopySteps steps;
        // beforeReplace runs just before the new file takes the destination's name, so it takes a
        // snapshot of what had been flushed by then.
        steps.beforeReplace = [&] { flushedBeforeReplace = flushed; };
        backupDatabase(year.mainDb, backup, steps);
        setFlushObserver(before);
        // The building name is the destination's canonical path plus .building- and this process's
        // id.
        const QString building = QFileInfo(backup).canonicalFilePath() + QStringLiteral(".building-%1").arg(::getpid());
        QCOMPARE(flushedBeforeReplace, QStringList{building});
        // After the replace only the folder holding the backup is flushed.
        QCOMPARE(flushed, (QStringList{building, QFileInfo(backup).canonicalPath()}));
    }

    // A copy whose steps meet a lock on the new file until it gives up fails, and the destination
    // stays: were it taken as finished, the empty new file would replace it once the lock went.
    void copyStepThatStaysBusyFails()
    {
        YearFixture year;
        addSuppliers(year.mainDb, 0, 3);
        const QString backup = QDir(year.dir.path()).filePath(QStringLiteral("June.Bck"));
        backupDatabase(year.mainDb, backup);
        letGo(backup);
        const QByteArray before = YearFixture::bytes(backup);
        const QString building = QFileInfo(backup).canonicalFilePath() + QStringLiteral(".building-%1").arg(::getpid());
        sqlite3* holder = nullptr;
        std::jthread letGoLater;
        CopySteps steps;
        // On the first report of zero bytes done, the callback opens the building file directly
        // and takes an exclusive lock; the holder check keeps this to one time.
        steps.progress = [&](qint64 done, qint64) {
            if (done != 0 || holder)
                return;
            QCOMPARE(sqlite3_open(QFile::encodeName(building).constData(), &holder), SQLITE_OK);
            QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            // Another thread releases the lock after five seconds, so the files can be read and
            // compared once the copy has failed.
            letGoLater = std::jthread([&holder] {
                std::this_thread::sleep_for(std::chrono::seconds(5));
                sqlite3_close(holder);
            });
        };
        QVERIFY(throwsDbError([&] { backupDatabase(year.mainDb, backup, steps); }, SQLITE_BUSY,
                              QStringLiteral("locked")));
        // A joinable thread proves the callback ran. Joining waits for the lock to be released
        // before the bytes are compared.
        QVERIFY(letGoLater.joinable());
        letGoLater.join();
        QCOMPARE(YearFixture::bytes(backup), before);
        QCOMPARE(leftovers(year.dir.path()), QStringList());
    }

    void yearsOfRowsAreRead_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("no rows") << QStringList{} << 0 << 0;
        QTest::newRow("vouchers of one year")
            << QStringList{"V 20250115 1", "V 20251231 1"} << 2025 << 2025;
        // The earliest and latest rows decide the years, not the order in which rows were
        // inserted.
        QTest::newRow("vouchers of two runs and years")
            << QStringList{"V 20251201 1", "V 20260105 3", "V 20250301 2"} << 2025 << 2026;
        // These rows hold shorter numbers, and the expected years show the year read from their
        // start.
        QTest::newRow("trial balance only") << QStringList{"T 2024121", "T 2024011"} << 2024 << 2024;
        QTest::newRow("trial balance before the vouchers")
            << QStringList{"T 2023121", "V 20260601 1"} << 2023 << 2026;
    }
    void yearsOfRowsAreRead()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, first);
        QFETCH(int, last);
        YearFixture year;
        for (const QString& row : rows) {
            const QStringList part = row.split(QLatin1Char(' '));
            // V rows go into KovData with a date and a supplier number; any other row goes into
            // TriaBalance with its date alone.
            if (part[0] == u"V")
                YearFixture::sql(year.datn, QStringLiteral("INSERT INTO KovData (ProcessDate, SuppNo) VALUES (?, ?)"),
                                 {Value(part[1].toLongLong()), Value(part[2])});
            else
                YearFixture::sql(year.datn, QStringLiteral("INSERT INTO TriaBalance (ProcessDate_T) VALUES (?)"),
                                 {Value(part[1].toLongLong())});
        }
        letGo(year.datn);
        const RowYears years = yearsOfRows(year.datn);
        QCOMPARE(years.first, first);
        QCOMPARE(years.last, last);
        // any() is expected to be true exactly when a first year was found; with no rows both
        // years are 0.
        QCOMPARE(years.any(), first != 0);
    }
};

QTEST_GUILESS_MAIN(TestDbCopy)
#include "tst_db_copy.moc"
