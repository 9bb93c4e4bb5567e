/*
 * Tests JetFile, the reader of Access (Jet 3 and Jet 4) database files, against sample databases
 * and against what mdb-export prints for the same tables. readAll gathers every row of a table
 * through the readRows callback. difference compares one value with the exported text according to
 * its type, and field finds a value in a row by column name. Other tests check that money amounts
 * are exact, that dates outside the usual range are handled, and how day numbers are turned into
 * text. The rest check that empty, foreign, truncated and missing files are rejected with an
 * AdminError whose message names the path.
 */
#include "MdbExport.h"
#include "MdbSamples.h"
#include "core/db/Currency.h"
#include "tools/AdminError.h"
#include "tools/JetFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace talvern::admin;
using talvern::Currency;

namespace {

// readRows passes each row by const reference, so every row is copied into the result.
std::vector<std::vector<JetValue>> readAll(JetFile& file, const QString& table)
{
    std::vector<std::vector<JetValue>> rows;
    file.readRows(table, [&](const std::vector<JetValue>& row) { rows.push_back(row); });
    return rows;
}

// Compares one field with what mdb-export printed; the reason when they differ.
QString difference(const JetValue& ours, const ExportedField& theirs)
{
    // An exported Null matches either a null value or empty text from JetFile; any other text is a
    // difference.
    if (theirs.isNull())
        return ours.isNull || ours.text.isEmpty() ? QString() : QStringLiteral("expected Null, got \"%1\"").arg(ours.text);
    if (ours.isNull)
        return QStringLiteral("got Null, expected \"%1\"").arg(theirs.text);
    switch (ours.type) {
    case JetType::Currency: {
        // Money is compared as parsed amounts, so the same amount in different notation still
        // matches. If either side fails to parse, that counts as a difference.
        const auto a = Currency::parse(ours.text), b = Currency::parse(theirs.text);
        return a && b && *a == *b ? QString() : QStringLiteral("money \"%1\" vs \"%2\"").arg(ours.text, theirs.text);
    }
    case JetType::DateTime:
        // mdbtools prints dates only between 1900 and about 2700, two-digit years.
        if (ours.days < 0 || ours.days > 1e6)
            return QString();
        // The two-digit-year format reproduces mdb-export's form, so the texts can be compared
        // directly.
        return jetDateTime(ours.days).toString(QStringLiteral("MM/dd/yy HH:mm:ss")) == theirs.text
            ? QString()
            : QStringLiteral("date %1 vs \"%2\"").arg(jetDateText(ours.days), theirs.text);
    case JetType::Ole:
    case JetType::Binary:
        // Binary and OLE data are compared as uppercase hex of the raw bytes.
        return QString::fromLatin1(ours.bytes.toHex().toUpper()) == theirs.text ? QString() : QStringLiteral("binary differs");
    default:
        return ours.text == theirs.text ? QString() : QStringLiteral("\"%1\" vs \"%2\"").arg(ours.text, theirs.text);
    }
}

const JetValue& field(JetFile& file, const QString& table, const std::vector<JetValue>& row, const QString& column)
{
    // The column list is fetched on every call, and the position of the name in it gives the index
    // into the row. A name that is not found throws logic_error.
    const auto cols = file.columns(table);
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name == column)
            return row[i];
    throw std::logic_error("no such column");
}

} // namespace

class TestJetFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = missingMdbSamples();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void tablesOfBothFormats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("tables");
        // Table names are expected in exactly this order; the last one checks a name that is not
        // ASCII.
        QTest::newRow("jet 3 order database") << mdbSample("nwind.mdb") << "Jet 3"
                                              << QStringList{"Order Details", "Orders", "Products", "Shippers", "Categories",
                                                             "Customers", "Employees", "Suppliers", QStringLiteral("Ums\u00e4tze")};
        QTest::newRow("jet 4 date database") << mdbSample("DateTestDatabase.mdb") << "Jet 4" << QStringList{"DateTest"};
    }
    void tablesOfBothFormats()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QStringList, tables);
        JetFile jet(file);
        QCOMPARE(jet.formatName(), format);
        QCOMPARE(jet.tableNames(), tables);
    }

    void everyRowAsMdbExportPrintsIt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("name with a space") << mdbSample("nwind.mdb") << "Order Details" << 2155;
        QTest::newRow("dates and money") << mdbSample("nwind.mdb") << "Orders" << 830;
        QTest::newRow("money and yes/no") << mdbSample("nwind.mdb") << "Products" << 77;
        QTest::newRow("ole pictures and memos") << mdbSample("nwind.mdb") << "Categories" << 8;
        QTest::newRow("memos with line breaks") << mdbSample("nwind.mdb") << "Employees" << 9;
        QTest::newRow("non-ascii name") << mdbSample("nwind.mdb") << QStringLiteral("Ums\u00e4tze") << 830;
        QTest::newRow("jet 4 dates and memos") << mdbSample("DateTestDatabase.mdb") << "DateTest" << 6;
    }
    void everyRowAsMdbExportPrintsIt()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, rowCount);
        // An empty column list means mdb-export could not be run, which is reported instead of
        // being compared as an empty table.
        const ExportedTable expected = mdbExport(file, table);
        QVERIFY2(!expected.columns.isEmpty(), "mdb-export could not be run");
        JetFile jet(file);
        QStringList names;
        for (const auto& c : jet.columns(table))
            names << c.name;
        // Column names must match the export's header in content and order, because values are
        // paired by position.
        QCOMPARE(names, expected.columns);
        const auto rows = readAll(jet, table);
        QCOMPARE(int(rows.size()), rowCount);
        // The row count must equal both the fixed number and the export's row count, so rows can
        // be paired by index.
        QCOMPARE(rows.size(), expected.rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows[r].size(), expected.rows[r].size());
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const QString why = difference(rows[r][c], expected.rows[r][c]);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("row %1, %2: %3").arg(r).arg(names[qsizetype(c)], why)));
            }
        }
    }

    void moneyIsExact()
    {
        JetFile jet(mdbSample("nwind.mdb"));
        const auto products = readAll(jet, QStringLiteral("Products"));
        QCOMPARE(field(jet, "Products", products.front(), "ProductName").text, QStringLiteral("Chai"));
        // Currency is compared as whole units, so no floating-point rounding can hide an error.
        QCOMPARE(Currency::parse(field(jet, "Products", products.front(), "UnitPrice").text)->units(), 180000);
        const auto orders = readAll(jet, QStringLiteral("Orders"));
        const auto bonApp = std::find_if(orders.begin(), orders.end(),
                                         [&](const auto& row) { return field(jet, "Orders", row, "OrderID").text == "10331"; });
        QVERIFY(bonApp != orders.end());
        QCOMPARE(Currency::parse(field(jet, "Orders", *bonApp, "Freight").text)->units(), 101900);
    }

    void datesOutsideTheLibrarysRange()
    {
        // Day numbers counted by hand: 2958465 is 31/12/9999, so 2958101 is 1/1/9999;
        // 728 days before 30/12/1899 is 1/1/1898.
        JetFile jet(mdbSample("DateTestDatabase.mdb"));
        const auto rows = readAll(jet, QStringLiteral("DateTest"));
        QCOMPARE(rows[1][4].text, QStringLiteral("Year 9999"));
        QCOMPARE(jetDateTime(rows[1][1].days), QDateTime(QDate(9999, 1, 1), QTime(0, 0)));
        QCOMPARE(rows[2][4].text, QStringLiteral("Pre-1900 years"));
        QCOMPARE(jetDateTime(rows[2][1].days), QDateTime(QDate(1898, 1, 1), QTime(0, 0)));
        QCOMPARE(jetDateTime(rows[2][2].days), QDateTime(QDate(1899, 1, 1), QTime(0, 0)));
        // The carriage-return and line-feed inside the memo are kept exactly.
        QCOMPARE(rows[5][4].text, QStringLiteral("New line\r\nin field"));
    }

    void dateTexts_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("text");
        // Day 44532 is printed dd/MM/yyyy as 02/12/2021. A fraction adds the time (0.5 gives
        // 12:00:00), and a day part of 0 prints the time alone.
        QTest::newRow("date alone") << 44532.0 << "02/12/2021";
        QTest::newRow("date and time") << 44532.5 << "02/12/2021 12:00:00";
        QTest::newRow("time alone") << 0.25 << "06:00:00";
        // -1.25 is one day back from the 30/12/1899 epoch, giving 29/12/1899, with the 0.25
        // fraction still adding 06:00 forward.
        QTest::newRow("before the epoch, time still forward") << -1.25 << "29/12/1899 06:00:00";
        // 44532.99999999 is under a second short of the next day; it rounds to midnight, so only
        // the date 03/12/2021 is printed.
        QTest::newRow("a second short of midnight rounds up") << 44532.99999999 << "03/12/2021";
    }
    void dateTexts()
    {
        QFETCH(double, days);
        QFETCH(QString, text);
        QCOMPARE(jetDateText(days), text);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("tail");
        QFile nwind(mdbSample("nwind.mdb"));
        QVERIFY(nwind.open(QIODevice::ReadOnly));
        const QByteArray whole = nwind.readAll();
        // Text and empty files are both rejected as not Jet. Cutting the sample at 100000 bytes or
        // at 2048 bytes leaves a partial page, which is reported as damage.
        QTest::newRow("text file") << QByteArray("Kov2026 voucher list\n") << " is not an Access (Jet) database file";
        QTest::newRow("empty file") << QByteArray() << " is not an Access (Jet) database file";
        QTest::newRow("cut in the middle of a page") << whole.left(100000) << " is damaged: it ends in the middle of a page";
        QTest::newRow("header only") << whole.left(2048) << " is damaged: it ends in the middle of a page";
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, tail);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kov2026.Mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            // Opening alone must throw for every row's content.
            JetFile jet(path);
            QFAIL("a bad file was opened");
        } catch (const AdminError& e) {
            // The message is the path as given, with no separator conversion, followed by the
            // expected tail.
            QCOMPARE(e.message(), path + tail);
        }
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DATN2026.Mdb"));
        try {
            JetFile jet(path);
            QFAIL("a missing file was opened");
        } catch (const AdminError& e) {
            QCOMPARE(e.message(), path + QStringLiteral(" not found"));
        }
    }

    void cutAtAPageBoundaryIsDamage()
    {
        // Whole pages but not the whole file: some table cannot be read whole, which must not
        // pass as a shorter table.
        QFile nwind(mdbSample("nwind.mdb"));
        QVERIFY(nwind.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MDAN2026.Mdb"));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // 300 pages of 2048 bytes: the file ends exactly on a page boundary, so opening may
        // succeed. Every table is read, and the damage must appear as an AdminError while reading
        // instead of as a shorter table.
        cut.write(nwind.read(2048 * 300));
        cut.close();
        try {
            JetFile jet(path);
            for (const QString& table : jet.tableNames())
                jet.readRows(table, [](const std::vector<JetValue>&) {});
            QFAIL("a cut file was read without complaint");
        } catch (const AdminError& e) {
            QVERIFY2(e.message().startsWith(path + QStringLiteral(" is damaged: ")), qPrintable(e.message()));
        }
    }
};

// JetFile needs no application object, so the test's main() creates none.
QTEST_APPLESS_MAIN(TestJetFile)
#include "tst_jetfile.moc"
