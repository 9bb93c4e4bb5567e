/*
 * Tests ReferenceCodes, which holds chart, bank and supplier codes for look-ups, built from lists
 * with fromLists or the constructor, or read from a main database with loadFrom. A table-driven
 * case fixes the matching rules: case, blanks, prefixes and empty keys. Another checks that
 * thousands of codes all stay findable. A third checks that codes loaded from a database answer as
 * a query of that database would, blank keys aside.
 */
#include "cardload/ReferenceCodes.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace talvern;

class TestReferenceCodes : public QObject {
    Q_OBJECT

private slots:
    void lookUps_data();
    void lookUps();
    void manyCodes();
    void loadFromMainDatabase();
    void loadFromMissingDatabase();
};

void TestReferenceCodes::lookUps_data()
{
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QStringList>("suppliers");
    QTest::addColumn<QString>("kind");  // chart, bank or supplier
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");

    // The bank rows expect the two characters after D or c of a chart code to be found, 12 from
    // 01754D12 and 58 from 01754c58; A VERY LONG ACCOUNT CODE must be found whole, in lower case.
    const QStringList charts = {"011234567", "01754D12", "01754c58", " 0123", "ab.1234", "A VERY LONG ACCOUNT CODE"};
    const QStringList suppliers = {"SUP01", "sup02", "AB   ", "SUPPLIER7"};
    // Every row carries the same two lists, so each key is judged against one fixed set.
    auto row = [&](const char* name, const char* kind, const QByteArray& key, bool found) {
        QTest::newRow(name) << charts << suppliers << QString::fromLatin1(kind) << key << found;
    };
    row("chart exact", "chart", "011234567", true);
    row("chart other case", "chart", "AB.1234", true);
    // Blanks are significant: a trailing blank misses, and " 0123" matches only with its leading
    // blank.
    row("chart with a trailing blank", "chart", "011234567 ", false);
    row("chart without its leading blank", "chart", "0123", false);
    row("chart with its leading blank", "chart", " 0123", true);
    row("chart prefix only", "chart", "01123456", false);
    row("chart longer than a slot", "chart", "a very long account code", true);
    // Blank and empty keys never match, and a key that looks like SQL is only text.
    row("chart blank", "chart", "         ", false);
    row("chart empty", "chart", "", false);
    row("chart SQL text", "chart", "'or 1=1--", false);
    row("bank as D", "bank", "12", true);
    row("bank as C in lower case", "bank", "58", true);
    row("bank unknown", "bank", "99", false);
    row("bank one column", "bank", "1", false);
    row("supplier exact", "supplier", "SUP01", true);
    row("supplier other case", "supplier", "SUP02", true);
    // Supplier keys keep trailing blanks: AB plus three blanks matches, AB alone does not, nor
    // does the prefix SUPPL of SUPPLIER7.
    row("supplier with trailing blanks", "supplier", "AB   ", true);
    row("supplier without trailing blanks", "supplier", "AB", false);
    row("supplier stored with seven characters", "supplier", "SUPPL", false);
    row("supplier blank", "supplier", "     ", false);
}

void TestReferenceCodes::lookUps()
{
    QFETCH(QStringList, charts);
    QFETCH(QStringList, suppliers);
    QFETCH(QString, kind);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    const ReferenceCodes codes = ReferenceCodes::fromLists(charts, suppliers);
    // Built with the explicit size, so an empty key gives a zero-length view and trailing blanks
    // are kept.
    const std::string_view k(key.constData(), std::size_t(key.size()));
    if (kind == QLatin1String("chart"))
        QCOMPARE(codes.LookUpChartCode(k), found);
    else if (kind == QLatin1String("bank"))
        QCOMPARE(codes.LookUpBankCode(k), found);
    else
        QCOMPARE(codes.LookUpSupplierCode(k), found);
}

// Enough codes to make the table grow several times; every one stays found, no other is.
void TestReferenceCodes::manyCodes()
{
    // Appended rather than "C" + ...: GCC 12 at -O2 takes that form for an overlapping copy (-Wrestrict).
    std::vector<std::string> charts;
    for (int i = 0; i < 5000; ++i)
        charts.push_back(std::string("C").append(std::to_string(i * 7)));
    const ReferenceCodes codes(charts, {});
    // i * 7 gives 5000 distinct codes, C0 to C34993, all counted; keys c0 to c34999 are then tried
    // in lower case, so c14 is found and c15 is not.
    QCOMPARE(codes.chartCodeCount(), std::size_t(5000));
    for (int i = 0; i < 35000; ++i) {
        const std::string key = std::string("c").append(std::to_string(i));
        QCOMPARE(codes.LookUpChartCode(key), i % 7 == 0);
    }
}

namespace {
// Whether the database itself finds a row whose column equals the key.
bool databaseFinds(const QString& path, const QString& table, const QString& column, const QByteArray& key)
{
    db::TableAccess access;
    // The key is bound as a parameter; table and column are joined into the text and come only
    // from this file.
    access.Open(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ?"),
                {db::text(QString::fromLatin1(key))});
    // Any row found counts as a match.
    return !access.EndOfSet();
}
} // namespace

// The codes read from a main database answer every look-up as a query of that database does,
// but for blank keys, which never match.
void TestReferenceCodes::loadFromMainDatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = db::DatabaseFiles::mainDbPath(dir.path(), 2024);
    db::DatabaseFiles::createDatabaseFile(path, db::DatabaseKind::Main);
    {
        db::TableAccess charts;
        charts.Open(path, QStringLiteral("SELECT * FROM Charts"));
        // Six NewChartCode values, one empty and one Null, yet five codes are expected below, so
        // one of those two is not counted.
        for (const db::Value& code : {db::Value(QStringLiteral("011234567")), db::Value(QStringLiteral("01754d12")),
                                      db::Value(QStringLiteral(" 0123")), db::Value(QStringLiteral("12.3456")),
                                      db::Value(QStringLiteral("")), db::Value()}) {
            charts.Execute(QStringLiteral("INSERT INTO Charts (OldChartCode, NewChartCode) VALUES (?, ?)"),
                           {db::text(QStringLiteral("11.1111")), code});
        }
        for (const char* code : {"SUP01", "sup02", "AB   ", "SUPPL77"}) {
            charts.Execute(QStringLiteral("INSERT INTO Suppliers (SupplierCode_S) VALUES (?)"),
                           {db::text(QString::fromLatin1(code))});
        }
    }

    // Each key below must get the same answer as a parameterised query on the same file, for case
    // and blank variants alike.
    const ReferenceCodes codes = ReferenceCodes::loadFrom(path);
    QCOMPARE(codes.chartCodeCount(), std::size_t(5));
    QCOMPARE(codes.supplierCodeCount(), std::size_t(4));
    for (const QByteArray key : {"011234567", "011234567 ", "01754D12", "01754d12", "0123", " 0123", "12.3456",
                                 "'or 1=1--", "01754C12"}) {
        QCOMPARE(codes.LookUpChartCode(std::string_view(key.constData(), std::size_t(key.size()))),
                 databaseFinds(path, QStringLiteral("Charts"), QStringLiteral("NewChartCode"), key));
    }
    for (const QByteArray key : {"SUP01", "SUP02", "AB   ", "AB", "SUPPL", "SUPPL77", "XYZ99"}) {
        QCOMPARE(codes.LookUpSupplierCode(std::string_view(key.constData(), std::size_t(key.size()))),
                 databaseFinds(path, QStringLiteral("Suppliers"), QStringLiteral("SupplierCode_S"), key));
    }
    // Bank code 12 must come from the stored 01754d12, whose d is lower case.
    QVERIFY(codes.LookUpBankCode("12"));
    // The stored empty code would answer a blank account; the card is refused instead.
    QVERIFY(databaseFinds(path, QStringLiteral("Charts"), QStringLiteral("NewChartCode"), ""));
    QVERIFY(!codes.LookUpChartCode(""));
}

void TestReferenceCodes::loadFromMissingDatabase()
{
    QTemporaryDir dir;
    // The year file was never created in the fresh directory, so loading must throw DbError.
    QVERIFY_THROWS_EXCEPTION(db::DbError, ReferenceCodes::loadFrom(dir.filePath(QStringLiteral("Kov2024.db"))));
}

QTEST_GUILESS_MAIN(TestReferenceCodes)
#include "tst_referencecodes.moc"
