// The steps of the trial balance that need no database: amount texts, bank contra codes,
// the two control breaks and the period arithmetic.
#include "core/Kov1State.h"
#include "trialbalance/AccountCloser.h"
#include "trialbalance/AmountText.h"
#include "trialbalance/BankContra.h"
#include "trialbalance/GroupSummer.h"
#include "trialbalance/MonthGroups.h"
#include "trialbalance/Period.h"
#include "trialbalance/TrialBalanceError.h"
#include <QLocale>
#include <QTest>
#include <limits>

using namespace talvern;
using namespace talvern::trialbalance;

namespace {
// Dereferences the parse result without checking it, so it takes only texts known to parse; the
// tests here pass it only such literals.
Currency money(const char* text) { return *Currency::parse(text); }

// A work line as expected: the 11-character key and the amount right-aligned in 18.
QString line(const char* key, const char* amount)
{
    // The key is taken as given, so callers write the 9-character code, the kind and the side
    // themselves. rightJustified pads without cutting, so line("A        1 ", "12.5") is the 11
    // key characters, then 14 blanks, then 12.5.
    return QString::fromLatin1(key) + QString::fromLatin1(amount).rightJustified(18, QLatin1Char(' '));
}

// Turns a work list into its texts, in order, so QCOMPARE shows any differing lines as readable
// strings.
QStringList texts(const WorkList& lines)
{
    QStringList out;
    for (const WorkLine& l : lines)
        out << l.text();
    return out;
}
} // namespace

class TestTrialBalanceLines : public QObject {
    Q_OBJECT

private slots:
    // Each expected text is exactly 18 characters long; for example 1234.50 loses its trailing
    // zero to become 1234.5 (6 characters) and gains 12 leading blanks.
    void amountTextIsPlainDecimalRightAligned_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing zero dropped") << "1234.50" << "            1234.5";
        QTest::newRow("zero") << "0" << "                 0";
        QTest::newRow("debit balance") << "-1500.25" << "          -1500.25";
        QTest::newRow("four decimals") << "0.0001" << "            0.0001";
        QTest::newRow("no thousands separator") << "1234567.89" << "        1234567.89";
        // Eighteen characters, sign included, fill the field with no blank; amountTooLongIsRefused
        // adds one digit more.
        QTest::newRow("exactly 18 characters") << "-12345678901234.56" << "-12345678901234.56";
    }
    void amountTextIsPlainDecimalRightAligned()
    {
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        QCOMPARE(amountText(*Currency::parse(amount)), expected);
    }

    // QLocale() copies the current default before German (comma as decimal point, dot for
    // grouping) is set. The default is put back before QCOMPARE, which returns on failure and
    // would otherwise leave German in force for the tests that follow.
    void amountTextIgnoresTheLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = amountText(money("1234.5"));
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("            1234.5"));
    }

    // Nineteen characters, one past the 18-wide field, throw rather than being cut.
    void amountTooLongIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(TrialBalanceError, amountText(money("-123456789012345.67")));
    }

    // Units are ten-thousandths, as the rows show: 1234.5 reads as 12345000 and 0.0001 reads as 1.
    // Leading blanks are allowed but trailing ones are not. Only an optional minus, ASCII digits,
    // and a point with digits on both sides and at most four decimals pass.
    void readAmountAcceptsOnlyTheStoredForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("right aligned") << "            1234.5" << true << qint64(12345000);
        QTest::newRow("negative") << "          -1500.25" << true << qint64(-15002500);
        // 0.00 without padding is accepted as well as the right-aligned form.
        QTest::newRow("carried zero") << "0.00" << true << qint64(0);
        QTest::newRow("four decimals") << "0.0001" << true << qint64(1);
        QTest::newRow("comma as decimal point") << "1234,5" << false << qint64(0);
        QTest::newRow("thousands separator") << "1,234.5" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("blanks only") << "      " << false << qint64(0);
        QTest::newRow("point without decimals") << "12." << false << qint64(0);
        QTest::newRow("point without whole part") << ".5" << false << qint64(0);
        QTest::newRow("plus sign") << "+5" << false << qint64(0);
        QTest::newRow("five decimals") << "1.23456" << false << qint64(0);
        QTest::newRow("blank inside") << "1 2" << false << qint64(0);
        QTest::newRow("trailing blank") << "12 " << false << qint64(0);
        // One unit past the largest 64-bit count: 922337203685477.5807 is exactly the int64
        // maximum in units, so the next value would overflow.
        QTest::newRow("beyond the largest amount") << "922337203685477.5808" << false << qint64(0);
        QTest::newRow("largest amount") << "922337203685477.5807" << true << std::numeric_limits<qint64>::max();
        // The smallest accepted amount is minus the largest, which is one unit above the 64-bit
        // minimum.
        QTest::newRow("smallest amount") << "-922337203685477.5807" << true << -std::numeric_limits<qint64>::max();
        // A non-ASCII digit is refused even though Unicode counts it as a digit.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("1\u0662") << false << qint64(0);
    }
    void readAmountAcceptsOnlyTheStoredForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        if (valid) {
            QCOMPARE(readAmountText(text).units(), units);
        } else {
            try {
                readAmountText(text);
                QFAIL("accepted");
            } catch (const TrialBalanceError& e) {
                // Every refusal quotes the text exactly as it was given, blanks included.
                QCOMPARE(e.message(), QStringLiteral("Amount_T \"%1\" is not a valid amount").arg(text));
            }
        }
    }

    // The rows show the code built from 01754, then a flag chosen by the exact bank text (31 for
    // 02, C for 12 and 58, D for the other banks here), then the bank, padded or cut to 9
    // characters. Bank 02 gives 01754 + 31 + 02, nine characters, so the padding blank falls off;
    // bank 2 is not read as 02.
    void bankContraCode_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("code");
        QTest::newRow("bank 02 flag 31, blank falls off") << "02" << "017543102";
        QTest::newRow("bank 12 flag C") << "12" << "01754C12 ";
        QTest::newRow("bank 58 flag C") << "58" << "01754C58 ";
        QTest::newRow("bank 05 flag D") << "05" << "01754D05 ";
        QTest::newRow("bank 99 flag D") << "99" << "01754D99 ";
        QTest::newRow("short bank padded") << "5" << "01754D5  ";
        QTest::newRow("empty bank padded") << "" << "01754D   ";
        QTest::newRow("bank 2 is not bank 02") << "2" << "01754D2  ";
    }
    void bankContraCode()
    {
        QFETCH(QString, bank);
        QFETCH(QString, code);
        QCOMPARE(BankContraCode(bank), code);
        // The length check holds for every row, the empty bank included.
        QCOMPARE(BankContraCode(bank).size(), 9);
    }

    // With " " as a debit and "1" as a credit, the rows show record types 1, 2, 3, 6, 7 and 9
    // turning the side round on the bank line, while types 4, 5, 8 and a blank type keep it.
    void bankGroupSide_data()
    {
        QTest::addColumn<QString>("recType");
        QTest::addColumn<QString>("drCr");
        QTest::addColumn<QString>("line");
        QTest::newRow("type 1 debit becomes credit") << "1" << " " << line("01754310211", "100");
        QTest::newRow("type 1 credit becomes debit") << "1" << "1" << line("0175431021 ", "100");
        QTest::newRow("type 2 debit") << "2" << " " << line("01754310221", "100");
        QTest::newRow("type 3 debit") << "3" << " " << line("01754310231", "100");
        QTest::newRow("type 6 credit") << "6" << "1" << line("0175431026 ", "100");
        QTest::newRow("type 7 debit") << "7" << " " << line("01754310271", "100");
        QTest::newRow("type 9 credit") << "9" << "1" << line("0175431029 ", "100");
        QTest::newRow("type 8 keeps credit") << "8" << "1" << line("01754310281", "100");
        QTest::newRow("type 8 keeps debit") << "8" << " " << line("0175431028 ", "100");
        QTest::newRow("type 4 keeps debit") << "4" << " " << line("0175431024 ", "100");
        QTest::newRow("type 5 keeps credit") << "5" << "1" << line("01754310251", "100");
        QTest::newRow("blank type keeps debit") << " " << " " << line("017543102  ", "100");
    }
    void bankGroupSide()
    {
        QFETCH(QString, recType);
        QFETCH(QString, drCr);
        QFETCH(QString, line);
        WorkList lines;
        // The key is bank 02's contra code 017543102 followed by the type and the given side;
        // AddBankGroupLine appends the resulting line to lines.
        AddBankGroupLine(makeGroupKey(BankContraCode("02"), recType, drCr), money("100"), lines);
        QCOMPARE(texts(lines), QStringList{line});
    }

    // makeGroupKey pads the code with blanks to 9 characters and turns an empty or null type or
    // side into one blank. Case is kept, so ab12 and AB12 differ, while a code that is already
    // padded gives the same key.
    void groupKeyPadsAndKeepsCase()
    {
        const GroupKey key = makeGroupKey("ab12", "", QString());
        QCOMPARE(key.code, QStringLiteral("ab12     "));
        QCOMPARE(key.recType, QLatin1Char(' '));
        QCOMPARE(key.drCr, QLatin1Char(' '));
        QVERIFY(!(key == makeGroupKey("AB12", " ", " ")));
        QVERIFY(key == makeGroupKey("ab12     ", " ", " "));
    }

    // GroupSummer adds up only runs of equal keys that follow one another. A/1/blank sums 10 + 2.5
    // = 12.5 and A/1/1 closes that group. When A/1/blank comes back it starts a third group of 1
    // instead of joining the first.
    void controlBreakSumsConsecutiveKeys()
    {
        QStringList closed;
        GroupSummer summer([&](const GroupKey& k, Currency total) { closed << WorkLine{k, total}.text(); });
        summer.add(makeGroupKey("A", "1", " "), money("10"));
        summer.add(makeGroupKey("A", "1", " "), money("2.5"));
        summer.add(makeGroupKey("A", "1", "1"), money("7"));
        summer.add(makeGroupKey("A", "1", " "), money("1"));  // comes back: a group of its own
        summer.finish();
        QCOMPARE(closed, (QStringList{line("A        1 ", "12.5"),
                                      line("A        11", "7"),
                                      line("A        1 ", "1")}));
    }

    // An all-blank group is reported when another key closes it (the 3) but dropped when it is
    // still open at finish (the 5). A second finish with nothing open reports nothing.
    void controlBreakDropsOnlyALastAllBlankGroup()
    {
        QStringList closed;
        GroupSummer summer([&](const GroupKey& k, Currency total) { closed << WorkLine{k, total}.text(); });
        summer.add(makeGroupKey("", "", ""), money("3"));
        summer.add(makeGroupKey("B", "2", " "), money("4"));
        summer.add(makeGroupKey("", "", ""), money("5"));
        summer.finish();
        QCOMPARE(closed, (QStringList{line("           ", "3"), line("B        2 ", "4")}));

        closed.clear();
        summer.finish();  // nothing open
        QVERIFY(closed.isEmpty());
    }

    // The groups come out in the order the engine's ORDER BY over NOCASE columns gives, whatever
    // order they were added in: Null first, letters without regard to case (then by their bytes),
    // a text before a longer one it begins, a zero byte as a byte, column by column.
    void monthGroupsInColumnOrder()
    {
        using namespace std::string_view_literals;
        // AB, Ab and ab are equal when case is ignored and are then ordered by their bytes. ab
        // comes before ab\0, a zero byte sorts below the digit 0, and byte 0xE9 sorts above the
        // ASCII letters used here.
        const std::vector<RawKey> ordered = {
            {std::nullopt, "1"sv, " "sv},
            {std::nullopt, "1"sv, "1"sv},
            {""sv, std::nullopt, " "sv},
            {""sv, "1"sv, " "sv},
            {"AB"sv, "5"sv, " "sv},
            {"Ab"sv, "5"sv, " "sv},
            {"ab"sv, std::nullopt, std::nullopt},
            {"ab"sv, "5"sv, " "sv},
            {"ab\0"sv, "5"sv, " "sv},
            {"ab\0c"sv, "5"sv, " "sv},
            {"ab0"sv, "5"sv, " "sv},
            {"abc"sv, "5"sv, " "sv},
            {"ab\xe9"sv, "5"sv, " "sv},
            {"b"sv, "5"sv, " "sv},
            {"\xe9"sv, "5"sv, " "sv},
        };
        // Only neighbouring entries are checked, and each pair only at its first differing column,
        // because the columns before it are equal and decide nothing.
        for (std::size_t i = 1; i < ordered.size(); ++i)
            for (std::size_t c = 0; c < 3; ++c)
                if (ordered[i - 1][c] != ordered[i][c]) {
                    QVERIFY2(MonthGroups::lessInOrder(ordered[i - 1][c], ordered[i][c]), qPrintable(QString::number(i)));
                    break;
                }
        // Added backwards and twice, the second time split over another set of groups.
        MonthGroups groups, more;
        // i-- > 0 runs i from size-1 down to 0, so the groups are added in reverse. Key i gets i+1
        // units in groups and 100*(i+1) units in more.
        for (std::size_t i = ordered.size(); i-- > 0;) {
            groups.add(ordered[i], Currency::fromUnits(std::int64_t(i + 1)));
            more.add(ordered[i], Currency::fromUnits(std::int64_t(100 * (i + 1))));
        }
        // addAll must merge equal keys: the key at index 2 ends with 3 + 300 = 303 units, which is
        // the 101*(i+1) checked below. The size check shows that no key was doubled.
        groups.addAll(more);
        const std::vector<MonthGroups::Group> out = groups.inOrder();
        QCOMPARE(out.size(), ordered.size());
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            QVERIFY2(out[i].key == ordered[i], qPrintable(QString::number(i)));
            QCOMPARE(out[i].total.units(), std::int64_t(101 * (i + 1)));
        }
    }

    // Each account closes into three lines. C, flagged 1, totals the credits; D, flagged blank,
    // totals the debits; N is opening + C - D, flagged 1 when it is zero or more and blank when it
    // is below zero. Type 0 rows are the opening and count by their sign, not their flag. For
    // example, a credit of 300 and debits of 100 and 50 give C 300, D 150 and N 150.
    void closingBalances_data()
    {
        QTest::addColumn<QStringList>("rows");  // code|recType|drCr|amount
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("opening only, debit")
            << QStringList{"ACC1|0| |-250.5"}
            << QStringList{line("ACC1     C1", "0"), line("ACC1     D ", "0"),
                           line("ACC1     N ", "-250.5")};
        QTest::newRow("movements without opening")
            << QStringList{"ACC1|1|1|300", "ACC1|1| |100", "ACC1|4| |50"}
            << QStringList{line("ACC1     C1", "300"), line("ACC1     D ", "150"),
                           line("ACC1     N1", "150")};
        QTest::newRow("closing exactly zero is a credit")
            << QStringList{"ACC1|0|1|100", "ACC1|3| |100"}
            << QStringList{line("ACC1     C1", "0"), line("ACC1     D ", "100"),
                           line("ACC1     N1", "0")};
        QTest::newRow("debit balance of 1500.25")
            << QStringList{"ACC1|2| |1500.25"}
            << QStringList{line("ACC1     C1", "0"), line("ACC1     D ", "1500.25"),
                           line("ACC1     N ", "-1500.25")};
        QTest::newRow("opening with blank flag counts as its sign")
            << QStringList{"ACC1|0| |75"}
            << QStringList{line("ACC1     C1", "0"), line("ACC1     D ", "0"),
                           line("ACC1     N1", "75")};
        // Codes are upper-cased and padded to 9 characters before they are compared, so acc1 and
        // the padded ACC1 are one account: 5 + 6 = 11.
        QTest::newRow("short and lower-case code is one account")
            << QStringList{"acc1|1|1|5", "ACC1     |1|1|6"}
            << QStringList{line("ACC1     C1", "11"), line("ACC1     D ", "0"),
                           line("ACC1     N1", "11")};
        // An account closes when the code changes: A1 gives 10 + 0 - 4 = 6 before B2 starts.
        QTest::newRow("accounts in turn, C D N each")
            << QStringList{"A1|0|1|10", "A1|1| |4", "B2|1|1|3"}
            << QStringList{line("A1       C1", "0"), line("A1       D ", "4"),
                           line("A1       N1", "6"), line("B2       C1", "3"),
                           line("B2       D ", "0"), line("B2       N1", "3")};
        QTest::newRow("no rows, no account") << QStringList{} << QStringList{};
    }
    void closingBalances()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, lines);
        WorkList out;
        AccountCloser closer(out);
        for (const QString& row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            // front() takes the first character of each field; every row here has one in its kind
            // and side fields.
            closer.add(f[0], f[1].front(), f[2].front(), money(qPrintable(f[3])));
        }
        // finish() closes the last open account; with no rows it writes nothing.
        closer.finish();
        QCOMPARE(texts(out), lines);
    }

    // The key is (year*100 + month)*10 + run, so May 2014 run 1 is 2014051. previous() goes to the
    // month before, from January to December of the year before, and from December run 3 to
    // December again. In every row the previous key's run is prevRun.
    void previousPeriod_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("prevRun");
        QTest::addColumn<qint64>("currentKey");
        QTest::addColumn<qint64>("previousKey");
        QTest::newRow("May run 1") << 2014 << "05" << 1 << 1 << qint64(2014051) << qint64(2014041);
        QTest::newRow("January follows December") << 2015 << "01" << 1 << 5 << qint64(2015011) << qint64(2014125);
        QTest::newRow("December run 3") << 2014 << "12" << 3 << 2 << qint64(2014123) << qint64(2014122);
        QTest::newRow("December run 1") << 2014 << "12" << 1 << 1 << qint64(2014121) << qint64(2014111);
    }
    void previousPeriod()
    {
        QFETCH(int, year);
        QFETCH(QString, month);
        QFETCH(int, run);
        QFETCH(int, prevRun);
        QFETCH(qint64, currentKey);
        QFETCH(qint64, previousKey);
        Kov1State state;
        state.Period = ProcessPeriod{static_cast<std::int16_t>(year), month, static_cast<std::int16_t>(run),
                                     static_cast<std::int16_t>(prevRun)};
        QCOMPARE(currentPeriod(state).key(), currentKey);
        QCOMPARE(currentPeriod(state).previous().key(), previousKey);
    }

    void badMonthIsRefused()
    {
        Kov1State state;
        state.Period = ProcessPeriod{2014, "13", 1};
        // Month 13 makes currentPeriod throw TrialBalanceError.
        QVERIFY_THROWS_EXCEPTION(TrialBalanceError, currentPeriod(state));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTrialBalanceLines)
#include "tst_trialbalance_lines.moc"
