/*
 * Checks Currency, a fixed-point amount held as a signed 64-bit count of units of one
 * ten-thousandth. The tests cover parsing of decimal text and of digit fields with implied
 * decimals, the text forms, rounding to cents, and arithmetic at both ends of the range.
 * Operations whose result would not fit are expected to throw CurrencyOverflow with a fixed
 * message instead of wrapping, and each edge case probes the last value that fits and the first
 * that does not. The last two tests add real amounts many times, to show that totals stay exact
 * and that an overflowing batch is stopped.
 */
#include "core/db/Currency.h"
#include <QTest>
#include <limits>

using talvern::Currency;
using talvern::CurrencyOverflow;

class TestCurrency : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("units");
        // Units are ten-thousandths: 123 becomes 1,230,000 units and 0.0001 a single unit, so a
        // fifth decimal cannot be held and is refused.
        QTest::newRow("whole") << "123" << true << qint64(1230000);
        QTest::newRow("two decimals") << "123.45" << true << qint64(1234500);
        QTest::newRow("negative") << "-0.5" << true << qint64(-5000);
        QTest::newRow("blanks around") << "  7.25 " << true << qint64(72500);
        QTest::newRow("four decimals") << "0.0001" << true << qint64(1);
        QTest::newRow("five decimals refused") << "0.00001" << false << qint64(0);
        QTest::newRow("comma refused") << "1,5" << false << qint64(0);
        QTest::newRow("empty refused") << "" << false << qint64(0);
        QTest::newRow("sign alone refused") << "-" << false << qint64(0);
        QTest::newRow("two points refused") << "1.2.3" << false << qint64(0);
        // Twenty digits is far past the 64-bit range of units, so the text is refused rather than
        // wrapped.
        QTest::newRow("overflow refused") << "99999999999999999999" << false << qint64(0);
        QTest::newRow("point alone refused") << "." << false << qint64(0);
        QTest::newRow("tabs around") << "\t7.25\t" << true << qint64(72500);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, units);
        const auto c = Currency::parse(text);
        QCOMPARE(c.has_value(), ok);
        if (ok)
            QCOMPARE(c->units(), units);
    }

    void impliedDecimals_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("fixed");
        // Leading zeros are allowed, and the last two digits are the decimals: 00000012345 is
        // 123.45.
        QTest::newRow("eleven digits") << "00000012345" << 2 << true << "123.45";
        QTest::newRow("blanks around digits") << " 0012345 " << 2 << true << "123.45";
        QTest::newRow("sign refused") << "-0012345" << 2 << false << "";
        QTest::newRow("point refused") << "0012.345" << 2 << false << "";
        QTest::newRow("all blank refused") << "     " << 2 << false << "";
        QTest::newRow("largest card amount") << "99999999999" << 2 << true << "999999999.99";
        // With two implied decimals this is 90,000,000,000,000,000.00. In units that is 9 × 10^20,
        // beyond the largest 64-bit value of about 9.22 × 10^18.
        QTest::newRow("out of range refused") << "9000000000000000000" << 2 << false << "";
    }
    void impliedDecimals()
    {
        QFETCH(QString, digits);
        QFETCH(int, decimals);
        QFETCH(bool, ok);
        QFETCH(QString, fixed);
        const auto c = Currency::fromImpliedDecimals(digits.toStdString(), decimals);
        QCOMPARE(c.has_value(), ok);
        if (ok)
            QCOMPARE(c->toFixed(2), fixed);
    }

    void texts_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("zero") << qint64(0) << "0" << "0.00" << "0.00";
        // toString drops trailing zeros (12.5), while toFixed and toGrouped keep two places.
        QTest::newRow("half") << qint64(125000) << "12.5" << "12.50" << "12.50";
        QTest::newRow("millions") << qint64(12345678900) << "1234567.89" << "1234567.89" << "1,234,567.89";
        QTest::newRow("negative thousands") << qint64(-10000000) << "-1000" << "-1000.00" << "-1,000.00";
        // -50 units is -0.005, and half a cent rounds away from zero to -0.01.
        QTest::newRow("rounds half away") << qint64(-50) << "-0.005" << "-0.01" << "-0.01";
        QTest::newRow("exactly three digits") << qint64(9990000) << "999" << "999.00" << "999.00";
        // The largest count of units prints all four decimals in plain form and rounds down to .58
        // when fixed.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477.5807" << "922337203685477.58"
                                 << "922,337,203,685,477.58";
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477.5808"
                                  << "-922337203685477.58" << "-922,337,203,685,477.58";
    }
    void texts()
    {
        QFETCH(qint64, units);
        QFETCH(QString, plain);
        QFETCH(QString, fixed);
        QFETCH(QString, grouped);
        const auto c = Currency::fromUnits(units);
        QCOMPARE(c.toString(), plain);
        QCOMPARE(c.toFixed(2), fixed);
        QCOMPARE(c.toGrouped(), grouped);
    }

    void roundedCents_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("half a cent up") << qint64(50) << qint64(1);
        QTest::newRow("just under half a cent") << qint64(49) << qint64(0);
        QTest::newRow("minus half a cent") << qint64(-50) << qint64(-1);
        QTest::newRow("just over minus half a cent") << qint64(-49) << qint64(0);
        QTest::newRow("whole cents kept") << qint64(12300) << qint64(123);
        // 150 units is 1.5 cents, which rounds away from zero to 2.
        QTest::newRow("a cent and a half") << qint64(150) << qint64(2);
    }
    void roundedCents()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, cents);
        QCOMPARE(Currency::fromUnits(units).roundedCents(), cents);
    }

    // Each operation at the edge of the range: the last result that fits, and the first that does not.
    void arithmeticAtTheEdges_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("result");
        const qint64 max = std::numeric_limits<qint64>::max(), min = std::numeric_limits<qint64>::min();
        QTest::newRow("sum reaching the largest") << "+" << max - 5 << qint64(5) << true << max;
        QTest::newRow("sum past the largest") << "+" << max - 5 << qint64(6) << false << qint64(0);
        QTest::newRow("sum past the smallest") << "+" << min + 5 << qint64(-6) << false << qint64(0);
        QTest::newRow("+= past the largest") << "+=" << max << qint64(1) << false << qint64(0);
        QTest::newRow("difference reaching the smallest") << "-" << min + 5 << qint64(5) << true << min;
        QTest::newRow("difference past the smallest") << "-" << min + 5 << qint64(6) << false << qint64(0);
        QTest::newRow("difference past the largest") << "-" << max << qint64(-1) << false << qint64(0);
        QTest::newRow("-= past the smallest") << "-=" << min << qint64(1) << false << qint64(0);
        QTest::newRow("negating the smallest") << "neg" << min << qint64(0) << false << qint64(0);
        // max / 3 is 3,074,457,345,618,258,602, and times 3 that is one short of max. Adding one
        // before multiplying lands two past max.
        QTest::newRow("product that fits") << "*" << max / 3 << qint64(3) << true << max / 3 * 3;
        QTest::newRow("product past the largest") << "*" << max / 3 + 1 << qint64(3) << false << qint64(0);
        QTest::newRow("product past the smallest") << "*" << max / 3 + 1 << qint64(-3) << false << qint64(0);
        // fromCents multiplies by 100 and fromWhole by 10,000 to get units, so one more than max
        // divided by that factor cannot fit.
        QTest::newRow("cents past the range") << "cents" << max / 100 + 1 << qint64(0) << false << qint64(0);
        QTest::newRow("whole past the range") << "whole" << max / 10000 + 1 << qint64(0) << false << qint64(0);
    }
    void arithmeticAtTheEdges()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(bool, fits);
        QFETCH(qint64, result);
        const Currency a = Currency::fromUnits(left), b = Currency::fromUnits(right);
        auto compute = [&]() -> Currency {
            // Compound operators work on a copy, so a stays as fetched for the other cases.
            Currency c = a;
            if (operation == u"+") return a + b;
            if (operation == u"-") return a - b;
            if (operation == u"+=") return c += b;
            if (operation == u"-=") return c -= b;
            if (operation == u"neg") return -a;
            // The product takes the right-hand column as a plain integer factor, not as a
            // Currency.
            if (operation == u"*") return a * right;
            if (operation == u"cents") return Currency::fromCents(left);
            return Currency::fromWhole(left);
        };
        if (fits) {
            QCOMPARE(compute().units(), result);
        } else {
            try {
                const Currency wrapped = compute();
                // Reaching this line means the operation returned instead of throwing; the value
                // it produced is reported.
                QFAIL(qPrintable(QStringLiteral("no error; the result wrapped to %1").arg(wrapped.units())));
            } catch (const CurrencyOverflow& e) {
                QCOMPARE(QString::fromLatin1(e.what()),
                         QStringLiteral("An amount is out of range: a total went past plus or minus "
                                        "922,337,203,685,477.58."));
            }
        }
    }

    // The batch of the report that printed a negative total: 930,000 receipts of 999,999,999.99.
    void largeBatchTotalIsRefused()
    {
        const Currency receipt = *Currency::parse("999999999.99");
        Currency total;
        bool refused = false;
        int added = 0;
        try {
            // Each receipt is 9,999,999,999,900 units and the largest total is
            // 9,223,372,036,854,775,807 units. So 922,337 receipts fit, and the next one throws
            // before added is incremented.
            for (; added < 930000; ++added)
                total += receipt;
        } catch (const CurrencyOverflow&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(added, 922337);
        // After the refused addition the total is still positive, not wrapped to a negative
        // amount.
        QVERIFY(total > Currency());
    }

    void sumsAreExact()
    {
        // A tenth added ten thousand times is exactly a thousand: no binary fraction creeps in.
        Currency sum;
        const Currency tenth = *Currency::parse("0.1");
        for (int i = 0; i < 10000; ++i)
            sum += tenth;
        // A tenth is 1,000 units, so ten thousand of them make exactly 10,000,000 units, the value
        // of fromWhole(1000).
        QCOMPARE(sum, Currency::fromWhole(1000));
    }
};

QTEST_APPLESS_MAIN(TestCurrency)
#include "tst_currency.moc"
