/*
 * Checks the fixed-column texts of voucher lines and voucher totals. BuildDetailLine builds a line
 * from a VoucherLine, and WriteVoucherLine writes the same characters into a reused QString, or
 * into a std::string from PlainVoucherFields of Latin-1 bytes. Every row goes through both inputs,
 * so the two writers must agree character for character. A line is made of head columns, an
 * optional account block, an 18-wide amount, a six-character side tag set by DRCR or a TagRule,
 * and one of three tails. TotalLineText and SignedAmount cover a voucher's total.
 */
#include "report/DetailLine.h"
#include <QtTest>
#include <array>

using namespace talvern;

namespace {

// A voucher line's fields "VoucherNo|BankCode|ChequeNo|RecType|ProcessDate|ChartCd|ObjClass|Amount|DRCR|
// OtherFields|BatchNo|SectionCode|ClerkNo" as texts, and as the plain bytes a month reader hands over.
struct LineFields {
    // The views that b makes point into bytes, so plain can be used only while this object's bytes
    // stay as they are.
    explicit LineFields(const QString& row) : texts(row.split(QLatin1Char('|')))
    {
        for (const QString& text : texts)
            bytes.append(text.toLatin1());
        const auto b = [this](int i) { return QLatin1StringView(bytes[i]); };
        const Currency amount = *Currency::parse(texts[7]);
        // The slot after OtherFields gets a fixed value that no expected text shows; row fields 10
        // to 12 then fill BatchNo, SectionCode and ClerkNo.
        line = VoucherLine{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], amount, texts[8],
                           texts[9], QStringLiteral("P0001AB"), texts[10], texts[11], texts[12], {}};
        plain = PlainVoucherFields{b(0), b(1), b(2), b(3), b(4), b(5), b(6), amount, b(8), b(9), b(10), b(11), b(12)};
    }

    QStringList texts;
    QList<QByteArray> bytes;
    VoucherLine line;
    PlainVoucherFields plain;
};

// The line written from plain fields, into a buffer that held a longer line.
QString plainLine(const PlainVoucherFields& fields, VoucherLineForm form, const TagRule& tag = {})
{
    // Starting from 200 Z's checks that the writer shrinks the buffer to the line's length,
    // because any leftover Z would fail the comparison.
    std::string out(200, 'Z');
    WriteVoucherLine(out, fields, form, tag);
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

// The voucher line and total line texts of the daily proofs, without a printer or a database.
class TestDetailLine : public QObject {
    Q_OBJECT

    static Currency money(const char* text) { return *Currency::parse(text); }

private slots:
    void detailLine_data()
    {
        QTest::addColumn<QStringList>("fields");  // VoucherNo .. ClerkNo, in VoucherLine's order, no RecPos
        QTest::addColumn<QString>("expected");
        using L = QStringList;
        // The columns are VoucherNo 5, BankCode 2, ChequeNo 5, RecType 1, the date turned from
        // 20240305 into 05/03/2024, ChartCd 9 and ObjClass 2, each followed by a blank; the amount
        // then fills 18 characters right-aligned with grouping and two decimals.
        QTest::newRow("structured particulars, debit")
            << L{"C0012", "05", "12345", "1", "20240305", "118004070", "01", "1234.50", " ",
                 "JOHN DOE        0012300045600789S0001", "03", "A", "1"}
            << "C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    JOHN DOE         00123 000456 00789 "
               "S0001  03 A 1 ";
        // A "*" after the 16-character name keeps the rest as one run of text, padded to the 26
        // characters that the split particulars take above, so BatchNo lands in the same column.
        QTest::newRow("free-text particulars, credit")
            << L{"C0013", "12", "00077", "2", "20240331", "200100100", "00", "250", "1",
                 "ACME SUPPLIES LT*REFUND OF DEPOSIT 12", "11", "B", "2"}
            << "C0013 12 00077 2 31/03/2024 200100100 00             250.00 CR 1  ACME SUPPLIES LT *REFUND OF DEPOSIT "
               "12     11 B 2 ";
        QTest::newRow("DRCR read as Null is a blank")
            << L{"C0014", "05", "1", "1", "20240301", "1", "00", "0", "", "X", "1", "", ""}
            << "C0014 05 1     1 01/03/2024 1         00               0.00 DR    X                                   "
               "       1      ";
        // Fields longer than their columns are cut on the right: 123456 becomes 12345, 050 becomes
        // 05 and 1234567890 becomes 123456789, while the name stops at 16 characters and its rest
        // spreads over the particulars columns.
        QTest::newRow("long voucher number and account code are cut")
            << L{"123456", "050", "1234567", "12", "20241231", "1234567890", "012", "0.01", " ",
                 "A NAME LONGER THAN SIXTEEN", "123", "AB", "12"}
            << "12345 05 12345 1 31/12/2024 123456789 01               0.01 DR    A NAME LONGER TH AN SI XTEEN        "
               "       12 A 1 ";
        // The 22-character amount 123,456,789,012,345.67 overflows the 18-wide column and pushes
        // the rest of the line four places right instead of losing digits.
        QTest::newRow("an amount wider than its column keeps every digit")
            << L{"C0015", "05", "12345", "1", "20240305", "118004070", "01", "123456789012345.67", "1",
                 "JOHN DOE        0012300045600789S0001", "03", "A", "1"}
            << "C0015 05 12345 1 05/03/2024 118004070 01 123,456,789,012,345.67 CR 1  JOHN DOE         00123 000456 "
               "00789 S0001  03 A 1 ";
    }
    void detailLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        VoucherLine line{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                         money(qPrintable(fields[7])), fields[8], fields[9], QStringLiteral("P0001AB"),
                         fields[10], fields[11], fields[12], {}};
        const QString built = BuildDetailLine(line);
        QCOMPARE(built, expected);
        // Below 10^12 an amount fits the 18 characters, with 999,999,999,999.99 the widest, so the
        // line is exactly 116; wider amounts make it longer.
        if (line.Amount < money("1000000000000"))
            QCOMPARE(built.size(), 116);
        // Written into a buffer that held a longer line, as the listings build line after line.
        QString reused(200, QLatin1Char('Z'));
        // The QString overload also sets the string to the line's length, dropping the Z's beyond
        // it.
        WriteVoucherLine(reused, line, {});
        QCOMPARE(reused, expected);
    }

    // The same lines from plain bytes, as the fund and budget report writes them.
    void plainDetailLine_data() { detailLine_data(); }
    void plainDetailLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        const LineFields f(fields.join(QLatin1Char('|')));
        QCOMPARE(plainLine(f.plain, {}), expected);
    }

    // Every form of the line, from the same fields: the account columns only where asked, each tail
    // at column 67 (54 without the account columns); the same characters from the plain bytes.
    void lineForms_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<bool>("accountColumns");
        QTest::addColumn<QString>("expected");
        const QString head = QStringLiteral("C0012 05 12345 1 05/03/2024 ");
        const QString account = QStringLiteral("118004070 01 ");
        const QString amountAndTag = QStringLiteral("          1,234.50 DR    ");
        const QString payment = QStringLiteral("JOHN DOE         00123 000456 00789 S0001  03 A 1 ");
        // The receipt tail splits the same 21 characters as 10, 6 and 5, where payment splits them
        // as 5, 6, 5 and 5, so the receipt line is one character shorter; narration keeps them as
        // written.
        const QString receipt = QStringLiteral("JOHN DOE         0012300045 600789 S0001  03 A 1 ");
        const QString narration = QStringLiteral("JOHN DOE        0012300045600789S0001 03 A 1 ");
        const auto tail = [](LineTail t) { return int(t); };
        QTest::newRow("payment") << tail(LineTail::Payment) << true << head + account + amountAndTag + payment;
        QTest::newRow("payment under an account") << tail(LineTail::Payment) << false << head + amountAndTag + payment;
        QTest::newRow("receipt") << tail(LineTail::Receipt) << true << head + account + amountAndTag + receipt;
        QTest::newRow("receipt under an account") << tail(LineTail::Receipt) << false << head + amountAndTag + receipt;
        QTest::newRow("narration") << tail(LineTail::Narration) << true << head + account + amountAndTag + narration;
        QTest::newRow("narration under an account")
            << tail(LineTail::Narration) << false << head + amountAndTag + narration;
    }
    void lineForms()
    {
        QFETCH(int, tail);
        QFETCH(bool, accountColumns);
        QFETCH(QString, expected);
        const LineFields f(QStringLiteral(
            "C0012|05|12345|1|20240305|118004070|01|1234.50| |JOHN DOE        0012300045600789S0001|03|A|1"));
        const VoucherLineForm form{LineTail(tail), accountColumns};
        QCOMPARE(BuildDetailLine(f.line, form), expected);
        QCOMPARE(plainLine(f.plain, form), expected);
        // Full lengths for the payment, receipt and narration tails, indexed by the tail's value,
        // which assumes Payment, Receipt and Narration are 0, 1 and 2. The account block is 13
        // characters: ChartCd 9 and ObjClass 2, each with its blank.
        const qsizetype full[]{116, 115, 111};
        QCOMPARE(expected.size(), full[tail] - (accountColumns ? 0 : 13));
    }

    // The tag after the amount (columns 61 to 66) by the line's own side, and by a rule that names
    // record types shown as credits or with the other side; texts and plain bytes alike.
    void tagRule_data()
    {
        QTest::addColumn<QString>("recType");
        QTest::addColumn<QString>("drcr");
        QTest::addColumn<QString>("creditTypes");
        QTest::addColumn<QString>("otherSideTypes");
        QTest::addColumn<QString>("tag");
        // Without a rule, a DRCR of exactly "1" gives CR and anything else gives DR, followed by
        // DRCR's first character or a blank, so "11" shows DR 1 and "XY" shows DR X.
        QTest::newRow("own side: a credit") << "1" << "1" << "" << "" << "CR 1  ";
        QTest::newRow("own side: a blank is a debit") << "1" << " " << "" << "" << "DR    ";
        QTest::newRow("own side: empty is a debit") << "1" << "" << "" << "" << "DR    ";
        QTest::newRow("own side: 11 is no credit, cut to one") << "1" << "11" << "" << "" << "DR 1  ";
        QTest::newRow("own side: any other side shown") << "1" << "XY" << "" << "" << "DR X  ";
        // A type in the credit list always shows "CR 1  " whatever DRCR holds; types match only as
        // whole one-character strings, so 44 does not match 4.
        QTest::newRow("credit type over a debit") << "4" << " " << "4" << "" << "CR 1  ";
        QTest::newRow("credit type over a credit") << "4" << "1" << "4" << "" << "CR 1  ";
        QTest::newRow("credit types: 44 is not 4") << "44" << "X" << "4" << "" << "DR X  ";
        QTest::newRow("credit types: another type shows its side") << "5" << "X" << "4" << "" << "DR X  ";
        // A type in the other-side list flips the side: a credit shows "DR    " and any debit,
        // blank or not, shows "CR 1  ", dropping DRCR's own character.
        QTest::newRow("other side of a credit") << "9" << "1" << "" << "123679" << "DR    ";
        QTest::newRow("other side of a blank") << "1" << " " << "" << "123679" << "CR 1  ";
        QTest::newRow("other side of any debit") << "7" << "X" << "" << "123679" << "CR 1  ";
        QTest::newRow("other side: a type not listed shows its own") << "5" << "1" << "" << "123679" << "CR 1  ";
        QTest::newRow("other side: an empty type shows its own") << "" << "X" << "" << "123679" << "DR X  ";
        QTest::newRow("other side: 19 is neither 1 nor 9") << "19" << "1" << "" << "123679" << "CR 1  ";
        // The credit list wins, since DRCR 1 flipped would be a debit, yet the tag is CR.
        QTest::newRow("a type in both lists is a credit") << "2" << "1" << "2" << "2" << "CR 1  ";
    }
    void tagRule()
    {
        QFETCH(QString, recType);
        QFETCH(QString, drcr);
        QFETCH(QString, creditTypes);
        QFETCH(QString, otherSideTypes);
        QFETCH(QString, tag);
        const LineFields f(QStringLiteral("C0012|05|12345|%1|20240305|118004070|01|1234.50|%2|JOHN DOE|03|A|1")
                               .arg(recType, drcr));
        const std::string credits = creditTypes.toStdString(), otherSides = otherSideTypes.toStdString();
        const TagRule rule{credits, otherSides};
        const QString line = BuildDetailLine(f.line, {}, rule);
        // mid(60, 6) covers columns 61 to 66; the next line checks that the rule changes nothing
        // outside them, and the plain writer must produce the same text.
        QCOMPARE(line.mid(60, 6), tag);
        QCOMPARE(line.left(60) + line.mid(66), BuildDetailLine(f.line).left(60) + BuildDetailLine(f.line).mid(66));
        QCOMPARE(plainLine(f.plain, {}, rule), line);
    }

    // A record type beyond ASCII is none of the rule's one-character types.
    void tagRuleOfAnAccentedType()
    {
        VoucherLine line{"C0012", "05", "12345", "É", "20240305", "118004070", "01", money("1"), " ", "X", "P0001AB",
                         "03", "A", "1", {}};
        // "\xc9" is É's Latin-1 byte, so matching by Latin-1 value would give CR; the DR shows
        // that the accented type matches neither list.
        QCOMPARE(BuildDetailLine(line, {}, TagRule{"\xc9", "\xc9"}).mid(60, 6), QStringLiteral("DR    "));
    }

    void receiptLine_data()
    {
        QTest::addColumn<QString>("otherFields");
        QTest::addColumn<QString>("expected");  // columns 67 to 115
        // Of the 22 digits the tail shows 10, 6 and 5, and the last one is not shown.
        QTest::newRow("digit particulars split 10, 6 and 5")
            << "JOHN DOE        0000012345000678009011"
            << "JOHN DOE         0000012345 000678 00901  07 A 3 ";
        QTest::newRow("a \"*\" with nine letters runs 21 characters together")
            << "JOHN DOE        *ABCDEFGHIJKLMNOPQRST"
            << "JOHN DOE         *ABCDEFGHIJKLMNOPQRST    07 A 3 ";
        QTest::newRow("short free text is padded") << "JOHN DOE        *FEES"
                                                   << "JOHN DOE         *FEES" + QString(20, ' ') + "07 A 3 ";
        // With neither digits nor a "*", the name is followed by blanks out to the BatchNo column.
        QTest::newRow("no particulars") << "JOHN DOE" << "JOHN DOE                                  07 A 3 ";
    }
    void receiptLine()
    {
        QFETCH(QString, otherFields);
        QFETCH(QString, expected);
        VoucherLine line{"00123", "12", "00456", "9", "20190105", "011234567", "00", money("1234567.5"), "1",
                         otherFields, "R0001AB", "07", "A", "3", QString()};
        const QString built = BuildDetailLine(line, {LineTail::Receipt});
        QCOMPARE(built.size(), 115);
        // The head is the same 66 characters as in the payment form; only the part from column 67
        // differs.
        QCOMPARE(built.left(66), QStringLiteral("00123 12 00456 9 05/01/2019 011234567 00       1,234,567.50 CR 1  "));
        QCOMPARE(built.mid(66), expected);
    }

    void totalLine_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("expected");
        // Zero carries no side; a positive total is a credit ending " CR 1", and a negative one
        // shows its magnitude ending " DR ", so the two tags differ in length.
        QTest::newRow("zero has no tag") << "0" << "*** Voucher Total:-               0.00";
        QTest::newRow("a credit total") << "250" << "*** Voucher Total:-             250.00 CR 1";
        QTest::newRow("a debit total shows its magnitude") << "-250" << "*** Voucher Total:-             250.00 DR ";
        QTest::newRow("the largest amount that fits") << "-999999999999.99"
                                                      << "*** Voucher Total:- 999,999,999,999.99 DR ";
        QTest::newRow("a wider total keeps every digit") << "-1000000000000"
                                                         << "*** Voucher Total:- 1,000,000,000,000.00 DR ";
    }
    void totalLine()
    {
        QFETCH(QString, total);
        QFETCH(QString, expected);
        QCOMPARE(TotalLineText(QStringLiteral("*** Voucher Total:- "), money(qPrintable(total))), expected);
    }

    void signedSum_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("sum");
        using L = QStringList;
        // SignedAmount adds the amount when its tag is exactly "1" and subtracts it otherwise, so
        // 100 - 30 + 5.5 = 75.5.
        QTest::newRow("credits add, debits subtract") << L{"1", " ", "1"} << L{"100", "30", "5.5"} << "75.5";
        QTest::newRow("anything but 1 is a debit") << L{"", "2", "11"} << L{"5", "5", "5"} << "-15";
        // With no lines the total stays a default Currency, which must equal a parsed zero.
        QTest::newRow("no lines") << L{} << L{} << "0";
    }
    void signedSum()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, amounts);
        QFETCH(QString, sum);
        Currency total;
        for (int i = 0; i < tags.size(); ++i)
            total += SignedAmount(tags[i], money(qPrintable(amounts[i])));
        QCOMPARE(total, money(qPrintable(sum)));
    }
};

// No application object is made, since these tests only build strings.
QTEST_APPLESS_MAIN(TestDetailLine)
#include "tst_detailline.moc"
