/*
 * Converts sample Access files with MdbConversion and checks the resulting SQLite files against
 * mdb-export, the JetFile column list and the stored hashes. rowsOf and scalar read a result back
 * through db::Connection, and difference compares one converted field with mdb-export's text.
 * orderLayout supplies a declared layout for the Orders table. The tests cover plain conversion
 * with every column as text, conversion into a declared layout, the single prompt for a main
 * file's system-login code, refusal to overwrite, a whole year of files, and years that fail
 * without leaving any new file behind.
 */
#include "MdbExport.h"
#include "MdbSamples.h"
#include "core/PasswordCipher.h"
#include "core/db/Connection.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "tools/AdminError.h"
#include "tools/JetFile.h"
#include "tools/MdbConversion.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace talvern::admin;
using talvern::Currency;
namespace db = talvern::db;

namespace {

// QFile::copy does not replace an existing file, so the target path must not exist yet.
void copySample(const char* name, const QString& to) { QVERIFY(QFile::copy(mdbSample(name), to)); }

// stream is declared after text, so it is constructed after the QString it writes into.
struct Output {
    QString text;
    QTextStream stream{&text};
};

// Opens a fresh connection on each call and copies every column of every stepped row, keeping the
// order in which the statement returns them.
std::vector<std::vector<db::Value>> rowsOf(const QString& file, const QString& sql)
{
    auto st = db::Connection::open(file)->prepare(sql);
    std::vector<std::vector<db::Value>> rows;
    while (st->step()) {
        std::vector<db::Value> row;
        for (int c = 0; c < st->columnCount(); ++c)
            row.push_back(st->columnValue(c));
        rows.push_back(row);
    }
    return rows;
}

// Returns an invalid QVariant when there is no row or the first field is Null. An integer comes
// back as qint64; any other type must be a QString, since std::get throws otherwise.
QVariant scalar(const QString& file, const QString& sql)
{
    const auto rows = rowsOf(file, sql);
    if (rows.empty() || db::isNull(rows[0][0]))
        return QVariant();
    if (const auto* n = std::get_if<std::int64_t>(&rows[0][0]))
        return QVariant::fromValue(qint64(*n));
    return std::get<QString>(rows[0][0]);
}

// Compares a converted text with what mdb-export printed for a field of the given type.
QString difference(JetType type, const db::Value& ours, const ExportedField& theirs)
{
    // A Null in mdb-export's output must be Null on our side, and the reverse is checked just
    // below.
    if (theirs.isNull())
        return db::isNull(ours) ? QString() : QStringLiteral("expected Null");
    if (db::isNull(ours))
        return QStringLiteral("got Null, expected \"%1\"").arg(theirs.text);
    const QString text = std::get<QString>(ours);
    switch (type) {
    case JetType::Currency:
        // Money is compared as parsed amounts, so texts that differ only in trailing zeros, such
        // as "10.19" and "10.1900", match.
        return Currency::parse(text) == Currency::parse(theirs.text) ? QString()
                                                                      : QStringLiteral("money %1 vs %2").arg(text, theirs.text);
    case JetType::DateTime: {
        // mdb-export prints month first with a two-digit year, while the converted text is day
        // first with four digits. A converted value without a time is read as that date at
        // midnight.
        const QDateTime exported = QDateTime::fromString(theirs.text, QStringLiteral("MM/dd/yy HH:mm:ss"));
        QDateTime converted = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!converted.isValid())
            converted = QDateTime(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        // mdbtools prints two-digit years and nothing sensible outside 1900-2700.
        if (converted.date().year() < 1900 || converted.date().year() > 2700)
            return QString();
        // Years are compared modulo 100: a converted 1994 and an exported 94 both give 94.
        return converted.time() == exported.time() && converted.date().year() % 100 == exported.date().year() % 100
                && converted.date().month() == exported.date().month() && converted.date().day() == exported.date().day()
            ? QString()
            : QStringLiteral("date %1 vs %2").arg(text, theirs.text);
    }
    default:
        // Every other type must match mdb-export's text exactly.
        return text == theirs.text ? QString() : QStringLiteral("\"%1\" vs \"%2\"").arg(text, theirs.text);
    }
}

// A layout for the order table of the sample file, to see typed columns filled from a real file.
const db::TableDef* orderLayout(QStringView table)
{
    // Kept static so the returned pointer stays valid after return. The mixed case of ORDERID and
    // freight checks that file columns are matched regardless of case. NotInTheOldFile has no
    // source column and is expected to stay empty.
    static const db::TableDef orders{QStringLiteral("Orders"),
                                     db::DatabaseKind::Transactions,
                                     {{QStringLiteral("ORDERID"), db::ColumnType::Integer, 0},
                                      {QStringLiteral("freight"), db::ColumnType::Currency, 0},
                                      {QStringLiteral("OrderDate"), db::ColumnType::Integer, 0},
                                      {QStringLiteral("ShipName"), db::ColumnType::Text, 40},
                                      {QStringLiteral("NotInTheOldFile"), db::ColumnType::Text, 0}},
                                     {}};
    // Tables other than Orders, in any letter case, get no layout.
    return table.compare(u"orders", Qt::CaseInsensitive) == 0 ? &orders : nullptr;
}

// Hidden and system files are listed too, so no leftover file escapes the before/after
// comparisons.
QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

} // namespace

class TestMdbConversion : public QObject {
    Q_OBJECT
private slots:
    // Stops the whole run at once, with the list of missing samples, instead of failing each test
    // separately.
    void initTestCase()
    {
        const QString missing = missingMdbSamples();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void samplesAsPlainFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("name with a space") << "nwind.mdb" << "Order Details" << 2155;
        QTest::newRow("dates and money") << "nwind.mdb" << "Orders" << 830;
        QTest::newRow("money and yes/no") << "nwind.mdb" << "Products" << 77;
        QTest::newRow("ole pictures") << "nwind.mdb" << "Categories" << 8;
        QTest::newRow("memos with line breaks") << "nwind.mdb" << "Employees" << 9;
        QTest::newRow("non-ascii name") << "nwind.mdb" << QStringLiteral("Ums\u00e4tze") << 830;
        QTest::newRow("jet 4 dates") << "DateTestDatabase.mdb" << "DateTest" << 6;
    }
    // Converts one sample with no layout, so the report must say every column is kept as text. It
    // then checks each stored field against mdb-export's output for the same table.
    void samplesAsPlainFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, rowCount);
        QTemporaryDir dir;
        const QString source = mdbSample(file.toLatin1().constData());
        const QString target = dir.filePath(QStringLiteral("sample.db"));
        Output out;
        MdbConversion(out.stream, SystemCode()).convertFile(source, target, TargetKind::Plain);
        QVERIFY2(out.text.contains(QStringLiteral("  %1 (not a table of the system, every column as text): %2 read, %2 written\n")
                                       .arg(table)
                                       .arg(rowCount)),
                 qPrintable(out.text));

        const ExportedTable expected = mdbExport(source, table);
        // An empty column list means mdb-export produced nothing, and the field comparison below
        // would be meaningless.
        QVERIFY2(!expected.columns.isEmpty(), "mdb-export could not be run");
        JetFile jet(source);
        const auto columns = jet.columns(table);
        // The table name is quoted because of names like "Order Details". Ordering by rowid
        // compares rows by position, so rows must be inserted in the order mdb-export prints them.
        const auto rows = rowsOf(target, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Schema::quoted(table)));
        QCOMPARE(int(rows.size()), rowCount);
        QCOMPARE(rows.size(), expected.rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            // The JetFile column list indexes both our row and mdb-export's row, so both must keep
            // the file's column order.
            for (size_t c = 0; c < columns.size(); ++c) {
                const QString why = difference(columns[c].type, rows[r][c], expected.rows[r][c]);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("row %1, %2: %3").arg(r).arg(columns[c].name, why)));
            }
        }
    }

    void everyTableOfTheFileIsCopied()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("nwind.db"));
        Output out;
        MdbConversion(out.stream, SystemCode()).convertFile(mdbSample("nwind.mdb"), target, TargetKind::Plain);
        QStringList tables;
        for (const auto& row : rowsOf(target, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")))
            tables << std::get<QString>(row[0]);
        // Ordering by rowid in sqlite_master gives the order in which the tables were created.
        QCOMPARE(tables, QStringList({"Order Details", "Orders", "Products", "Shippers", "Categories", "Customers",
                                      "Employees", "Suppliers", QStringLiteral("Ums\u00e4tze")}));
        // The report starts with the native source path, the Jet version in brackets, an arrow and
        // the target path.
        QVERIFY(out.text.startsWith(QDir::toNativeSeparators(mdbSample("nwind.mdb")) + QStringLiteral(" (Jet 3) -> ")
                                    + QDir::toNativeSeparators(target) + QStringLiteral("\n")));
        // Money kept exact: the stored texts add up to what mdb-export prints, to the ten-thousandth.
        Currency stored, exported;
        for (const auto& row : rowsOf(target, QStringLiteral("SELECT Freight FROM Orders")))
            stored += *Currency::parse(std::get<QString>(row[0]));
        for (const auto& row : mdbExport(mdbSample("nwind.mdb"), QStringLiteral("Orders")).rows)
            exported += *Currency::parse(row[7].text);
        QCOMPARE(stored, exported);
        // The stored text carries no trailing zeros: "18", not "18.0000".
        QCOMPARE(scalar(target, QStringLiteral("SELECT UnitPrice FROM Products WHERE ProductName = 'Chai'")).toString(),
                 QStringLiteral("18"));
    }

    void declaredLayoutGetsTypedColumnsFromARealFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("orders.db"));
        Output out;
        // Passing orderLayout as the lookup turns Orders into a typed table. The Transactions kind
        // also adds that kind's declared tables.
        MdbConversion(out.stream, SystemCode(), &orderLayout).convertFile(mdbSample("nwind.mdb"), target, TargetKind::Transactions);
        // File columns absent from the layout are listed as kept as text, in the file's order.
        QVERIFY2(out.text.contains(QStringLiteral("  Orders: 830 read, 830 written; kept as text: CustomerID, EmployeeID, "
                                                  "RequiredDate, ShippedDate, ShipVia, ShipAddress, ShipCity, ShipRegion, "
                                                  "ShipPostalCode, ShipCountry\n")),
                 qPrintable(out.text));
        // A declared money column holds integer units of ten-thousandths: a freight of 10.19 is
        // stored as 101900.
        QCOMPARE(scalar(target, QStringLiteral("SELECT typeof(freight) || ' ' || freight FROM Orders WHERE ORDERID = 10331")),
                 QVariant(QStringLiteral("integer 101900")));
        // A date in a declared integer column becomes yyyymmdd: 16 November 1994 gives 19941116.
        QCOMPARE(scalar(target, QStringLiteral("SELECT OrderDate FROM Orders WHERE OrderID = 10330")), QVariant(qint64(19941116)));
        // RequiredDate is not in the layout, so it is kept as day-first text.
        QCOMPARE(scalar(target, QStringLiteral("SELECT RequiredDate FROM Orders WHERE OrderID = 10330")),
                 QVariant(QStringLiteral("14/12/1994")));
        QCOMPARE(scalar(target, QStringLiteral("SELECT CustomerID FROM Orders WHERE OrderID = 10330")), QVariant(QStringLiteral("LILAS")));
        QCOMPARE(scalar(target, QStringLiteral("SELECT count(NotInTheOldFile) FROM Orders")), QVariant(qint64(0)));
        // The declared table of the file kind is there too, empty.
        QCOMPARE(scalar(target, QStringLiteral("SELECT count(*) FROM KovData")), QVariant(qint64(0)));
    }

    // The prompt callback records each call, so the test can check that the code is asked for
    // exactly once and that the prompt names the target file.
    void mainFileAsksForTheSystemCodeOnce()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Kov2026.db"));
        QStringList prompts;
        SystemCode code(QString(), [&](const QString& prompt) {
            prompts << prompt;
            return QStringLiteral("SYS246");
        });
        Output out;
        MdbConversion(out.stream, code).convertFile(mdbSample("nwind.mdb"), target, TargetKind::Main);
        QCOMPARE(prompts, QStringList(QStringLiteral("System-login code for %1: ").arg(QDir::toNativeSeparators(target))));
        // The nwind sample has no SysVariables rows, so the record starts empty, and the typed
        // code is what ends up stored.
        QVERIFY2(out.text.contains(QStringLiteral("The old file has no SysVariables rows (a saved query is not converted): the "
                                                  "new file starts with an empty record.\n"
                                                  "The old file holds no system-login code.\n"
                                                  "The system-login code is set as given (stored hashed).\n")),
                 qPrintable(out.text));
        QCOMPARE(scalar(target, QStringLiteral("SELECT count(*) FROM SysVariables")), QVariant(qint64(1)));
        const QString stored = scalar(target, QStringLiteral("SELECT Sp_Sv FROM SysVariables")).toString();
        // The stored value is checked with PasswordCipher::Verify, because it holds a hash, not
        // the typed text.
        QVERIFY(talvern::PasswordCipher::Verify(QStringLiteral("SYS246"), stored));
        // The sample's supplier table meets the declared Suppliers layout: its columns are kept as text beside it.
        QVERIFY(out.text.contains(QStringLiteral("  Suppliers: 29 read, 29 written; kept as text: SupplierID, CompanyName, ")));
        // All 29 rows have a company name but no SupplierCode_S, which has no source column in the
        // sample.
        QCOMPARE(scalar(target, QStringLiteral("SELECT count(*) FROM Suppliers WHERE SupplierCode_S IS NULL AND CompanyName <> ''")),
                 QVariant(qint64(29)));
    }

    // A prompt that returns an empty string must stop the conversion with an AdminError before any
    // file appears in the directory.
    void noCodeNoFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Kov2026.db"));
        Output out;
        try {
            MdbConversion(out.stream, SystemCode(QString(), [](const QString&) { return QString(); }))
                .convertFile(mdbSample("DateTestDatabase.mdb"), target, TargetKind::Main);
            QFAIL("converted without a system-login code");
        } catch (const AdminError& e) {
            QCOMPARE(e.message(), QDir::toNativeSeparators(target)
                                      + QStringLiteral(" needs a system-login code: type one when asked, or give --system-code"));
        }
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    // The target already holds "keep me"; the conversion must throw and leave those bytes
    // untouched.
    void neverOverwrites()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("DATN2026.db"));
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        Output out;
        try {
            MdbConversion(out.stream, SystemCode()).convertFile(mdbSample("nwind.mdb"), target, TargetKind::Transactions);
            QFAIL("an existing file was overwritten");
        } catch (const AdminError& e) {
            QCOMPARE(e.message(), QDir::toNativeSeparators(target) + QStringLiteral(" already exists (it is not overwritten)"));
        }
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
    }

    // The source folder holds only KOV2026.MDB and DATN2026.Mdb, in odd letter case. The expected
    // list shows the new files in fixed spellings, MDAN2026.db created empty with a note in the
    // report, and the two .hlp files made as well. The code is given up front, with no prompt
    // callback.
    void yearOfFiles()
    {
        QTemporaryDir src, dest;
        copySample("nwind.mdb", src.filePath(QStringLiteral("KOV2026.MDB")));
        copySample("DateTestDatabase.mdb", src.filePath(QStringLiteral("DATN2026.Mdb")));
        Output out;
        MdbConversion(out.stream, SystemCode(QStringLiteral("SYS246"), {})).convertYear(src.path(), dest.path(), 2026);
        QCOMPARE(filesIn(dest.path()), QStringList({"DATN2026.db", "Kov2026.db", "MDAN2026.db", "Pelmar.hlp", "Vemo.hlp"}));
        // The DateTestDatabase copy keeps its own DateTest table, while the declared KovData table
        // of that kind is created empty beside it.
        QCOMPARE(scalar(dest.filePath("DATN2026.db"), QStringLiteral("SELECT count(*) FROM DateTest")), QVariant(qint64(6)));
        QCOMPARE(scalar(dest.filePath("DATN2026.db"), QStringLiteral("SELECT count(*) FROM KovData")), QVariant(qint64(0)));
        QCOMPARE(scalar(dest.filePath("MDAN2026.db"), QStringLiteral("SELECT count(*) FROM KovData")), QVariant(qint64(0)));
        QCOMPARE(scalar(dest.filePath("Vemo.hlp"), QStringLiteral("SELECT count(*) FROM Help")), QVariant(qint64(0)));
        QVERIFY2(out.text.contains(QStringLiteral("MDAN2026.Mdb not found in %1: %2 is created empty\n")
                                       .arg(QDir::toNativeSeparators(src.path()),
                                            QDir::toNativeSeparators(dest.filePath("MDAN2026.db")))),
                 qPrintable(out.text));
        QVERIFY(talvern::PasswordCipher::Verify(
            QStringLiteral("SYS246"), scalar(dest.filePath("Kov2026.db"), QStringLiteral("SELECT Sp_Sv FROM SysVariables")).toString()));
    }

    void yearFailsWhole_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::newRow("DATN missing") << "missing";
        QTest::newRow("DATN not an Access file") << "text";
        QTest::newRow("DATN cut short at a page boundary") << "cut";
        QTest::newRow("a new file exists already") << "exists";
        QTest::newRow("DATN with a catalogue page zeroed") << "zeroed";
    }
    // Kov2026.Mdb is always present, and only DATN2026.Mdb or the destination varies by case.
    // Messages are checked by prefix, because the reason given for a cut file is not fixed.
    void yearFailsWhole()
    {
        QFETCH(QString, case_);
        QTemporaryDir src, dest;
        copySample("DateTestDatabase.mdb", src.filePath(QStringLiteral("Kov2026.Mdb")));
        const QString datn = src.filePath(QStringLiteral("DATN2026.Mdb"));
        QString expected;
        if (case_ == QLatin1String("text")) {
            QFile f(datn);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("voucher list\n");
            expected = QDir::toNativeSeparators(datn) + QStringLiteral(" is not an Access (Jet) database file");
        } else if (case_ == QLatin1String("cut")) {
            QFile whole(mdbSample("nwind.mdb")), f(datn);
            QVERIFY(whole.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly));
            // 2048 * 300 = 614,400 bytes, so the copy ends exactly at the end of a 2048-byte page.
            f.write(whole.read(2048 * 300));
            expected = QDir::toNativeSeparators(datn) + QStringLiteral(" is damaged: ");
        } else if (case_ == QLatin1String("zeroed")) {
            // The reader grows without end on it: stopped at the ceiling before anything is written.
            QVERIFY(copyWithPageZeroed("nwind.mdb", datn, 842, 2048));
            expected = QDir::toNativeSeparators(datn)
                + QStringLiteral(" is damaged: reading it took more than 400 MB of memory, and it was stopped. No new file was made.");
        } else if (case_ == QLatin1String("exists")) {
            copySample("nwind.mdb", datn);
            // An empty Pelmar.hlp is placed in the destination before the run, and the error must
            // name it.
            QFile f(dest.filePath(QStringLiteral("Pelmar.hlp")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            expected = QDir::toNativeSeparators(dest.filePath(QStringLiteral("Pelmar.hlp")))
                + QStringLiteral(" already exists (it is not overwritten)");
        } else {
            expected = QDir::toNativeSeparators(datn) + QStringLiteral(" not found");
        }
        const QStringList before = filesIn(dest.path());
        Output out;
        try {
            MdbConversion conversion(out.stream, SystemCode(QStringLiteral("SYS246"), {}));
            // The ceiling is raised to 400 MB with 60 seconds; the "zeroed" row expects that 400
            // MB in its message.
            conversion.setReadingLimits({400, 60});
            conversion.convertYear(src.path(), dest.path(), 2026);
            QFAIL("the year was converted");
        } catch (const AdminError& e) {
            QVERIFY2(e.message().startsWith(expected), qPrintable(e.message()));
        }
        // Taken before the run: a failed year must leave the destination exactly as it was,
        // including the pre-made Pelmar.hlp in the "exists" case.
        QCOMPARE(filesIn(dest.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestMdbConversion)
#include "tst_mdbconversion.moc"
