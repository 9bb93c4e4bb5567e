/*
 * Runs each folder under the cases directory as one data row. The folder's options.txt picks a
 * report from a small table, its vouchers.txt lines go into the KovData table of the run's year
 * database, and the chosen routine prints to the fixture's recording printer. The texts placed on
 * page 1 are then formatted one per line and compared with page1.txt. The report code has to be
 * known before loading, because its table row gives the DataType every loaded voucher is stored
 * with. Check1 and FontSize only set the selection, so they are read afterwards.
 */
#include "ProofRun.h"
#include "dailyproofs/PaymentsByBank.h"
#include "dailyproofs/VoucherSequence.h"
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace talvern;

namespace {

// TALVERN_SOURCE_DIR is joined to the path as a string literal at compile time, so the cases are
// read from the source tree.
QString casesDir() { return QStringLiteral(TALVERN_SOURCE_DIR "/tests/dailyproofs/cases"); }

// Returns an empty list when the file cannot be opened. A final newline leaves one empty last
// element, which is dropped, so "a\nb\n" gives two lines.
QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Vouchers from "|"-separated lines, in load order; an empty DRCR is stored as Null.
void loadVouchers(const QString& datn, const QStringList& lines, const QString& dataType)
{
    using db::Value;
    // Lines starting with '#' are skipped before the field count is checked.
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('|'));
        // Each line needs exactly 14 fields, which is 13 separators. QCOMPARE and QVERIFY return
        // from this helper, so a malformed line stops the load and fails the test.
        QCOMPARE(f.size(), 14);
        // The amount is stored as the parsed Currency's units(), not as the text of field 7.
        const auto amount = Currency::parse(f[7]);
        QVERIFY(amount);
        // SuppNo is always '1', and DataType is the one the chosen report names.
        YearFixture::sql(datn,
                         "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass,"
                         " Amount, DRCR, OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, DataType, SuppNo)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1')",
                         {Value(f[0]), Value(f[1]), Value(f[2]), Value(f[3]), Value(std::int64_t(f[4].toLongLong())),
                          Value(f[5]), Value(f[6]), Value(amount->units()), f[8].isEmpty() ? Value() : Value(f[8]),
                          Value(f[9]), Value(f[10]), Value(f[11]), Value(f[12]), Value(f[13]), Value(dataType)});
    }
}

// The reports the cases print, by the code options.txt names ("Report=KOV05R"; KOV06P when none).
struct CaseReport {
    // Prints the report from a selection and its services.
    ReportRoutineFn routine;
    // DataType written on every voucher the case loads.
    const char* dataType;
    // Data type put on the selection as the screen's choice.
    DataTypeChoice choice;
    // Put on the selection as ReportTitle.
    const char* title;
};
const CaseReport* caseReport(const QString& code)
{
    // Built once. The returned pointer points into this static hash and stays valid for the whole
    // run. A code that is not in the table gives nullptr.
    static const QHash<QString, CaseReport> reports{
        {QStringLiteral("KOV06P"),
         {PrintDailyProofPaymentsByBank, "P", DataTypeChoice::Payment,
          "Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024"}},
        {QStringLiteral("KOV05R"),
         {PrintDailyProofReceiptsByVoucher, "R", DataTypeChoice::Receipt,
          "Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024"}},
    };
    auto it = reports.find(code);
    return it == reports.end() ? nullptr : &*it;
}

} // namespace

// A daily proof's first printed page for each case folder: vouchers.txt in, options.txt for the
// screen and the report, page1.txt the expected placed texts ("y x flags text", U for underlined).
class TestDailyProofCases : public QObject {
    Q_OBJECT

private slots:
    void firstPage_data()
    {
        QTest::addColumn<QString>("dir");
        // Gives one data row per subfolder, named after the folder. An empty cases directory fails
        // instead of passing with no rows.
        const QStringList cases = QDir(casesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!cases.isEmpty());
        for (const QString& name : cases)
            QTest::newRow(qPrintable(name)) << QDir(casesDir()).filePath(name);
    }
    void firstPage()
    {
        QFETCH(QString, dir);
        const QStringList expected = fileLines(dir + QStringLiteral("/page1.txt"));
        QVERIFY2(!expected.isEmpty(), "page1.txt is missing or empty");
        ProofRun<> r;
        const QStringList options = fileLines(dir + QStringLiteral("/options.txt"));
        // Used when options.txt has no Report= line. If several such lines appear, the last one
        // wins.
        QString code = QStringLiteral("KOV06P");
        for (const QString& option : options)
            if (option.startsWith(QLatin1String("Report=")))
                code = option.section(QLatin1Char('='), 1);
        const CaseReport* report = caseReport(code);
        QVERIFY2(report, qPrintable("no report " + code));
        r.selection.ReportCode = code;
        r.selection.ReportTitle = QString::fromLatin1(report->title);
        r.selection.DataType = report->choice;
        // Loaded only after the report is chosen, since each voucher's DataType comes from it.
        loadVouchers(r.datn, fileLines(dir + QStringLiteral("/vouchers.txt")), QString::fromLatin1(report->dataType));
        // Other option lines are ignored. Check1 is true only for the exact value "1". A FontSize
        // that is not a number becomes 0 through toInt.
        for (const QString& option : options) {
            const QString value = option.section(QLatin1Char('='), 1);
            if (option.startsWith(QLatin1String("Check1=")))
                r.selection.Check1 = value == QLatin1String("1");
            if (option.startsWith(QLatin1String("FontSize=")))
                r.selection.FontSize = value.toInt();
        }
        // The routine must end as Printed before page 1 is read.
        QCOMPARE(report->routine(r.selection, r.services()).Ending, ReportOutcome::End::Printed);
        QStringList got;
        // Each text becomes "y x flag text", with y and x right-aligned in 5 columns. For example,
        // y 2316 and x 300 give " 2316   300 - P0007AB".
        for (const auto& t : r.printer.textsOn(1))
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(t.y, 5)
                       .arg(t.x, 5)
                       .arg(t.underline ? QLatin1Char('U') : QLatin1Char('-'))
                       .arg(t.text);
        // On a mismatch the whole page is written out first, so it can be set beside page1.txt.
        if (got != expected)
            qWarning().noquote() << "printed:\n" + got.join(QLatin1Char('\n'));
        QCOMPARE(got, expected);
    }
};

QTEST_MAIN(TestDailyProofCases)
#include "tst_dailyproofcases.moc"
