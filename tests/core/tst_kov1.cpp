/*
 * Table-driven checks of Kov1's free helpers: date text to number and back, QDate to number, digit
 * and quote tests on text, word splitting into a list, month name loading, and
 * CheckRegionalSettings with a fixed clock and scripted dialogs. Each _data slot adds rows that
 * the matching slot reads with QFETCH, so a new case needs only another newRow line.
 */
#include "core/CheckRegionalSettings.h"
#include "core/Kov1.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QTest>

using namespace talvern;

class TestKov1 : public QObject {
    Q_OBJECT

private slots:
    void dateTextToNumber_data();
    void dateTextToNumber();
    void dateNumberToText_data();
    void dateNumberToText();
    void dateNumberOfADate();
    void isAllDigits_data();
    void isAllDigits();
    void containsQuote_data();
    void containsQuote();
    void splitWords_data();
    void splitWords();
    void splitWordsKeepsTheTextAndGrowsTheList();
    void loadLookupTables();
    void regionalSettingsAccepted();
    void regionalSettingsRefusedEndsTheProgram();
};

void TestKov1::dateTextToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("number");

    QTest::newRow("dd/mm/yyyy") << "25/12/2021" << true << 20211225;
    QTest::newRow("one-digit day and month with dashes") << "5-3-2021" << true << 20210305;
    QTest::newRow("two-digit form of the same date") << "05/03/2021" << true << 20210305;
    QTest::newRow("mixed separators") << "05-03/2021" << true << 20210305;
    // A three-digit day keeps only its last two digits, so 123 becomes day 23.
    QTest::newRow("three-digit day keeps its last two digits") << "123/4/2021" << true << 20210423;
    // Some texts count as converted yet yield 0: eight digits with no separator, empty text, and
    // text whose first separator comes after the day-month part.
    QTest::newRow("eight digits without separator") << "20210305" << true << 0;
    QTest::newRow("empty text") << "" << true << 0;
    QTest::newRow("separator only after the day-month area") << "0503/2021" << true << 0;
    // A two-digit year, non-digits in any part, an empty day or a signed part give no value at
    // all.
    QTest::newRow("two-digit year") << "05/03/21" << false << 0;
    QTest::newRow("letters for the day") << "ab/03/2021" << false << 0;
    QTest::newRow("empty day") << "/03/2021" << false << 0;
    QTest::newRow("letters in the year") << "05/03/20x1" << false << 0;
    QTest::newRow("signed month") << "05/-3/2021" << false << 0;
}

void TestKov1::dateTextToNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, number);

    // DateTextToNumber returns an optional, and its value is read only when a conversion is
    // expected, because dereferencing an empty optional is not allowed.
    const auto result = DateTextToNumber(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, number);
}

void TestKov1::dateNumberToText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    // Eight digits format as dd/mm/yyyy, six as mm/yyyy, and nine give empty text.
    QTest::newRow("yyyymmdd") << 20210305 << "05/03/2021";
    QTest::newRow("yyyymm") << 202103 << "03/2021";
    QTest::newRow("nine digits") << 202103051 << "";
    QTest::newRow("round trip of the last day of a year") << 19941231 << "31/12/1994";
}

void TestKov1::dateNumberToText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(DateNumberToText(number), text);
}

void TestKov1::dateNumberOfADate()
{
    QCOMPARE(dateNumber(QDate(2026, 3, 5)), 20260305);
    QCOMPARE(dateNumber(QDate(1994, 12, 31)), 19941231);
    // An invalid QDate gives 0.
    QCOMPARE(dateNumber(QDate()), 0);
}

void TestKov1::isAllDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");

    // IsAllDigits returns an int, 1 or 0 here, and counts empty text as all digits; blanks, signs
    // and digits of another script give 0.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("all ten digits") << "0123456789" << 1;
    QTest::newRow("letter") << "12a4" << 0;
    QTest::newRow("blank") << "12 4" << 0;
    QTest::newRow("sign") << "-12" << 0;
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0662") << 0;
}

void TestKov1::isAllDigits()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(IsAllDigits(text), result);
}

void TestKov1::containsQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");

    QTest::newRow("surname with apostrophe") << "O'Neil" << true;
    QTest::newRow("quote at the end") << "ABC'" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("plain surname") << "Okafor" << false;
    // Only the single quote counts; double quotes give false.
    QTest::newRow("double quote is not a quote") << "say \"hi\"" << false;
}

void TestKov1::containsQuote()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QCOMPARE(ContainsQuote(text), result);
}

void TestKov1::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected"); // words(1) .. words(count)

    // Commas, parentheses and the full stop act as separators at counts 5 and 2, but at count 100
    // only blanks split, so the punctuation stays on the words.
    const QString sample = QStringLiteral("ALPHA, BETA (GAMMA).");
    QTest::newRow("count 5") << sample << 5 << QStringList{"ALPHA", "BETA", "GAMMA", "", ""};
    QTest::newRow("count 2 drops later words") << sample << 2 << QStringList{"ALPHA", "BETA"};
    // At count 100 the three blank-separated pieces are followed by empty strings until the list
    // holds 100 entries.
    QStringList blanksOnly{"ALPHA,", "BETA", "(GAMMA)."};
    while (blanksOnly.size() < 100)
        blanksOnly << QString();
    QTest::newRow("count 100 splits at blanks only") << sample << 100 << blanksOnly;
    QTest::newRow("empty text clears the words") << "" << 3 << QStringList{"", "", ""};
    QTest::newRow("runs of separators and a word at the end")
        << "  one,,(two)  three" << 4 << QStringList{"one", "two", "three", ""};
    // With count 0, the list keeps only the text itself.
    QTest::newRow("count 0 stores nothing") << "one two" << 0 << QStringList{};
}

void TestKov1::splitWords()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    // words[0] holds the input and words[1..count] start as "stale", so the checks show that
    // SplitWords overwrites each slot, blanks those that get no word, and leaves words[0]
    // unchanged.
    QStringList words{text};
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("stale");
    SplitWords(words, count);
    // A size of count + 1 shows that no slot is added or removed when the list already has room.
    QCOMPARE(words.size(), count + 1);
    QCOMPARE(words.mid(1), expected);
    QCOMPARE(words.at(0), text);
}

void TestKov1::splitWordsKeepsTheTextAndGrowsTheList()
{
    QStringList words{QStringLiteral("a b c")};
    // Starting from a list that holds only the text, SplitWords grows it to count + 1 entries.
    SplitWords(words, 2);
    QCOMPARE(words, (QStringList{"a b c", "a", "b"}));

    // Elements past count are not touched.
    QStringList longer{QStringLiteral("x"), QStringLiteral("old1"), QStringLiteral("old2"), QStringLiteral("keep")};
    SplitWords(longer, 2);
    // With count 2 on "x", slot 1 gets x and slot 2 is blanked, while slot 3 keeps its value.
    QCOMPARE(longer, (QStringList{"x", "x", "", "keep"}));
}

void TestKov1::loadLookupTables()
{
    Kov1State state;
    LoadLookupTables(state);
    QCOMPARE(state.MonthNames.size(), 13);
    QCOMPARE(state.MonthNames.at(0), QStringLiteral("All"));
    QCOMPARE(state.MonthNames.at(1), QStringLiteral("January"));
    QCOMPARE(state.MonthNames.at(9), QStringLiteral("September"));
    QCOMPARE(state.MonthNames.at(12), QStringLiteral("December"));
    // A second load still leaves 13 names, with index 0 "All" and 1 to 12 the months, so the
    // loader replaces the list instead of appending.
    LoadLookupTables(state);
    QCOMPARE(state.MonthNames.size(), 13);
}

void TestKov1::regionalSettingsAccepted()
{
    Kov1State state;
    state.TaskStartDate = 20260615;
    state.TaskStartTime = QStringLiteral("09:00:00");
    FixedClock clock;
    ScriptedDialogs dialogs;
    int ended = 0;

    // On success the end callback is not called, the given company name is stored, TaskStartDate
    // becomes 0, TaskStartTime becomes empty and NewLine becomes CR LF.
    QVERIFY(CheckRegionalSettings(state, QStringLiteral("Tenuro Kesande University"), clock, dialogs, [&] { ++ended; }));
    QCOMPARE(ended, 0);
    QCOMPARE(state.ReportCompanyName, QStringLiteral("Tenuro Kesande University"));
    QCOMPARE(state.TaskStartDate, 0);
    QCOMPARE(state.TaskStartTime, QString());
    QCOMPARE(state.NewLine, QStringLiteral("\r\n"));
}

void TestKov1::regionalSettingsRefusedEndsTheProgram()
{
    Kov1State state;
    state.ReportCompanyName = QStringLiteral("before");
    state.TaskStartDate = 20260615;
    // A FixedClock holding an invalid QDateTime makes the date unreadable, which leads to the
    // refusal.
    FixedClock unreadableDate{QDateTime()};
    ScriptedDialogs dialogs;
    dialogs.expectMessage(
        "Please Set Date, Time, Number & Currency FORMATS in \r\n"
        "Control Panel (International) As follow\r\n\r\n"
        "         DATE:\r\n"
        "           SHORT:        03/01/1995\r\n"
        "            LONG:         Sunday, 05 March, 1995\r\n"
        "          TIME:             08:44:01\r\n"
        "          NUMBER:      1,234.22 (Two Decimal Places)\r\n"
        "          CURRENCY:  #1.22\r\n\r\n"
        "And LOGIN LATER\r\n\r\n"
        "                           Thanks");
    int ended = 0;

    // Refusal returns false, calls the end callback once, leaves ReportCompanyName and
    // TaskStartDate as they were, and shows exactly one message with an empty title.
    QVERIFY(!CheckRegionalSettings(state, QStringLiteral("after"), unreadableDate, dialogs, [&] { ++ended; }));
    QCOMPARE(ended, 1);
    QCOMPARE(state.ReportCompanyName, QStringLiteral("before"));
    QCOMPARE(state.TaskStartDate, 20260615);
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().at(0).title, QString());
}

QTEST_GUILESS_MAIN(TestKov1)
#include "tst_kov1.moc"
