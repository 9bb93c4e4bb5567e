/*
 * Tests the text that EditRunLines builds for an edit-run report. BuildPrintLine must put each of
 * the 83 card columns under the ruler digits that name it, and an invalid type must give back the
 * card text unchanged. LocNo joins a type letter, the last four digits of a position and a code.
 * BatchTotalText writes cents in three-digit groups with two decimals and a leading minus.
 */
#include "CardTestText.h"
#include "cardload/EditRunLines.h"
#include <QtTest>

using namespace talvern;

class TestEditRunLines : public QObject {
    Q_OBJECT
private slots:
    // Every character of a card line stands under the ruler digits of its card column, and the
    // captions, rulers and line of a type have one length.
    void cardLineUnderItsRulers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::newRow("receipt") << 0 << 95;
        QTest::newRow("payment") << 1 << 95;
        QTest::newRow("journal") << 2 << 94;
        QTest::newRow("stores issue") << 3 << 97;
        QTest::newRow("salary") << 4 << 95;
    }

    void cardLineUnderItsRulers()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        // Each column holds a character of its own: columns 1-83 as "!" to "s".
        std::string text;
        // With a different character in every column, a character shown under the wrong ruler
        // digits is seen at once: column 1 holds '!' and column 83 holds 's'.
        for (int c = 1; c <= VoucherCard::Columns; ++c)
            text.push_back(static_cast<char>('!' + c - 1));
        const VoucherCard card(text);
        const QString line = EditRunLines::BuildPrintLine(card, static_cast<CardDataType>(type));
        const auto& block = EditRunLines::ColumnCaptions()[static_cast<std::size_t>(type)];
        QCOMPARE(line.size(), length);
        QCOMPARE(static_cast<int>(block.line1.size()), length);
        QCOMPARE(static_cast<int>(block.line2.size()), length);
        QCOMPARE(static_cast<int>(block.tens.size()), length);
        QCOMPARE(static_cast<int>(block.units.size()), length);
        QList<int> shown;
        for (int p = 0; p < length; ++p) {
            const char tens = block.tens[static_cast<std::size_t>(p)];
            const char units = block.units[static_cast<std::size_t>(p)];
            // A blank tens digit marks a gap between fields. Its units digit must be blank as
            // well, and the line must have a space there.
            if (tens == ' ') {
                QCOMPARE(units, ' ');
                QCOMPARE(line[p], QLatin1Char(' '));
                continue;
            }
            // The two ruler digits give the column number, e.g. tens '2' over units '3' is column
            // 23. That number is passed straight to card.at.
            const int column = (tens - '0') * 10 + (units - '0');
            QCOMPARE(line[p], QLatin1Char(card.at(column)));
            shown << column;
        }
        // Every column once, in card order.
        QCOMPARE(shown.size(), 83);
        // Requiring 1..83 in order fails on any column that is repeated, skipped or moved.
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i], i + 1);
    }

    // The card text holds a comma, and it still comes back whole when the type is Invalid.
    void invalidCardLineIsTheCard()
    {
        const VoucherCard card(std::string_view("XYZ,NOT SPLIT HERE"));
        QCOMPARE(EditRunLines::BuildPrintLine(card, CardDataType::Invalid), card.toQString());
    }

    void locNo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("payment 12") << 1 << qint64(12) << "AB" << "P0012AB";
        QTest::newRow("stores issue 9999") << 3 << qint64(9999) << "Z1" << "V9999Z1";
        // Position 123456 keeps only 3456 behind the receipt letter R.
        QTest::newRow("above 9999 keeps the last four digits") << 0 << qint64(123456) << "Z1" << "R3456Z1";
        QTest::newRow("invalid type has no letter") << 5 << qint64(7) << "Z1" << "0007Z1";
        // A position above 32767, here 40001, still gives its last four digits, 0001.
        QTest::newRow("above 32767") << 4 << qint64(40001) << "Y2" << "S0001Y2";
    }

    void locNo()
    {
        QFETCH(int, type);
        QFETCH(qint64, position);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(EditRunLines::LocNo(static_cast<CardDataType>(type), position, code), expected);
    }

    void batchTotalText_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "000,000,000.00";
        QTest::newRow("1234.5") << qint64(123450) << "000,001,234.50";
        // Ten digits before the point fill a fourth group, which is not zero-padded.
        QTest::newRow("ten digits") << qint64(123456789000) << "1,234,567,890.00";
        QTest::newRow("negative") << qint64(-123450) << "-000,001,234.50";
        // The minus goes before the zero-padded groups, even for a single cent.
        QTest::newRow("one cent below zero") << qint64(-1) << "-000,000,000.01";
        QTest::newRow("twelve digits") << qint64(99999999999999) << "999,999,999,999.99";
    }

    void batchTotalText()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, expected);
        QCOMPARE(EditRunLines::BatchTotalText(Currency::fromCents(cents)), expected);
    }
};

QTEST_MAIN(TestEditRunLines)
#include "tst_editrunlines.moc"
