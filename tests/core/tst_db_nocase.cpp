/*
 * Each pair of byte strings is run through the engine's NOCASE collation and through the in-memory
 * functions, and both must give the same answer. For every row the engine is asked through a fresh
 * help file and one prepared CASE query. The answer is then checked against compareNoCase in both
 * argument orders, against equalNoCase, and against equality of the keys built by appendNoCaseKey
 * and noCaseKey.
 */
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/NoCase.h"
#include "core/db/Statement.h"
#include <QTemporaryDir>
#include <QTest>

using namespace talvern;

// What is ordered and looked up in memory must agree with the engine's own NOCASE order, which
// the tables' text columns use: each pair is put to the engine and to the in-memory rule.
class TestNoCase : public QObject {
    Q_OBJECT
private slots:
    void agreesWithTheEngine_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("letters differ in case only") << QByteArray("01754Dab") << QByteArray("01754dAB") << 0;
        // Only ASCII letters are folded, so 'Z' is compared as 'z' and comes after 'a', although
        // its raw byte 0x5A is below 0x61.
        QTest::newRow("upper before lower by letter, not by byte") << QByteArray("Z") << QByteArray("a") << 1;
        // '_' is 0x5F and 'A' folds to 'a' (0x61), so '_' comes first, though the raw 'A' (0x41)
        // would sort before it.
        QTest::newRow("underscore before capitals, which fold to small letters") << QByteArray("_") << QByteArray("A") << -1;
        QTest::newRow("shorter text it begins comes first") << QByteArray("R0027") << QByteArray("r00271") << -1;
        // A blank (0x20) sorts below '0' (0x30) at the third byte.
        QTest::newRow("blank before digit") << QByteArray("01 ") << QByteArray("010") << -1;
        // These bytes are above 127 and are not folded, so they compare byte by byte: the second
        // bytes are 0x89 and 0xa9, so the first string is lower.
        QTest::newRow("accented letters are not folded") << QByteArray("\xc3\x89") << QByteArray("\xc3\xa9") << -1;
        QTest::newRow("bytes above 127 after ASCII") << QByteArray("\xc3\xa9") << QByteArray("z") << 1;
        QTest::newRow("empty before anything") << QByteArray("") << QByteArray(" ") << -1;
        QTest::newRow("both empty") << QByteArray("") << QByteArray("") << 0;
    }

    void agreesWithTheEngine()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, expected);

        QTemporaryDir dir;
        const QString file = dir.filePath("help.db");
        db::DatabaseFiles::createHelpFile(file);
        auto connection = db::Connection::open(file);
        // The CASE turns the engine's comparison into -1, 0 or 1, so it can be set directly
        // against compareNoCase. Each of ?1 and ?2 is bound once and used twice.
        auto engine = connection->prepare(QStringLiteral("SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE THEN 0"
                                                         " WHEN ?1 < ?2 COLLATE NOCASE THEN -1 ELSE 1 END"));
        engine->bindBytes(1, std::string_view(a.constData(), std::size_t(a.size())));
        engine->bindBytes(2, std::string_view(b.constData(), std::size_t(b.size())));
        QVERIFY(engine->step());
        QCOMPARE(int(engine->columnInt64(0)), expected);

        QCOMPARE(db::compareNoCase(a, b), expected);
        // Swapping the arguments must flip the sign, including 0 for equal pairs.
        QCOMPARE(db::compareNoCase(b, a), -expected);
        QCOMPARE(db::equalNoCase(a, b), expected == 0);
        std::string keyA, keyB;
        db::appendNoCaseKey(keyA, a);
        db::appendNoCaseKey(keyB, b);
        // Keys must be equal exactly when the engine calls the texts equal, so that a key can
        // stand in for a NOCASE lookup.
        QCOMPARE(keyA == keyB, expected == 0);
        // The QString form goes through a UTF-8 decode first and must still agree.
        QCOMPARE(db::noCaseKey(QString::fromUtf8(a)) == db::noCaseKey(QString::fromUtf8(b)), expected == 0);
    }
};

QTEST_GUILESS_MAIN(TestNoCase)
#include "tst_db_nocase.moc"
