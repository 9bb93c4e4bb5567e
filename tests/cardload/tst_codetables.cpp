/*
 * Table-driven Qt tests pin down two code lookups. MergedChart::map turns a six-character chart
 * code into a nine-character merged code. StockAccountTable::StockAccountOf turns a five-digit
 * class item number into a stock account. Each _data slot lists input and expected output per row,
 * and the matching test slot fetches the row, calls the lookup through a std::string_view over the
 * QByteArray bytes, and compares. The QString overload of map and the size of the pair list are
 * checked separately.
 */
#include "cardload/MergedChart.h"
#include "cardload/StockAccountTable.h"
#include <QtTest>

using namespace talvern;

class TestCodeTables : public QObject {
    Q_OBJECT

private slots:
    void mergedChart_data();
    void mergedChart();
    void mergedChartQString();
    void stockAccount_data();
    void stockAccount();
};

void TestCodeTables::mergedChart_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("merged");

    // Per these rows, map matches on the first six characters without regard to letter case, so
    // "11800b" and "11800B123" give the same merged code as "11800B".
    QTest::newRow("first pair") << QByteArray("11800B") << QByteArray("118004070");
    QTest::newRow("lower case") << QByteArray("11800b") << QByteArray("118004070");
    QTest::newRow("characters after the sixth dropped") << QByteArray("11800B123") << QByteArray("118004070");
    QTest::newRow("shared merged code") << QByteArray("11813A") << QByteArray("118114069");
    // Two different trailing bank numbers give the same merged code, and a "D" code maps apart
    // from its "C" sibling, so the characters past the sixth take no part in the match.
    QTest::newRow("credit bank 12") << QByteArray("01754C12") << QByteArray("017543106");
    QTest::newRow("credit bank 58") << QByteArray("01754C58") << QByteArray("017543106");
    QTest::newRow("debit bank 02") << QByteArray("01754D02") << QByteArray("017543116");
    QTest::newRow("last pair") << QByteArray("41851K") << QByteArray("418514008");
    QTest::newRow("trailing blanks") << QByteArray("91903U   ") << QByteArray("919034007");
    // An input that matches no pair comes back as given, so mapping an already merged code is a
    // no-op.
    QTest::newRow("already merged") << QByteArray("118004070") << QByteArray("118004070");
    QTest::newRow("shorter than six") << QByteArray("11800") << QByteArray("11800");
    // Leading blanks are not trimmed before the match, since "  1180" is not a known code, but the
    // unmatched result still comes back trimmed.
    QTest::newRow("leading blanks do not match") << QByteArray("  11800B") << QByteArray("11800B");
    QTest::newRow("unknown keeps its case") << QByteArray(" 01abc  ") << QByteArray("01abc");
    // A neighbouring letter on a known prefix is not a fallback match; only listed pairs convert.
    QTest::newRow("letter next to a pair") << QByteArray("11800C") << QByteArray("11800C");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestCodeTables::mergedChart()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, merged);
    // The QByteArray is viewed with an explicit size rather than as a C string, so the empty row
    // passes a zero-length view.
    const std::string result = MergedChart::map(std::string_view(code.constData(), std::size_t(code.size())));
    QCOMPARE(QByteArray::fromStdString(result), merged);
}

void TestCodeTables::mergedChartQString()
{
    QCOMPARE(MergedChart::map(QStringLiteral("81892t")), QStringLiteral("818924007"));
    QCOMPARE(MergedChart::map(QStringLiteral(" 123 ")), QStringLiteral("123"));
    // The exact count guards against a pair being dropped or duplicated while the table is edited.
    QCOMPARE(MergedChart::pairs().size(), std::size_t(24));
}

void TestCodeTables::stockAccount_data()
{
    QTest::addColumn<QByteArray>("classItemNo");
    QTest::addColumn<QByteArray>("account");

    // Numbers below the first covered value have no account and yield an empty view, not an error.
    QTest::newRow("00000") << QByteArray("00000") << QByteArray("");
    QTest::newRow("00999") << QByteArray("00999") << QByteArray("");
    // A value listed on its own takes precedence over the range that covers it: 01000 and 05000
    // give a different account from 01001 and 05999 in the same span.
    QTest::newRow("01000 single") << QByteArray("01000") << QByteArray("016423068");
    QTest::newRow("01001 range start") << QByteArray("01001") << QByteArray("016413068");
    QTest::newRow("03000 inside the range") << QByteArray("03000") << QByteArray("016413068");
    QTest::newRow("05000 single inside the range") << QByteArray("05000") << QByteArray("016423068");
    QTest::newRow("05999 range end") << QByteArray("05999") << QByteArray("016413068");
    // Rows marked gap sit between covered spans and expect an empty result, pinning both ends of
    // each span.
    QTest::newRow("06000 gap") << QByteArray("06000") << QByteArray("");
    QTest::newRow("07999 gap") << QByteArray("07999") << QByteArray("");
    QTest::newRow("08000") << QByteArray("08000") << QByteArray("016423080");
    QTest::newRow("12000") << QByteArray("12000") << QByteArray("016423080");
    QTest::newRow("12999") << QByteArray("12999") << QByteArray("016413080");
    QTest::newRow("13000 gap") << QByteArray("13000") << QByteArray("");
    QTest::newRow("15000") << QByteArray("15000") << QByteArray("016423067");
    QTest::newRow("19999") << QByteArray("19999") << QByteArray("016413067");
    QTest::newRow("22001") << QByteArray("22001") << QByteArray("016413057");
    QTest::newRow("26000") << QByteArray("26000") << QByteArray("016423057");
    // Within one span the single value and the range end can point to different accounts, as 34000
    // and 34999 show here.
    QTest::newRow("30000 clearing 066") << QByteArray("30000") << QByteArray("016423066");
    QTest::newRow("34000 clearing 066") << QByteArray("34000") << QByteArray("016423066");
    QTest::newRow("34999") << QByteArray("34999") << QByteArray("016413070");
    QTest::newRow("38000") << QByteArray("38000") << QByteArray("016423022");
    QTest::newRow("42999") << QByteArray("42999") << QByteArray("016413022");
    QTest::newRow("46001") << QByteArray("46001") << QByteArray("016413021");
    QTest::newRow("50000") << QByteArray("50000") << QByteArray("016423021");
    QTest::newRow("54000") << QByteArray("54000") << QByteArray("016423058");
    QTest::newRow("58999") << QByteArray("58999") << QByteArray("016413058");
    QTest::newRow("61999 gap") << QByteArray("61999") << QByteArray("");
    QTest::newRow("62000") << QByteArray("62000") << QByteArray("016423079");
    QTest::newRow("67000") << QByteArray("67000") << QByteArray("016423079");
    QTest::newRow("67999") << QByteArray("67999") << QByteArray("016413079");
    QTest::newRow("69999 gap") << QByteArray("69999") << QByteArray("");
    // 70000 is covered and 70001 is not, so the last span ends exactly at 70000.
    QTest::newRow("70000") << QByteArray("70000") << QByteArray("016413069");
    QTest::newRow("70001") << QByteArray("70001") << QByteArray("");
    QTest::newRow("99999") << QByteArray("99999") << QByteArray("");
    // Input containing a non-digit or a blank yields no account instead of being parsed partially.
    QTest::newRow("not digits") << QByteArray("0A001") << QByteArray("");
    QTest::newRow("blanks") << QByteArray(" 1001") << QByteArray("");
}

void TestCodeTables::stockAccount()
{
    QFETCH(QByteArray, classItemNo);
    QFETCH(QByteArray, account);
    const std::string_view result =
        StockAccountTable::StockAccountOf(std::string_view(classItemNo.constData(), std::size_t(classItemNo.size())));
    // The result is copied into a QByteArray before comparing, so an empty view compares equal to
    // the empty expected value.
    QCOMPARE(QByteArray(result.data(), qsizetype(result.size())), account);
}

QTEST_GUILESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
