/*
 * Tests the voucher-sequence payments proof on the ProofRun fixture. Run presets the report code
 * and title and adds pay, which builds one voucher from a date, batch, cheque, amount, DRCR and
 * Loc No. This lets the grouping cases be written as short '|'-separated rows. The tests check how
 * cheque and batch totals nest and in what order they print, where the payment line and the totals
 * land on the page, how a total moves to the next page, the empty and displayed forms, and a
 * cheque group larger than a 16-bit count.
 */
#include "ProofRun.h"
#include "dailyproofs/VoucherSequence.h"
#include <QtTest>

using namespace talvern;

namespace {

using End = ReportOutcome::End;

constexpr int TotalX = 3980;  // left margin + 7 "X" + 22 "X", at 10 points

struct Run : ProofRun<> {
    // The header prints this code and title, as the displayed test expects.
    Run()
    {
        selection.ReportCode = QStringLiteral("KOV05P");
        selection.ReportTitle = QStringLiteral("Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024");
    }
    // A payment line: date, batch, cheque number, amount, DRCR and Loc No; its voucher is the Loc No's digits.
    void pay(int date, const char* batch, const char* cheque, const char* amount, const char* drCr,
             const char* recPos)
    {
        // Every voucher built here is on bank 01.
        Voucher v{"", "01", date, amount, drCr};
        // The voucher number is "C" plus characters 1 to 4 of the Loc No, so "P0001AB" gives
        // "C0001".
        const QByteArray voucher = QByteArray("C") + QByteArray(recPos).mid(1, 4);
        v.voucher = voucher.constData();
        v.batch = batch;
        v.cheque = cheque;
        v.recPos = recPos;
        add({v});
    }
    ReportOutcome print() { return PrintDailyProofPaymentsByVoucher(selection, services()); }
};

// Printed labels. The grid forms add 21 spaces, giving 40 and 39 characters.
const QString C = QStringLiteral("*** Cheque Total:- ");
const QString B = QStringLiteral("*** Batch Total:- ");
const QString ChequeGrid = QString(21, ' ') + "*** Cheque Total:- ";
const QString BatchGrid = QString(21, ' ') + "*** Batch Total:- ";

} // namespace

// KOV05P on the recording printer and in the grid.
class TestPaymentsByVoucher : public QObject {
    Q_OBJECT

private slots:
    void groups_data()
    {
        QTest::addColumn<QStringList>("lines");  // date|batch|cheque|amount|DRCR|Loc No, in load order
        QTest::addColumn<QString>("sheet");
        using L = QStringList;
        // A cheque with a single line gets no cheque total. The batch is 10 - 5 = 5.00 DR.
        QTest::newRow("a one-line cheque has no cheque total")
            << L{"20240301|01|11111|10| |P0001AB", "20240301|01|22222|5|1|P0002AB"}
            << "Page 1 | P0001AB | P0002AB | " + B + "5.00 DR";
        // Cheque 22222 gives 20 - 5 = 15.00 DR and is printed before batch 01's total of 10 + 20 -
        // 5 = 25.00 DR.
        QTest::newRow("a cheque group ending with its batch: cheque total first")
            << L{"20240301|01|11111|10| |P0001AB", "20240301|01|22222|20| |P0002AB", "20240301|01|22222|5|1|P0003AB",
                 "20240301|02|33333|1| |P0004AB"}
            << "Page 1 | P0001AB | P0002AB | P0003AB | " + C + "15.00 DR | " + B + "25.00 DR | P0004AB | " + B
                   + "1.00 DR";
        // Batch 01 closes at 1.00 DR, and the cheque total 1 + 2 = 3.00 DR follows P0002AB. Batch
        // 02 then gives 2 - 4 = 2.00 CR 1.
        QTest::newRow("a cheque across two batches: the batch total between, the cheque total over both")
            << L{"20240301|01|33333|1| |P0001AB", "20240301|02|33333|2| |P0002AB", "20240301|02|44444|4|1|P0003AB"}
            << "Page 1 | P0001AB | " + B + "1.00 DR | P0002AB | " + C + "3.00 DR | P0003AB | " + B + "2.00 CR 1";
        // Loaded with day 2 first, yet day 1 prints first. The same batch number on two dates
        // gives two batch totals.
        QTest::newRow("one batch number on two days is two batches")
            << L{"20240302|05|11111|3|1|P0002AB", "20240301|05|22222|1|1|P0001AB"}
            << "Page 1 | P0001AB | " + B + "1.00 CR 1 | P0002AB | " + B + "3.00 CR 1";
        // Cheque numbers compare as text, so 0012, 012 and " 012" are three one-line cheques.
        QTest::newRow("cheque numbers differing in leading zeros are two cheques")
            << L{"20240301|01|0012|1| |P0001AB", "20240301|01|012|1| |P0002AB", "20240301|01| 012|1| |P0003AB"}
            << "Page 1 | P0001AB | P0002AB | P0003AB | " + B + "3.00 DR";
        // Two empty cheque numbers group into one cheque of 3 + 4 = 7.00 DR. The batch is 3 + 4 -
        // 1 = 6.00 DR.
        QTest::newRow("consecutive empty cheque numbers are one cheque")
            << L{"20240301|01||3| |P0001AB", "20240301|01||4| |P0002AB", "20240301|01|0012|1|1|P0003AB"}
            << "Page 1 | P0001AB | P0002AB | " + C + "7.00 DR | P0003AB | " + B + "6.00 DR";
        // 8 DR and 8 CR cancel, and both zero totals carry no DR or CR tag.
        QTest::newRow("a cancelling cheque shows no tag")
            << L{"20240301|01|11111|8| |P0001AB", "20240301|01|11111|8|1|P0002AB"}
            << "Page 1 | P0001AB | P0002AB | " + C + "0.00 | " + B + "0.00";
    }
    void groups()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, sheet);
        Run r;
        for (const QString& line : lines) {
            // Fields in order: date, batch, cheque, amount, DRCR, Loc No.
            const QStringList f = line.split('|');
            r.pay(f[0].toInt(), qPrintable(f[1]), qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]),
                  qPrintable(f[5]));
        }
        QCOMPARE(r.print().Ending, End::Printed);
        QCOMPARE(::sheets(r.printer), QStringList{sheet});
    }

    void paymentLinePlaced()
    {
        Run r;
        r.add({{"C0012", "05", 20240305, "1234.50", " ", "JOHN DOE", "0012300045600789S0001", "P0007AB"}});
        QCOMPARE(r.print().Ending, End::Printed);
        const auto texts = r.printer.textsOn(1);
        // The second and fourth texts after "Loc" are the two column-heading lines; the texts
        // between them are not checked.
        auto caption = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Loc"; });
        QVERIFY(caption != texts.end());
        QCOMPARE((caption + 1)->text,
                 QStringLiteral(" VCR  BK CHEQ  R            ACCOUNT OB                       DR     PAYEE'S      "
                                "PARTICULARS OF PAYMENT   BT S C"));
        QCOMPARE((caption + 3)->text,
                 QStringLiteral(" NO   CD  NO   T  DATE       CODE   CD        AMOUNT         CR      NAMES       "
                                "<LPO> <INV > <SRV> <SUP> NO N N"));
        auto loc = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "P0007AB"; });
        QVERIFY(loc != texts.end());
        QCOMPARE(QPoint(loc->x, loc->y), QPoint(at10::LocX, 2316));
        QCOMPARE(QPoint((loc + 1)->x, (loc + 1)->y), QPoint(at10::DetailX, 2316));
        QCOMPARE((loc + 1)->text, QStringLiteral("C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    "
                                                 "JOHN DOE         00123 000456 00789 S0001  03 A 1 "));
        // One line means no cheque total, so the batch total is the last text, two line steps
        // below the payment line.
        QCOMPARE(QPoint(texts.last().x, texts.last().y), QPoint(TotalX, 2316 + 2 * 227));
        QCOMPARE(texts.last().text, QStringLiteral("*** Batch Total:-           1,234.50 DR "));
    }

    void totalAtThePageFoot()
    {
        // 33 lines of one cheque leave room for the cheque total but not the batch total.
        Run r;
        // 33 lines of one cheque on bank 01, each with amount 1.
        r.addMany(33, "01", 20240304, "1");
        QCOMPARE(r.print().Ending, End::Printed);
        const QStringList got = ::sheets(r.printer);
        QCOMPARE(got.size(), 2);
        QVERIFY2(got[0].endsWith("P0033AB | " + C + "33.00 DR"), qPrintable(got[0]));
        QCOMPARE(got[1], "Page 2 | " + B + "33.00 DR");
        const auto page2 = r.printer.textsOn(2);
        // The batch total stands alone on page 2, one line step below the second caption line.
        QCOMPARE(QPoint(page2.last().x, page2.last().y), QPoint(TotalX, at10::Caption2Y + 227));
    }

    void emptyMonth()
    {
        {
            Run r;
            r.add({{"C0001", "01", 20240401, "5"}});  // April
            QCOMPARE(r.print().Ending, End::Printed);
            // The voucher yields no line, so the page holds only a zero batch total and no cheque
            // total.
            QCOMPARE(::sheets(r.printer), QStringList{"Page 1 | " + B + "0.00"});
        }
        Run r;
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(r.print().Ending, End::Displayed);
        // After the header, a display with no vouchers has an empty row, the zero batch total and
        // another empty row.
        QCOMPARE(r.gridRows().mid(1), QStringList({"|||", "|" + BatchGrid + "              0.00||", "|||"}));
    }

    void displayed()
    {
        Run r;
        r.pay(20240301, "01", "22222", "20", " ", "P0001AB");
        r.pay(20240301, "01", "22222", "5", "1", "P0002AB");
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(r.print().Ending, End::Displayed);
        QCOMPARE(r.controls.events,
                 QStringList{"show Report Code:- KOV05P     Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024"});
        // Both lines share cheque 22222: 20 - 5 = 15.00 DR for both the cheque total and the batch
        // total, and each total row sits between empty rows.
        const QStringList rows{
            "Loc\r\nNo| VCR  BK CHEQ  R            ACCOUNT OB                       DR   \r\n NO   CD  NO   T  DATE "
            "      CODE   CD        AMOUNT         CR   |  PAYEE'S      PARTICULARS OF PAYMENT   BT S C\r\n   NAMES  "
            "     <LPO> <INV > <SRV> <SUP> NO N N|",
            "P0001AB|C0001 01 22222 1 01/03/2024 118004070 01              20.00 DR    |JOHN DOE         00123 000456 "
            "00789 S0001  01 A 1 |",
            "P0002AB|C0002 01 22222 1 01/03/2024 118004070 01               5.00 CR 1  |JOHN DOE         00123 000456 "
            "00789 S0001  01 A 1 |",
            "|||", "|" + ChequeGrid + "             15.00 DR ||", "|||",
            "|||", "|" + BatchGrid + "             15.00 DR ||", "|||"};
        QCOMPARE(r.gridRows(), rows);
        // The grid labels are 40 and 39 characters long.
        QCOMPARE(r.grid.textMatrix(4, 1).indexOf("15.00"), 40 + 18 - 5);
        QCOMPARE(r.grid.textMatrix(7, 1).indexOf("15.00"), 39 + 18 - 5);
    }

    void chequeGroupPastA16BitCount()
    {
        Run r;
        // 40,000 lines is past 32,767, the largest signed 16-bit value. At 0.01 each they total
        // 400.00.
        r.addMany(40000, "01", 20240304, "0.01");  // one cheque number
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(r.print().Ending, End::Displayed);
        const QStringList rows = r.gridRows();
        // The rows are the header, the 40,000 lines, then empty, cheque total, empty and empty,
        // batch total, empty.
        QCOMPARE(rows.size(), 1 + 40000 + 3 + 3);
        // Index 40002 holds the cheque total and 40005 the batch total.
        QCOMPARE(rows[40000 + 2], "|" + ChequeGrid + "            400.00 DR ||");
        QCOMPARE(rows[40000 + 5], "|" + BatchGrid + "            400.00 DR ||");
    }
};

QTEST_MAIN(TestPaymentsByVoucher)
#include "tst_paymentsbyvoucher.moc"
