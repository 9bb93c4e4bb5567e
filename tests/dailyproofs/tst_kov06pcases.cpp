/*
 * Runs every case folder through the bank-sequence payments routine alone. Every voucher is loaded
 * with DataType 'P', and options.txt is read only for Check1 and FontSize; a Report= line there is
 * ignored. The texts placed on page 1 are formatted as "y x flag text" and compared line by line
 * with page1.txt. On a mismatch the printed page is logged first.
 */
#include "ProofRun.h"
#include "dailyproofs/PaymentsByBank.h"
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace talvern;

namespace {

// The path is joined as a string literal at compile time, so cases come from the source tree.
QString casesDir() { return QStringLiteral(TALVERN_SOURCE_DIR "/tests/dailyproofs/cases"); }

// An unreadable file gives an empty list. The empty element that a final newline leaves is
// dropped.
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
void loadVouchers(const QString& datn, const QStringList& lines)
{
    using db::Value;
    for (const QString& line : lines) {
        // Comment lines are skipped before any field check.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('|'));
        // Exactly 14 '|'-separated fields. A failure returns from this helper and marks the test
        // failed.
        QCOMPARE(f.size(), 14);
        const auto amount = Currency::parse(f[7]);
        QVERIFY(amount);
        // DataType 'P' and SuppNo '1' are fixed for every row. The amount goes in as Currency
        // units.
        YearFixture::sql(datn,
                         "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass,"
                         " Amount, DRCR, OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, DataType, SuppNo)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P', '1')",
                         {Value(f[0]), Value(f[1]), Value(f[2]), Value(f[3]), Value(std::int64_t(f[4].toLongLong())),
                          Value(f[5]), Value(f[6]), Value(amount->units()), f[8].isEmpty() ? Value() : Value(f[8]),
                          Value(f[9]), Value(f[10]), Value(f[11]), Value(f[12]), Value(f[13])});
    }
}

} // namespace

// KOV06P's first printed page for each case folder: vouchers.txt in, options.txt for the screen,
// page1.txt the expected placed texts ("y x flags text", U for underlined).
class TestKov06pCases : public QObject {
    Q_OBJECT

private slots:
    void firstPage_data()
    {
        QTest::addColumn<QString>("dir");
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
        // Vouchers are loaded before options are read, since the options touch only the selection.
        loadVouchers(r.datn, fileLines(dir + QStringLiteral("/vouchers.txt")));
        // Check1 is set only by the exact value "1". A FontSize that is not numeric becomes 0.
        for (const QString& option : fileLines(dir + QStringLiteral("/options.txt"))) {
            const QString value = option.section(QLatin1Char('='), 1);
            if (option.startsWith(QLatin1String("Check1=")))
                r.selection.Check1 = value == QLatin1String("1");
            if (option.startsWith(QLatin1String("FontSize=")))
                r.selection.FontSize = value.toInt();
        }
        // The page is compared only after the routine ends as Printed.
        QCOMPARE(PrintDailyProofPaymentsByBank(r.selection, r.services()).Ending, ReportOutcome::End::Printed);
        QStringList got;
        // y and x are right-aligned in 5 columns, and the flag is U for underlined or '-'
        // otherwise.
        for (const auto& t : r.printer.textsOn(1))
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(t.y, 5)
                       .arg(t.x, 5)
                       .arg(t.underline ? QLatin1Char('U') : QLatin1Char('-'))
                       .arg(t.text);
        // The whole printed page is logged before the comparison, so a differing page1.txt can be
        // checked by eye.
        if (got != expected)
            qWarning().noquote() << "printed:\n" + got.join(QLatin1Char('\n'));
        QCOMPARE(got, expected);
    }
};

QTEST_MAIN(TestKov06pCases)
#include "tst_kov06pcases.moc"
