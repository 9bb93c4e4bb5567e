#include "report/DetailLine.h"
#include <QtTest>

using namespace talvern;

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
        QTest::newRow("structured particulars, debit")
            << L{"C0012", "05", "12345", "1", "20240305", "118004070", "01", "1234.50", " ",
                 "JOHN DOE        0012300045600789S0001", "03", "A", "1"}
            << "C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    JOHN DOE         00123 000456 00789 "
               "S0001  03 A 1 ";
        QTest::newRow("free-text particulars, credit")
            << L{"C0013", "12", "00077", "2", "20240331", "200100100", "00", "250", "1",
                 "ACME SUPPLIES LT*REFUND OF DEPOSIT 12", "11", "B", "2"}
            << "C0013 12 00077 2 31/03/2024 200100100 00             250.00 CR 1  ACME SUPPLIES LT *REFUND OF DEPOSIT "
               "12     11 B 2 ";
        QTest::newRow("DRCR read as Null is a blank")
            << L{"C0014", "05", "1", "1", "20240301", "1", "00", "0", "", "X", "1", "", ""}
            << "C0014 05 1     1 01/03/2024 1         00               0.00 DR    X                                   "
               "       1      ";
        QTest::newRow("long voucher number and account code are cut")
            << L{"123456", "050", "1234567", "12", "20241231", "1234567890", "012", "0.01", " ",
                 "A NAME LONGER THAN SIXTEEN", "123", "AB", "12"}
            << "12345 05 12345 1 31/12/2024 123456789 01               0.01 DR    A NAME LONGER TH AN SI XTEEN        "
               "       12 A 1 ";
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
        if (line.Amount < money("1000000000000"))
            QCOMPARE(built.size(), 116);
        // Written into a buffer that held a longer line, as the listings build line after line.
        QString reused(200, QLatin1Char('Z'));
        WritePaymentLine(reused, line);
        QCOMPARE(reused, expected);
    }

    void receiptLine_data()
    {
        QTest::addColumn<QString>("otherFields");
        QTest::addColumn<QString>("expected");  // columns 67 to 115
        QTest::newRow("digit particulars split 10, 6 and 5")
            << "JOHN DOE        0000012345000678009011"
            << "JOHN DOE         0000012345 000678 00901  07 A 3 ";
        QTest::newRow("a \"*\" with nine letters runs 21 characters together")
            << "JOHN DOE        *ABCDEFGHIJKLMNOPQRST"
            << "JOHN DOE         *ABCDEFGHIJKLMNOPQRST    07 A 3 ";
        QTest::newRow("short free text is padded") << "JOHN DOE        *FEES"
                                                   << "JOHN DOE         *FEES" + QString(20, ' ') + "07 A 3 ";
        QTest::newRow("no particulars") << "JOHN DOE" << "JOHN DOE                                  07 A 3 ";
    }
    void receiptLine()
    {
        QFETCH(QString, otherFields);
        QFETCH(QString, expected);
        VoucherLine line{"00123", "12", "00456", "9", "20190105", "011234567", "00", money("1234567.5"), "1",
                         otherFields, "R0001AB", "07", "A", "3", QString()};
        const QString built = BuildDetailLine(line, WriteReceiptLine);
        QCOMPARE(built.size(), 115);
        QCOMPARE(built.left(66), QStringLiteral("00123 12 00456 9 05/01/2019 011234567 00       1,234,567.50 CR 1  "));
        QCOMPARE(built.mid(66), expected);
    }

    void totalLine_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("expected");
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
        QTest::newRow("credits add, debits subtract") << L{"1", " ", "1"} << L{"100", "30", "5.5"} << "75.5";
        QTest::newRow("anything but 1 is a debit") << L{"", "2", "11"} << L{"5", "5", "5"} << "-15";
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

QTEST_APPLESS_MAIN(TestDetailLine)
#include "tst_detailline.moc"
