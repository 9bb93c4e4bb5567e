/*
 * Qt Test cases for the card-reading layer: splitting a card file into numbered cards, the star
 * rule on type-8 cards, sorting a card into the passes that take it, the column labels used in
 * messages, and the field conversions. Each data-driven slot pairs a _data function that builds
 * rows, mostly through cardText so a row shows which column holds what, with a slot that fetches
 * the row, runs the code under test and compares. readAll turns the reader's output into
 * "position|text" strings, so line splitting and position counting are checked together.
 */
#include "CardTestText.h"
#include "cardload/CardColumns.h"
#include "cardload/CardFileReader.h"
#include "cardload/CardRecognition.h"
#include "cardload/CardValues.h"
#include "cardload/StarRule.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

using namespace talvern;
using cardtest::cardText;

class TestCards : public QObject {
    Q_OBJECT

private slots:
    void readCardFile_data();
    void readCardFile();
    void missingFile();
    void starRule_data();
    void starRule();
    void recognition_data();
    void recognition();
    void columnNames();
    void conversions();
};

namespace {
// Drains the reader from wherever it stands. Each card's position, as the reader counts it, is put
// in front of the card's text with trailing blanks cut, so an expected row gives only the typed
// text and not the padding.
QStringList readAll(CardFileReader& reader)
{
    QStringList cards;
    VoucherCard card;
    while (reader.next(card)) {
        QString text = card.toQString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        cards << QString::number(reader.CardPosition()) + QLatin1Char('|') + text;
    }
    return cards;
}
} // namespace

void TestCards::readCardFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");  // position|card without its trailing blanks

    // These are digits repeated, so a cut shows how many columns survive: the 90-character line
    // keeps only its first 83.
    const QByteArray ninety = "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890";
    // A comma ends a card just as a newline does, and the piece after it takes the next position.
    QTest::newRow("comma ends a card") << QByteArray("R0001 12,SECOND\n") << QStringList{"1|R0001 12", "2|SECOND"};
    QTest::newRow("comma in column 50") << QByteArray(49, 'A') + ",REST\n"
                                        << QStringList{"1|" + QString(49, QLatin1Char('A')), "2|REST"};
    QTest::newRow("CRLF line ends") << QByteArray("ONE\r\nTWO\r\n") << QStringList{"1|ONE", "2|TWO"};
    QTest::newRow("CR line ends") << QByteArray("ONE\rTWO\r") << QStringList{"1|ONE", "2|TWO"};
    // After the bare CR that ends ONE, the piece 2B after the comma is a card of its own. So TWO
    // is 2, 2B is 3, and the last line, which has no line end, is 4.
    QTest::newRow("CR line ends, none at the end") << QByteArray("ONE\rTWO,2B\rTHREE") << QStringList{"1|ONE", "2|TWO", "3|2B", "4|THREE"};
    // The bare CR ends ONE. The CR LF that follows then ends an empty line at position 2, which is
    // skipped but still counted, so THREE is 3.
    QTest::newRow("CR then CR LF ends an empty line") << QByteArray("ONE\r\r\nTHREE\n") << QStringList{"1|ONE", "3|THREE"};
    QTest::newRow("mixed line ends") << QByteArray("ONE\nTWO\rTHREE\r\nFOUR") << QStringList{"1|ONE", "2|TWO", "3|THREE", "4|FOUR"};
    QTest::newRow("no newline at the end") << QByteArray("ONE\nTWO") << QStringList{"1|ONE", "2|TWO"};
    // Empty and all-blank lines give no card but still use up a position, which is why FOUR stays
    // at 4.
    QTest::newRow("blank lines counted and skipped") << QByteArray("ONE\n\n   \r\nFOUR\n") << QStringList{"1|ONE", "4|FOUR"};
    // The empty piece after the comma is position 2 and is dropped as blank, so TWO moves to 3.
    QTest::newRow("trailing comma gives a blank card") << QByteArray("ONE,\nTWO\n") << QStringList{"1|ONE", "3|TWO"};
    // The two commas and the newline end three empty pieces at positions 1 to 3, so X is the only
    // card and is 4.
    QTest::newRow("line of commas") << QByteArray(",,\nX\n") << QStringList{"4|X"};
    QTest::newRow("line of 90 characters") << ninety + "\n" << QStringList{"1|" + QString::fromLatin1(ninety.left(83))};
    QTest::newRow("line of 80 characters") << ninety.left(80) + "\r\n"
                                           << QStringList{"1|" + QString::fromLatin1(ninety.left(80))};
    // The line is not trimmed and quotes get no special handling: the leading blanks and the
    // quotes stay, and the comma still splits the line.
    QTest::newRow("leading blanks and quotes kept") << QByteArray("  \"Q\",X\n") << QStringList{"1|  \"Q\"", "2|X"};
    // Each byte is one column and is read back as Latin-1, so a byte above 127 takes one column
    // and does not start a multibyte sequence.
    QTest::newRow("one byte per column") << QByteArray("\xE9X\n") << QStringList{"1|" + QString::fromLatin1("\xE9X")};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestCards::readCardFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Ko202403.AB"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    CardFileReader reader;
    // A second open of the same path must start again from the first card with positions counted
    // from 1, which the next two checks prove.
    QVERIFY(reader.open(path));
    QCOMPARE(readAll(reader), expected);
    // Reading again from the start gives the same cards and positions, as each pass does.
    QVERIFY(reader.open(path));
    QCOMPARE(readAll(reader), expected);
}

// Opening a file that does not exist fails, and next on that reader then returns false and gives
// no card.
void TestCards::missingFile()
{
    QTemporaryDir dir;
    CardFileReader reader;
    QVERIFY(!reader.open(dir.filePath(QStringLiteral("none"))));
    VoucherCard card;
    QVERIFY(!reader.next(card));
}

// Each row is a card before and after StarRule, both built field by field, so the difference shows
// what the rule moved.
void TestCards::starRule_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // This type-8 card has text filling columns 59 to 79. The rule writes a star at 59 and moves
    // the text one column right within 59 to 79. The final Z drops off, and the batch from column
    // 80 is left alone.
    const QByteArray typed = cardText({{1, "C0001"}, {13, "8"}, {59, "LPO12INV999SRV77SUP9Z"}, {80, "07A1"}});
    // Column 59 is blank and the text starts at 60, so the only change is the star written into
    // 59.
    QTest::newRow("type 8 blank column 59") << cardText({{13, "8"}, {60, "TEXT"}}) << cardText({{13, "8"}, {59, "*TEXT"}});
    QTest::newRow("type 8 star already") << cardText({{13, "8"}, {59, "*TEXT"}}) << cardText({{13, "8"}, {59, "*TEXT"}});
    QTest::newRow("type 8 text from column 59")
        << typed << cardText({{1, "C0001"}, {13, "8"}, {59, "*LPO12INV999SRV77SUP9"}, {80, "07A1"}});
    // Type 8 in column 13 is enough even on a card that fits no data type: the star still appears
    // at 59.
    QTest::newRow("type 8 of no data type") << cardText({{1, "X"}, {13, "8"}}) << cardText({{1, "X"}, {13, "8"}, {59, "*"}});
    QTest::newRow("type 3 untouched") << cardText({{13, "3"}, {59, "TEXT"}}) << cardText({{13, "3"}, {59, "TEXT"}});
    // A stores issue keeps its date in columns 7 to 14, so column 13 holds a digit of the year.
    // For 05032080 that digit is 8, and the rule must still leave the card unchanged.
    const QByteArray issue2080 = cardText({{1, "00123V"}, {7, "05032080"}, {15, "4"}, {57, "00003"}});
    QTest::newRow("stores issue of 2080 untouched") << issue2080 << issue2080;
}

void TestCards::starRule()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    VoucherCard card = cardtest::card(before);
    StarRule(card);
    QCOMPARE(card.toQString(), cardtest::card(after).toQString());
}

// The letters are collected in the order of AllCardDataTypes, so an expected string with two
// passes, such as JV, follows that order.
void TestCards::recognition_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("passes");  // the letters of the passes that take the card, U for invalid

    // A receipt needs an upper-case R in column 1 and a 9 in column 13. Any other type, or a
    // lower-case r, sends it to the invalid pass.
    QTest::newRow("receipt") << cardText({{1, "R0001"}, {13, "9"}}) << "R";
    QTest::newRow("R with type 5") << cardText({{1, "R0001"}, {13, "5"}}) << "U";
    QTest::newRow("lower-case r") << cardText({{1, "r0001"}, {13, "9"}}) << "U";
    for (const char* t : {"1", "2", "3", "6", "7", "8"})
        QTest::addRow("payment type %s", t) << cardText({{1, "C0001"}, {13, t}}) << "P";
    QTest::newRow("C with type 4") << cardText({{1, "C0001"}, {13, "4"}}) << "U";
    QTest::newRow("C with type 9") << cardText({{1, "C0001"}, {13, "9"}}) << "U";
    QTest::newRow("journal") << cardText({{1, "01234"}, {13, "5"}}) << "J";
    QTest::newRow("zero voucher with type 9") << cardText({{1, "0"}, {13, "9"}}) << "U";
    // One card can belong to two passes. Here 01234 is a numeric journal voucher with type 5, and
    // the V in column 6 with 4 in column 15 also makes it a stores issue.
    QTest::newRow("journal like a stores issue") << cardText({{1, "01234V"}, {13, "5"}, {15, "4"}}) << "JV";
    QTest::newRow("stores issue") << cardText({{1, "00123V"}, {7, "05032024"}, {15, "4"}}) << "V";
    // In 05032031, column 13 reads 3, and in 05032080 it reads 8, which are both salary types. The
    // upper-case V in column 6 still keeps such a card out of the salary pass.
    QTest::newRow("stores issue of 2031") << cardText({{1, "00123V"}, {7, "05032031"}, {15, "4"}}) << "V";
    QTest::newRow("stores issue of 2080") << cardText({{1, "00123V"}, {7, "05032080"}, {15, "4"}}) << "V";
    QTest::newRow("stores issue with a point") << cardText({{1, "1.234V"}, {7, "05032024"}, {15, "4"}}) << "V";
    QTest::newRow("stores issue with type 5") << cardText({{1, "00123V"}, {7, "05032024"}, {15, "5"}}) << "U";
    // With a lower-case v the card is not a stores issue, and the 3 that the date puts in column
    // 13 makes 00123 a salary card.
    QTest::newRow("lower-case v of 2031") << cardText({{1, "00123v"}, {7, "05032031"}, {15, "4"}}) << "S";
    QTest::newRow("salary type 3") << cardText({{1, "00042"}, {13, "3"}}) << "S";
    QTest::newRow("salary type 8") << cardText({{1, "00042"}, {13, "8"}}) << "S";
    // A salary number must be a positive whole number: blanks around it are allowed, but zero, a
    // sign or a V in column 6 makes the card invalid.
    QTest::newRow("salary number with blanks") << cardText({{1, " 42  "}, {13, "3"}}) << "S";
    QTest::newRow("salary number 0") << cardText({{1, "00000"}, {13, "3"}}) << "U";
    QTest::newRow("salary number negative") << cardText({{1, "-0042"}, {13, "3"}}) << "U";
    QTest::newRow("salary with V in column 6") << cardText({{1, "00042V"}, {13, "3"}}) << "U";
    QTest::newRow("starts with X") << cardText({{1, "X"}}) << "U";
    QTest::newRow("only a batch") << cardText({{80, "01"}}) << "U";
    // A fully blank card is taken by no pass at all, not even the invalid one.
    QTest::newRow("blank") << cardText({}) << "";
}

// For every data type, CardDataTypes::of and belongsToPass must agree, so the set and the per-pass
// test cannot drift apart.
void TestCards::recognition()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, passes);
    const VoucherCard c = cardtest::card(card);
    const CardDataTypes types = CardDataTypes::of(c);
    QString letters;
    for (CardDataType t : AllCardDataTypes) {
        QCOMPARE(types.contains(t), belongsToPass(c, t));
        if (belongsToPass(c, t))
            letters += t == CardDataType::Invalid ? QStringLiteral("U") : QString::fromLatin1(dataTypeLetter(t).data(), 1);
    }
    QCOMPARE(letters, passes);
}

// The first column is padded to two digits and the second is written as given. The record-type
// labels instead pad the first column to three digits, so 13 becomes 013.
void TestCards::columnNames()
{
    QCOMPARE(CardColumns({1, 5}), std::string("CC 01-05"));
    QCOMPARE(CardColumns({42, 42}), std::string("CC 42-42"));
    QCOMPARE(CardColumns({80, 81}), std::string("CC 80-81"));
    QCOMPARE(recordTypeColumns(CardDataType::Payment), std::string("CC 013-13"));
    QCOMPARE(recordTypeColumns(CardDataType::Salary), std::string("CC 013-13"));
    QCOMPARE(recordTypeColumns(CardDataType::StoresIssue), std::string("CC 015-15"));
}

// processDate turns DDMMYYYY into the number YYYYMMDD, so 05032024 gives 20240305. The amount
// carries two implied decimals, so 00000012345 is 12345 cents. The chart code loses its blanks and
// is upper-cased.
void TestCards::conversions()
{
    const VoucherCard receipt = cardtest::card(cardText({{1, "R0001"}, {13, "9"}, {14, "05032024"}, {22, " ab12345 "},
                                                         {31, "00000012345"}}));
    QCOMPARE(CardValues::processDate(receipt, CardDataType::Receipt), std::optional<std::int32_t>(20240305));
    QCOMPARE(CardValues::amount(receipt, CardDataType::Receipt), Currency::fromCents(12345));
    QCOMPARE(CardValues::chartCode(receipt, CardDataType::Receipt), std::string("AB12345"));
    QCOMPARE(CardValues::CardDateText("05032024"), std::string("05/03/2024"));

    // A stores issue takes its date from columns 7 to 14 and its amount from the value in columns
    // 71 to 79, here 251000 cents. The nines in columns 31 to 41 are not read.
    const VoucherCard issue = cardtest::card(cardText({{1, "00123V"}, {7, "01122024"}, {15, "4"}, {31, "99999999999"},
                                                       {48, "01abcdefg"}, {63, "00012550"}, {71, "000251000"}}));
    QCOMPARE(CardValues::processDate(issue, CardDataType::StoresIssue), std::optional<std::int32_t>(20241201));
    QCOMPARE(CardValues::amount(issue, CardDataType::StoresIssue), Currency::fromCents(251000));
    QCOMPARE(CardValues::chartCode(issue, CardDataType::StoresIssue), std::string("01ABCDEFG"));

    // Leading blanks count as zeros, but a sign or a point makes the amount unreadable. A blank
    // inside the date also makes dateNumber give no value.
    QCOMPARE(CardValues::impliedAmount("     12345", 2), Currency::fromCents(12345));
    QCOMPARE(CardValues::impliedAmount("00000000000", 2), Currency::fromCents(0));
    QCOMPARE(CardValues::impliedAmount("-0000012345", 2), std::nullopt);
    QCOMPARE(CardValues::impliedAmount("00000123.45", 2), std::nullopt);
    QCOMPARE(CardValues::dateNumber(" 5032024"), std::nullopt);
}

QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
