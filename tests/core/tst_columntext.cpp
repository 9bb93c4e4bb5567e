/*
 * Checks the column helpers that build fixed-width text. They cover right alignment that never
 * cuts, padding that cuts to the width, and a variant that pads with a capped number of blanks.
 * They also cover thousands grouping of whole numbers and right-aligned currency amounts rounded
 * to two decimals and grouped. Each test is table-driven, with the expected text written out in
 * full.
 */
#include "core/ColumnText.h"
#include <QtTest>

using namespace talvern;

class TestColumnText : public QObject {
    Q_OBJECT
private slots:
    void columns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right-aligned, short") << "right" << "42" << 5 << "   42";
        QTest::newRow("right-aligned, exact") << "right" << "12345" << 5 << "12345";
        // Right alignment only pads; text longer than the width comes back unchanged.
        QTest::newRow("right-aligned, wider stays whole") << "right" << "1234567" << 5 << "1234567";
        QTest::newRow("right-aligned, empty") << "right" << "" << 2 << "  ";
        QTest::newRow("pad or cut, padded") << "padOrCut" << "AB" << 5 << "AB   ";
        QTest::newRow("pad or cut, cut") << "padOrCut" << "ABCDEFG" << 5 << "ABCDE";
        QTest::newRow("pad or cut, zero width") << "padOrCut" << "AB" << 0 << "";
        // Width 12 gives only nine characters: AB and seven blanks. Width 5 below pads to the full
        // width because fewer than seven blanks are needed.
        QTest::newRow("pad cut, seven blanks at most") << "padCut" << "AB" << 12 << "AB       ";
        QTest::newRow("pad cut, cut") << "padCut" << "ABCDEFGHIJ" << 4 << "ABCD";
        QTest::newRow("pad cut, short width") << "padCut" << "AB" << 5 << "AB   ";
    }
    void columns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        // The kind column picks the helper; any kind other than right and padOrCut means padCut.
        const QString got = kind == "right"      ? rightAligned(text, width)
                            : kind == "padOrCut" ? padOrCut(text, width)
                                                 : padCut(text, width);
        QCOMPARE(got, expected);
    }

    void groupedThousands_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three digits") << qint64(999) << "999";
        QTest::newRow("four digits") << qint64(1000) << "1,000";
        QTest::newRow("seven digits") << qint64(1234567) << "1,234,567";
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("negative, three digits") << qint64(-123) << "-123";
        // The minus sign is not counted in a group: -123456 gives -123,456, with no comma after
        // the sign.
        QTest::newRow("negative, six digits") << qint64(-123456) << "-123,456";
    }
    void groupedThousands()
    {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QCOMPARE(talvern::groupedThousands(number), expected);
    }

    void rightAlignedAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // 1234567.891 rounds to 1,234,567.89, which is twelve characters, so three blanks fill the
        // width of 15.
        QTest::newRow("grouped and aligned") << "1234567.891" << 15 << "   1,234,567.89";
        QTest::newRow("negative") << "-1500" << 10 << " -1,500.00";
        QTest::newRow("wider than the column stays whole") << "123456789" << 10 << "123,456,789.00";
    }
    void rightAlignedAmount()
    {
        QFETCH(QString, amount);
        QFETCH(int, width);
        QFETCH(QString, expected);
        const auto value = Currency::parse(amount);
        // A failed parse fails the row here, before any formatting is tried.
        QVERIFY(value);
        QCOMPARE(talvern::rightAlignedAmount(*value, width), expected);
    }
};

QTEST_GUILESS_MAIN(TestColumnText)
#include "tst_columntext.moc"
