/*
 * Runs the receipts-by-bank report through PrintDailyReceiptsByBank, both on the recording printer
 * and in the display grid, and checks where each text lands and what it says. Each test builds a
 * Run, which sets the selection for one Check1 variant. It then loads receipt rows with receipt()
 * or add(), calls print(), and compares the returned ending with the page texts or the grid rows.
 * V, D and B are the total captions as they appear in the expected sheet strings. The Grid forms
 * carry the leading spaces the grid cell holds before each caption. display() must come before
 * print() for a run to end as Displayed rather than Printed.
 */
#include "ProofRun.h"
#include "dailyproofs/ReceiptsByBank.h"
#include <QtTest>

using namespace talvern;

namespace {

using End = ReportOutcome::End;

// A run of the receipts by bank: KOV06RA when Check1 is ticked, KOV06RB otherwise.
struct Run : ProofRun<> {
    // The default of true gives KOV06RA. Report code and title both follow Check1, so one flag
    // sets the whole header the tests compare against.
    explicit Run(bool check1 = true)
    {
        selection.DataType = DataTypeChoice::Receipt;
        selection.Check1 = check1;
        selection.ReportCode = check1 ? QStringLiteral("KOV06RA") : QStringLiteral("KOV06RB");
        selection.ReportTitle = check1 ? QStringLiteral("Daily Cash Receipts by Bank  --  MARCH 2024")
                                       : QStringLiteral("Daily Cash Receipts by Bank Sequence  --  MARCH 2024");
    }
    // A receipt: voucher, bank, date, amount, DRCR, payer, particulars, Loc No.
    void receipt(const char* voucher, const char* bank, int date, const char* amount, const char* drCr = "1",
                 const char* name = "A", const char* particulars = "*CASH", const char* recPos = "R0001AB")
    {
        // Every field is filled, ending with "1" and "R". The groups test shows that a row
        // differing only by "2" in the ninth field is left out of every total.
        add({{voucher, bank, date, amount, drCr, name, particulars, recPos, "1", "R"}});
    }
    // Reads the selection at call time, so display() or any other change to selection must be made
    // before this call.
    ReportOutcome print() { return PrintDailyReceiptsByBank(selection, services()); }
    // After this, print() ends as Displayed and the rows go to the grid instead of the printer.
    void display() { selection.OutputMode = ReportOutputMode::Display; }
};

// The expected sheet strings follow each of these captions with one space and then the amount, for
// example "*** Day Total:- 130.00 CR 1".
const QString V = QStringLiteral("*** Voucher Total:- ");
const QString D = QStringLiteral("*** Day Total:- ");
const QString B = QStringLiteral("*** Bank Total:- ");
// The padding puts every caption's end at column 39 of the grid cell: 19 + 20 for the voucher
// total, 23 + 16 for the day total and 22 + 17 for the bank total.
const QString VoucherGrid = QString(19, ' ') + "*** Voucher Total:- ";
const QString DayGrid = QString(23, ' ') + "*** Day Total:- ";
const QString BankGrid = QString(22, ' ') + "*** Bank Total:- ";

} // namespace

// KOV06RA and KOV06RB on the recording printer and in the grid.
class TestReceiptsByBank : public QObject {
    Q_OBJECT

private slots:
    // Prints one receipt and checks its detail line character by character. The Loc No is found
    // first because the detail line is the next text placed after it.
    void receiptLinePlaced()
    {
        Run r;
        // 1234567.5 exercises the thousands separators and the two-decimal padding, printing as
        // 1,234,567.50. The particulars 0000012345000678009011 come out as 0000012345, 000678 and
        // 00901, and the last digit does not appear in the line.
        r.receipt("R0012", "05", 20240305, "1234567.5", "1", "JOHN DOE", "0000012345000678009011", "R0007AB");
        QCOMPARE(r.print().Ending, End::Printed);
        const auto texts = r.printer.textsOn(1);
        // Relies on textsOn keeping texts in the order they were placed, so loc + 1 is the detail
        // line drawn beside it.
        auto loc = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "R0007AB"; });
        QVERIFY(loc != texts.end());
        // The only detail line of the page sits at y 2316, with the Loc No at LocX and the line at
        // DetailX on the same y.
        QCOMPARE(QPoint(loc->x, loc->y), QPoint(at10::LocX, 2316));
        const auto& line = *(loc + 1);
        QCOMPARE(QPoint(line.x, line.y), QPoint(at10::DetailX, 2316));
        // 115 characters: the particulars 10, 6 and 5 apart, the batch at 109-110.
        QCOMPARE(line.text, QStringLiteral("R0012 05 12345 1 05/03/2024 118004070 01       1,234,567.50 CR 1  JOHN DOE"
                                           "         0000012345 000678 00901  03 A 1 "));
        // Receipt captions, two line steps under the title.
        auto caption = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Loc"; });
        // The captions follow "Loc" in placement order. caption + 1 is the first caption row and
        // caption + 3 the second, with one text between them.
        QVERIFY(caption != texts.end());
        QCOMPARE((caption + 1)->text,
                 QStringLiteral(" VCR  BK CHEQ  R            ACCOUNT OB                       DR     PAYER'S      "
                                "PARTICULARS OF RECEIPT   BT S C"));
        QCOMPARE((caption + 3)->text,
                 QStringLiteral(" NO   CD  NO   T  DATE       CODE   CD        AMOUNT         CR      NAMES       "
                                "<--------> <DBW> <DR CD  NO N N"));
        // Caption2Y is the base that bankTotalOverThePageFoot uses for the first line of a
        // carried-over page.
        QCOMPARE((caption + 3)->y, at10::Caption2Y);
        // The page number and code end where a 112-character line puts them (the line itself is 115).
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [](const auto& t) { return t.text == "Page 1" && t.y == 400 && t.x == 14222; }));
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [](const auto& t) { return t.text == "KOV06RA" && t.y == 727 && t.x == 14442 - 840; }));
    }

    void groups_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QStringList>("sheets");
        using L = QStringList;
        // With Check1 a voucher total closes each voucher within a day. V0001's 100 and 50 give
        // 150.00 CR 1, V0002's blank-DRCR 20 gives 20.00 DR, and the day nets to 150 - 20 = 130.00
        // CR 1. The next day adds 7, so bank 01 totals 137.00 CR 1. Bank 05 nets 1 CR and 2 DR to
        // 1.00 DR.
        QTest::newRow("KOV06RA: two banks on one page, voucher totals")
            << true
            << L{"Page 1 | R0001AB | R0002AB | " + V + "150.00 CR 1 | R0003AB | " + V + "20.00 DR | " + D
                 + "130.00 CR 1 | R0004AB | " + V + "7.00 CR 1 | " + D + "7.00 CR 1 | " + B + "137.00 CR 1 | R0005AB | "
                 + V + "1.00 CR 1 | R0006AB | " + V + "2.00 DR | " + D + "1.00 DR | " + B + "1.00 DR"};
        // Without Check1 no voucher totals print and each bank starts a page, so bank 05's rows
        // open Page 2 while the totals stay the same.
        QTest::newRow("KOV06RB: a page for each bank, no voucher totals")
            << false
            << L{"Page 1 | R0001AB | R0002AB | R0003AB | " + D + "130.00 CR 1 | R0004AB | " + D + "7.00 CR 1 | " + B
                     + "137.00 CR 1",
                 "Page 2 | R0005AB | R0006AB | " + D + "1.00 DR | " + B + "1.00 DR"};
    }
    // The same eight rows feed both variants; only the break lines and page breaks differ between
    // the rows of groups_data.
    void groups()
    {
        QFETCH(bool, check1);
        QFETCH(QStringList, sheets);
        Run r(check1);
        // Voucher V0001 under both banks; V0002 on two days of bank 01. Bank 05's last line has a blank DRCR.
        r.receipt("V0001", "01", 20240302, "100", "1", "A", "*CASH", "R0001AB");
        r.receipt("V0001", "01", 20240302, "50", "1", "A", "*CASH", "R0002AB");
        // A blank DRCR makes the amount a debit, so this 20 is subtracted from the day's credits.
        r.receipt("V0002", "01", 20240302, "20", " ", "A", "*CASH", "R0003AB");
        r.receipt("V0002", "01", 20240303, "7", "1", "A", "*CASH", "R0004AB");
        r.receipt("V0001", "05", 20240302, "1", "1", "A", "*CASH", "R0005AB");
        r.receipt("V0003", "05", 20240302, "2", " ", "A", "*CASH", "R0006AB");
        // A payment of the month and a receipt of another run stay out.
        r.add({{"V0009", "01", 20240302, "999"}});
        r.add({{"V0009", "01", 20240302, "999", "1", "A", "*CASH", "R0099AB", "2", "R"}});
        QCOMPARE(r.print().Ending, End::Printed);
        // The leading :: reaches the global sheets function, which the local sheets from QFETCH
        // would otherwise hide.
        QCOMPARE(::sheets(r.printer), sheets);
    }

    // A day of debits only. A space and an empty DRCR both count as debit, so 40 + 2.50 gives
    // 42.50 DR for the day and the bank.
    void blankDrCrDay()
    {
        Run r(false);
        r.receipt("V0001", "01", 20240304, "40", " ", "A", "*CASH", "R0001AB");
        r.receipt("V0002", "01", 20240304, "2.5", "", "A", "*CASH", "R0002AB");
        QCOMPARE(r.print().Ending, End::Printed);
        QCOMPARE(::sheets(r.printer), QStringList{"Page 1 | R0001AB | R0002AB | " + D + "42.50 DR | " + B + "42.50 DR"});
        const auto texts = r.printer.textsOn(1);
        auto line = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "R0002AB"; });
        // Characters 60 to 65 of the detail line hold the DR/CR tag. A debit shows "DR" and four
        // spaces where a credit shows "CR 1" and two spaces, as the line checked in
        // receiptLinePlaced has.
        QVERIFY((line + 1)->text.mid(60, 6) == QLatin1String("DR    "));
        // The bank total is the last text of the page, and its amount is right-aligned in a fixed
        // field after the caption.
        QCOMPARE(texts.last().text, QStringLiteral(" *** Bank Total:-              42.50 DR "));
    }

    // The bank total is carried alone to page 2. Bank 05 then starts page 3, because KOV06RB
    // begins each bank on a new page.
    void bankTotalOverThePageFoot()
    {
        // 33 lines leave room for the day total but not the bank total.
        Run r(false);
        // On the sheet these lines show as P0001AB to P0033AB at 1.00 each, giving the 33.00 DR
        // day total.
        r.addMany(33, "01", 20240304, "1", "R");
        r.receipt("V0100", "05", 20240305, "2", "1", "A", "*CASH", "R0100AB");
        QCOMPARE(r.print().Ending, End::Printed);
        const QStringList got = ::sheets(r.printer);
        QCOMPARE(got.size(), 3);
        QVERIFY2(got[0].endsWith("P0033AB | " + D + "33.00 DR"), qPrintable(got[0]));
        QCOMPARE(got[1], "Page 2 | " + B + "33.00 DR");
        QCOMPARE(got[2], "Page 3 | R0100AB | " + D + "2.00 CR 1 | " + B + "2.00 CR 1");
        const auto page2 = r.printer.textsOn(2);
        // On the carried-over page the total sits one line step of 227 under the second caption
        // row, at the total indent.
        QCOMPARE(page2.last().y, at10::Caption2Y + 227);
        QCOMPARE(page2.last().x, at10::TotalX);
    }

    void emptyMonth_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("grid");
        // With no receipt in the month each break still prints once as 0.00, with no DR or CR tag.
        // In the grid each total is followed by one empty row.
        QTest::newRow("KOV06RA: three totals")
            << true << "Page 1 | " + V + "0.00 | " + D + "0.00 | " + B + "0.00"
            << QStringList{"|" + VoucherGrid + "              0.00||", "|||", "|" + DayGrid + "              0.00||",
                           "|||", "|" + BankGrid + "              0.00||", "|||"};
        // KOV06RB has no voucher break, so only the day and bank totals remain, each with its
        // empty grid row.
        QTest::newRow("KOV06RB: two totals")
            << false << "Page 1 | " + D + "0.00 | " + B + "0.00"
            << QStringList{"|" + DayGrid + "              0.00||", "|||", "|" + BankGrid + "              0.00||",
                           "|||"};
    }
    // The first run shows that an April row is not reported for March. The second run has no rows
    // at all and goes to the grid.
    void emptyMonth()
    {
        QFETCH(bool, check1);
        QFETCH(QString, sheet);
        QFETCH(QStringList, grid);
        {
            Run r(check1);
            r.add({{"V0001", "01", 20240401, "5", "1", "A", "*CASH", "R0001AB", "1", "R"}});  // April
            QCOMPARE(r.print().Ending, End::Printed);
            QCOMPARE(::sheets(r.printer), QStringList{sheet});
        }
        Run r(check1);
        r.display();
        QCOMPARE(r.print().Ending, End::Displayed);
        QStringList rows = r.gridRows();
        QVERIFY(!rows.isEmpty());
        // The first grid row is the caption header, which kov06rbDisplayedRunsOn compares in full,
        // so only the total rows are compared here.
        rows.removeFirst();
        QCOMPARE(rows, grid);
    }

    // In the grid KOV06RB runs straight from bank to bank with no page breaks, and an EndPage of
    // "0" changes nothing.
    void kov06rbDisplayedRunsOn()
    {
        Run r(false);
        r.receipt("V0001", "01", 20240302, "10", "1", "JOHN DOE", "*ABCDEFGHIJKLMNOPQRST", "R0001AB");
        r.receipt("V0002", "05", 20240302, "3", " ", "JANE ROE", "0000012345000678009011", "R0002AB");
        r.display();
        r.selection.EndPage = QStringLiteral("0");  // no effect on the grid
        QCOMPARE(r.print().Ending, End::Displayed);
        // The display caption joins the code and the title with five spaces.
        QCOMPARE(r.controls.events,
                 QStringList{"show Report Code:- KOV06RB     Daily Cash Receipts by Bank Sequence  --  MARCH 2024"});
        // Each grid row has three cells: Loc No, the detail columns up to the DR/CR tag, and the
        // rest from the payer's name. The header cells hold both caption rows joined by CRLF.
        const QStringList rows{
            "Loc\r\nNo| VCR  BK CHEQ  R            ACCOUNT OB                       DR   \r\n NO   CD  NO   T  DATE "
            "      CODE   CD        AMOUNT         CR   |  PAYER'S      PARTICULARS OF RECEIPT   BT S C\r\n   NAMES  "
            "     <--------> <DBW> <DR CD  NO N N|",
            // The "*" particulars run together: nine letters, then characters 27-37 straight after them.
            "R0001AB|V0001 01 12345 1 02/03/2024 118004070 01              10.00 CR 1  |JOHN DOE         "
            "*ABCDEFGHIJKLMNOPQRST    03 A 1 |",
            "|" + DayGrid + "             10.00 CR 1||", "|||", "|" + BankGrid + "             10.00 CR 1||", "|||",
            "R0002AB|V0002 05 12345 1 02/03/2024 118004070 01               3.00 DR    |JANE ROE         0000012345 "
            "000678 00901  03 A 1 |",
            "|" + DayGrid + "              3.00 DR ||", "|||", "|" + BankGrid + "              3.00 DR ||", "|||"};
        QCOMPARE(r.gridRows(), rows);
        // Column 2 holds detail columns 67 to 115: the payer's name on.
        QCOMPARE(r.grid.textMatrix(1, 2).size(), 115 - 66);
    }
};

QTEST_MAIN(TestReceiptsByBank)
#include "tst_receiptsbybank.moc"
