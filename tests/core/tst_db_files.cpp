/*
 * Checks the files the year and help databases live in: how their paths are built and which
 * tables, indexes and columns creation puts in them, compared with the Schema declaration. It also
 * checks that creation refuses an existing file or a missing folder, and that opening or attaching
 * refuses files that are not SQLite databases. Last, it checks that one Connection is shared per
 * file. The helpers read names from sqlite_schema, gather declared names, write raw bytes, and
 * build the head of an Access file.
 */
#include "DbTestFixture.h"
#include "core/db/Schema.h"
#include "core/db/TableAccess.h"
#include <QDir>
#include <QTest>

using namespace talvern::db;

namespace {

QStringList namesIn(const QString& path, const char* type)
{
    // sqlite_schema holds one row per table and index; rows are ordered by name so whole lists can
    // be compared.
    return YearFixture::column(path, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = '%1' ORDER BY name")
                                         .arg(QLatin1String(type)));
}

// With indexes false it gathers the table names of the kind, with true the names of every index of
// those tables.
QStringList declaredNames(DatabaseKind kind, bool indexes)
{
    QStringList out;
    for (const TableDef* t : Schema::tablesOf(kind)) {
        if (!indexes)
            out << t->name;
        for (const IndexDef& ix : t->indexes) {
            if (indexes)
                out << ix.name;
        }
    }
    // Sorted so the result lines up with the name-ordered list read back from the file.
    out.sort(Qt::CaseInsensitive);
    return out;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // A short write counts as failure; empty content writes zero bytes and still returns true,
    // which the empty-file row relies on.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// The start of an Access database file: its engine's name at byte 4.
QByteArray accessFileHead(const char* engine)
{
    // With a 15-character engine name, such as both rows use, the head stays 2048 bytes and is
    // zero apart from the name.
    QByteArray head(2048, '\0');
    head.replace(4, 15, engine);
    return head;
}

} // namespace

class TestDbFiles : public QObject {
    Q_OBJECT
private slots:
    void fileNames()
    {
        const QString dir = QStringLiteral("/data/site");
        QCOMPARE(DatabaseFiles::mainDbPath(dir, 2026), QStringLiteral("/data/site/Kov2026.db"));
        // A trailing separator on the folder gives no doubled slash in the path.
        QCOMPARE(DatabaseFiles::dataDbPath(dir + QLatin1Char('/'), 2026), QStringLiteral("/data/site/DATN2026.db"));
        QCOMPARE(DatabaseFiles::mergedDbPath(dir, 2014), QStringLiteral("/data/site/MDAN2014.db"));
        QCOMPARE(DatabaseFiles::helpDisplayPath(dir), QStringLiteral("/data/site/Vemo.hlp"));
        QCOMPARE(DatabaseFiles::helpMaintenancePath(dir), QStringLiteral("/data/site/Pelmar.hlp"));
    }

    void yearFilesHoldEveryTableOfTheirKind()
    {
        QTemporaryDir dir;
        // One path for each of the main, data and merged files of the year.
        const QStringList paths = DatabaseFiles::createYearFiles(dir.path(), 2026);
        QCOMPARE(paths.size(), 3);
        const QString mainDb = DatabaseFiles::mainDbPath(dir.path(), 2026);
        const QString datn = DatabaseFiles::dataDbPath(dir.path(), 2026);
        const QString mdan = DatabaseFiles::mergedDbPath(dir.path(), 2026);
        QCOMPARE(namesIn(mainDb, "table"), (QStringList{"Audit", "Charts", "Dept", "Faculty", "SalaryBreakdown", "Suppliers",
                                                          "SysVariables", "Tasks", "Users"}));
        QCOMPARE(namesIn(datn, "table"), (QStringList{"KovData", "TriaBalance"}));
        QCOMPARE(namesIn(mdan, "table"), (QStringList{"KovData", "TriaBalance"}));
        QCOMPARE(namesIn(mainDb, "index"), declaredNames(DatabaseKind::Main, true));
        QCOMPARE(namesIn(datn, "index"), declaredNames(DatabaseKind::Transactions, true));
        QVERIFY(namesIn(mainDb, "index").contains(QStringLiteral("Charts_NewChartCode")));
        // Creation seeds SysVariables with exactly one row.
        QCOMPARE(YearFixture::column(mainDb, QStringLiteral("SELECT count(*) FROM SysVariables")), QStringList{"1"});
        QCOMPARE(YearFixture::column(datn, QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
        // With delete journal mode no journal file is left beside the data file after creation.
        QVERIFY(!QFile::exists(datn + QStringLiteral("-journal")));
        // Exactly the three year files, so creation leaves no journals or other files behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void helpFileHoldsTheHelpTable()
    {
        QTemporaryDir dir;
        const QString help = DatabaseFiles::helpMaintenancePath(dir.path());
        DatabaseFiles::createHelpFile(help);
        QCOMPARE(namesIn(help, "table"), QStringList{"Help"});
        TableAccess t;
        t.Open(help, QStringLiteral("Select * from Help where HelpNo in (1, 2)"));
        // The help table starts with no rows for HelpNo 1 or 2, so the set is at its end right
        // after Open.
        QVERIFY(t.EndOfSet());
    }

    void columnsFollowTheDeclaration()
    {
        YearFixture f;
        // Types read back from the file, letter case ignored in text comparisons.
        const QStringList kov = YearFixture::column(f.datn, QStringLiteral("SELECT name || ' ' || type FROM pragma_table_info('KovData')"));
        // Declared type text such as CURRENCY or TEXT(9) is kept as written in the file.
        QVERIFY(kov.contains(QStringLiteral("Amount CURRENCY")));
        QVERIFY(kov.contains(QStringLiteral("ProcessDate INTEGER")));
        QVERIFY(kov.contains(QStringLiteral("ChartCd TEXT(9)")));
        const QStringList tb = YearFixture::column(f.datn, QStringLiteral("SELECT type FROM pragma_table_info('TriaBalance') WHERE name = 'Amount_T'"));
        QCOMPARE(tb, QStringList{"TEXT(18)"});
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT type FROM pragma_table_info('Users') WHERE name = 'Password_U'")),
                 QStringList{"TEXT(128)"});
        YearFixture::sql(f.mainDb, QStringLiteral("INSERT INTO Users (Surname_U) VALUES ('okafor')"));
        // Stored lower-case, found by the upper-case text: Surname_U compares ignoring letter
        // case.
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT count(*) FROM Users WHERE Surname_U = 'OKAFOR'")), QStringList{"1"});
        // Every declared column is in the file, found by name.
        for (const TableDef& t : Schema::tables()) {
            const QString path = t.kind == DatabaseKind::Main ? f.mainDb : t.kind == DatabaseKind::Help ? f.help : f.datn;
            const QStringList cols = YearFixture::column(path, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(t.name));
            // Equal counts together with the name checks below mean the file holds no column
            // beyond the declared ones.
            QCOMPARE(cols.size(), int(t.columns.size()));
            for (const ColumnDef& c : t.columns)
                QVERIFY2(cols.contains(c.name), qPrintable(t.name + QLatin1Char('.') + c.name));
        }
    }

    void creatorRefusesToOverwrite_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("main file exists") << "Kov2026.db";
        // Even when only the last of the three year files exists, creation refuses and makes none
        // of the others.
        QTest::newRow("only the MDAN file exists") << "MDAN2026.db";
    }
    void creatorRefusesToOverwrite()
    {
        QFETCH(QString, existing);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(existing);
        QVERIFY(writeFile(path, "keep me"));
        QVERIFY(throwsDbError([&] { DatabaseFiles::createYearFiles(dir.path(), 2026); }, 3204,
                              QStringLiteral("Database already exists: ")));
        QCOMPARE(YearFixture::bytes(path), QByteArray("keep me"));
        // The existing file is kept and no other file was created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{existing});
        // The help file creator refuses the same path with the same number.
        QVERIFY(throwsDbError([&] { DatabaseFiles::createHelpFile(path); }, 3204, QStringLiteral("already exists")));
        QCOMPARE(YearFixture::bytes(path), QByteArray("keep me"));
    }

    void creatorNeedsAnExistingFolder()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("no/such/Vemo.hlp"));
        QVERIFY(throwsDbError([&] { DatabaseFiles::createHelpFile(path); }, 14, QStringLiteral("does not exist")));
        // The missing folders are not created either; the temporary folder stays empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }

    void foreignFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        // Files with an Access engine name get a message naming Access; the text and empty files
        // get the generic one.
        QTest::newRow("Jet 3 or 4 file") << accessFileHead("Standard Jet DB") << 26 << "is an Access (Jet) database file";
        QTest::newRow("Access 2007 file") << accessFileHead("Standard ACE DB") << 26 << "is an Access (Jet) database file";
        QTest::newRow("text file") << QByteArray("VoucherNo,BankCode\n1,2\n") << 26 << "file is not a database";
        QTest::newRow("empty file") << QByteArray() << 26 << "file is not a database";
    }
    void foreignFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = DatabaseFiles::mainDbPath(dir.path(), 2026);
        QVERIFY(writeFile(path, content));
        TableAccess t;
        QVERIFY(throwsDbError([&] { t.Open(path, QStringLiteral("Users")); }, number, message));
        // A refused open leaves the file's bytes as they were.
        QCOMPARE(YearFixture::bytes(path), content);
        YearFixture other;
        auto c = Connection::open(other.datn);
        // Attaching the same file to another connection is refused with the same number and
        // message.
        QVERIFY(throwsDbError([&] { c->attach(path, QStringLiteral("old")); }, number, message));
    }

    void oldAccessFileIsNeverTakenForTheNewOne()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(QDir(dir.path()).filePath(QStringLiteral("Kov2026.Mdb")), accessFileHead("Standard Jet DB")));
        TableAccess t;
        QVERIFY(throwsDbError([&] { t.Open(DatabaseFiles::mainDbPath(dir.path(), 2026), QStringLiteral("Users")); }, 14,
                              QStringLiteral("unable to open database file")));
        // The .Mdb file beside the .db path is never opened in its place, and the failed open
        // creates no .db file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Kov2026.Mdb"});
    }

    void oneConnectionPerFile()
    {
        YearFixture f;
        auto a = Connection::open(f.mainDb);
        // Same file reached through a "./" path segment; the same connection object comes back.
        auto b = Connection::open(QDir(f.dir.path()).filePath(QStringLiteral("./Kov2026.db")));
        QCOMPARE(a.get(), b.get());
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Users"));
        QCOMPARE(&users.connection(), a.get());
        QVERIFY(Connection::open(f.datn).get() != a.get());
    }
};

QTEST_GUILESS_MAIN(TestDbFiles)
#include "tst_db_files.moc"
