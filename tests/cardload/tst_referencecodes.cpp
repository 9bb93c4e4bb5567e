#include "cardload/ReferenceCodes.h"
#include <QtTest>

using namespace talvern;

class TestReferenceCodes : public QObject {
    Q_OBJECT

private slots:
    void lookUps_data();
    void lookUps();
    void manyCodes();
};

void TestReferenceCodes::lookUps_data()
{
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QStringList>("suppliers");
    QTest::addColumn<QString>("kind");  // chart, bank or supplier
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");

    const QStringList charts = {"011234567", "01754D12", "01754c58", " 0123", "ab.1234", "A VERY LONG ACCOUNT CODE"};
    const QStringList suppliers = {"SUP01", "sup02", "AB   ", "SUPPLIER7"};
    auto row = [&](const char* name, const char* kind, const QByteArray& key, bool found) {
        QTest::newRow(name) << charts << suppliers << QString::fromLatin1(kind) << key << found;
    };
    row("chart exact", "chart", "011234567", true);
    row("chart other case", "chart", "AB.1234", true);
    row("chart with a trailing blank", "chart", "011234567 ", false);
    row("chart without its leading blank", "chart", "0123", false);
    row("chart with its leading blank", "chart", " 0123", true);
    row("chart prefix only", "chart", "01123456", false);
    row("chart longer than a slot", "chart", "a very long account code", true);
    row("chart blank", "chart", "         ", false);
    row("chart empty", "chart", "", false);
    row("chart SQL text", "chart", "'or 1=1--", false);
    row("bank as D", "bank", "12", true);
    row("bank as C in lower case", "bank", "58", true);
    row("bank unknown", "bank", "99", false);
    row("bank one column", "bank", "1", false);
    row("supplier exact", "supplier", "SUP01", true);
    row("supplier other case", "supplier", "SUP02", true);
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
    std::vector<std::string> charts;
    for (int i = 0; i < 5000; ++i)
        charts.push_back("C" + std::to_string(i * 7));
    const ReferenceCodes codes(charts, {});
    QCOMPARE(codes.chartCodeCount(), std::size_t(5000));
    for (int i = 0; i < 35000; ++i) {
        const std::string key = "c" + std::to_string(i);
        QCOMPARE(codes.LookUpChartCode(key), i % 7 == 0);
    }
}

QTEST_GUILESS_MAIN(TestReferenceCodes)
#include "tst_referencecodes.moc"
