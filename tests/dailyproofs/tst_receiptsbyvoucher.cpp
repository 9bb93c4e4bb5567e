/*
 * Runs the voucher-sequence receipts proof, KOV05R, through PrintDailyProofReceiptsByVoucher on
 * the recording printer and in the grid. Run fixes the selection to receipts with KOV05R's code
 * and title. receive() builds each row from its Loc No, so the voucher follows from it. The cases
 * show rows grouped by date and batch, each group closed by a batch total tagged by the net of its
 * credits and debits. DetailX and TotalX are the x positions against which the sheet summaries and
 * the geometry checks measure.
 */
#include "ProofRun.h"
#include "dailyproofs/VoucherSequence.h"
#include <QtTest>

using namespace talvern;

namespace {

using End = ReportOutcome::End;

// KOV05R's geometry at 10 points: the Loc No column of every listing, 7 "X", and the total indent of 22 "X".
constexpr int DetailX = at10::DetailX;  // left margin + 7 "X" + two gaps
// Checked as the x of the batch total, the last text on the page in batches and ownGeometry.
constexpr int TotalX = 3980;            // left margin + 7 "X" + 22 "X"

struct Run : ProofRun<> {
    Run()
    {
        selection.DataType = DataTypeChoice::Receipt;
        selection.ReportCode = QStringLiteral("KOV05R");
        selection.ReportTitle = QStringLiteral("Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024");
    }
    // A receipt line: date, batch, amount, DRCR and Loc No; its voucher is the Loc No's digits.
    void receive(int date, const char* batch, const char* amount, const char* drCr, const char* recPos,
                 const QString& path = {})
    {
        Voucher v{"", "01", date, amount, drCr, "A", "*CASH"};
        // The voucher is "V" plus characters 1 to 4 of the Loc No, so "R0003AB" gives "V0003".
        // QByteArray keeps the bytes that constData points at alive until add runs.
        const QByteArray voucher = QByteArray("V") + QByteArray(recPos).mid(1, 4);
        v.voucher = voucher.constData();
        v.batch = batch;
        v.recPos = recPos;
        v.dataType = "R";
        // forVuzReadsTheMergedFile passes the merged file here, so that row goes there instead of
        // the default file.
        add({v}, path);
    }
    ReportOutcome print() { return PrintDailyProofReceiptsByVoucher(selection, services()); }
};

const QString B = QStringLiteral("*** Batch Total:- ");
// 21 spaces plus the 18-character caption end at column 39, the same column as the bank report's
// totals.
const QString BatchGrid = QString(21, ' ') + "*** Batch Total:- ";

} // namespace

// KOV05R on the recording printer and in the grid.
class TestReceiptsByVoucher : public QObject {
    Q_OBJECT

private slots:
    void batches_data()
    {
        QTest::addColumn<QStringList>("lines");  // date|batch|amount|DRCR|Loc No, in load order
        QTest::addColumn<QString>("sheet");
        using L = QStringList;
        // Rows are loaded out of order. The sheet shows them sorted by date and then batch: the
        // two 1 March batches print apart, and the 2 March row prints last.
        QTest::newRow("the key is date and batch")
            << L{"20240302|01|4|1|R0003AB", "20240301|01|1|1|R0001AB", "20240301|02|2|1|R0002AB"}
            << "Page 1 | R0001AB | " + B + "1.00 CR 1 | R0002AB | " + B + "2.00 CR 1 | R0003AB | " + B + "4.00 CR 1";
        // 7.25 CR and 7.25 DR net to zero, which prints as 0.00 with neither tag.
        QTest::newRow("a cancelling group shows no tag")
            << L{"20240301|01|7.25|1|R0001AB", "20240301|01|7.25| |R0002AB"}
            << "Page 1 | R0001AB | R0002AB | " + B + "0.00";
        // A blank DRCR and a "2" both count as debits here: 7.25 + 2.75 = 10.00 DR.
        QTest::newRow("a debit-only group shows its magnitude with DR")
            << L{"20240301|01|7.25| |R0001AB", "20240301|01|2.75|2|R0002AB"}
            << "Page 1 | R0001AB | R0002AB | " + B + "10.00 DR";
        // Even with no rows, one batch total of 0.00 prints.
        QTest::newRow("a month of no receipts: one zero batch total") << L{} << "Page 1 | " + B + "0.00";
    }
    void batches()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, sheet);
        Run r;
        for (const QString& line : lines) {
            const QStringList f = line.split('|');
            r.receive(f[0].toInt(), qPrintable(f[1]), qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]));
        }
        r.add({{"C0001", "01", 20240301, "5"}});  // a payment stays out
        QCOMPARE(r.print().Ending, End::Printed);
        QCOMPARE(::sheets(r.printer, DetailX), QStringList{sheet});
        const auto texts = r.printer.textsOn(1);
        // The batch total is the last text on the page, at the total indent.
        QCOMPARE(texts.last().x, TotalX);
    }

    // Checks where KOV05R places its captions, Loc No, detail line and total, not only what they
    // say.
    void ownGeometry()
    {
        Run r;
        // The fields after "R" take the places that 12345, 118004070 and 03 hold in the other
        // tests' lines, as the expected detail line shows with 00456, 011234567 and 07.
        r.add({{"00123", "12", 20240305, "1234567.5", "1", "JOHN DOE", "0000012345000678009011", "R0007AB", "1", "R",
                "00456", "011234567", "07"}});
        QCOMPARE(r.print().Ending, End::Printed);
        const auto texts = r.printer.textsOn(1);
        auto title = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text.startsWith("Daily"); });
        QVERIFY(title != texts.end());
        // The captions stand two line steps under the title: "Loc" at the margin, the captions at the detail x.
        const auto& loc = *(title + 1);
        QCOMPARE(QPoint(loc.x, loc.y), QPoint(500, title->y + 2 * 227));
        QCOMPARE(loc.text, QStringLiteral("Loc"));
        QCOMPARE(QPoint((title + 2)->x, (title + 2)->y), QPoint(DetailX, title->y + 2 * 227));
        QCOMPARE((title + 2)->text,
                 QStringLiteral(" VCR  BK CHEQ  R            ACCOUNT OB                       DR     PAYER'S      "
                                "PARTICULARS OF RECEIPT   BT S C"));
        QCOMPARE((title + 4)->y, at10::Caption2Y);
        // The 7-character Loc No ends a column gap before the detail line: "R0007AB" and "00123" stay apart.
        auto no = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "R0007AB"; });
        QVERIFY(no != texts.end());
        QCOMPARE(QPoint(no->x, no->y), QPoint(at10::LocX, 2316));
        // The Loc No's right edge stops 60 short of DetailX, one column gap.
        QCOMPARE(no->x + r.printer.textWidth(no->text), DetailX - 60);
        QCOMPARE(QPoint((no + 1)->x, (no + 1)->y), QPoint(DetailX, 2316));
        QCOMPARE((no + 1)->text, QStringLiteral("00123 12 00456 1 05/03/2024 011234567 01       1,234,567.50 CR 1  "
                                                "JOHN DOE         0000012345 000678 00901  07 A 1 "));
        // The total sits two line steps of 227 below the only detail line.
        QCOMPARE(QPoint(texts.last().x, texts.last().y), QPoint(TotalX, 2316 + 2 * 227));
        QCOMPARE(texts.last().text, QStringLiteral("*** Batch Total:-       1,234,567.50 CR 1"));
    }

    // Pages 1 and 2 hold 76 lines, so page 3 starts at P0077AB, and page 4 holds P0115AB to
    // P0152AB.
    void startThreeEndFour()
    {
        // 38 lines fill a page: 172 lines and the total make five pages.
        Run r;
        r.addMany(172, "01", 20240304, "1", "R");
        r.selection.StartPage = QStringLiteral("3");
        r.selection.EndPage = QStringLiteral("4");
        const ReportOutcome outcome = r.print();
        QCOMPARE(outcome.Ending, End::Printed);
        // PagesLaidOut is 4 here, not the five pages the whole run would need.
        QCOMPARE(outcome.PagesLaidOut, 4);
        const QStringList got = ::sheets(r.printer, DetailX);
        QCOMPARE(got.size(), 2);
        QVERIFY2(got[0].startsWith("Page 3 | P0077AB |"), qPrintable(got[0]));
        QVERIFY2(got[1].startsWith("Page 4 | P0115AB |") && got[1].endsWith("| P0152AB"), qPrintable(got[1]));
        // Only one new page is started between the two printed sheets, and exactly one print job
        // ends.
        QCOMPARE(r.printer.newPageCalls(), 1);
        QCOMPARE(r.printer.jobsEnded(), 1);
    }

    void displayIgnoresStartEndAndFontSize()
    {
        Run r;
        r.receive(20240301, "01", "3", "1", "R0001AB");
        r.receive(20240302, "01", "1", " ", "R0002AB");
        r.selection.OutputMode = ReportOutputMode::Display;
        r.selection.StartPage = QStringLiteral("3");
        r.selection.EndPage = QStringLiteral("0");
        r.selection.FontSize = 12;  // no page-width question
        QCOMPARE(r.print().Ending, End::Displayed);
        // A display places nothing on the printer and shows no dialog, not even for the font-size
        // choice.
        QVERIFY(r.printer.texts().isEmpty());
        QVERIFY(r.dialogs.shown().isEmpty());
        QCOMPARE(r.controls.events,
                 QStringList{"show Report Code:- KOV05R     Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024"});
        // Unlike the bank report, each batch total here has an empty row both before and after it.
        const QStringList rows{
            "Loc\r\nNo| VCR  BK CHEQ  R            ACCOUNT OB                       DR   \r\n NO   CD  NO   T  DATE "
            "      CODE   CD        AMOUNT         CR   |  PAYER'S      PARTICULARS OF RECEIPT   BT S C\r\n   NAMES  "
            "     <--------> <DBW> <DR CD  NO N N|",
            "R0001AB|V0001 01 12345 1 01/03/2024 118004070 01               3.00 CR 1  |A                *CASH          "
            "          01 A 1 |",
            "|||", "|" + BatchGrid + "              3.00 CR 1||", "|||",
            "R0002AB|V0002 01 12345 1 02/03/2024 118004070 01               1.00 DR    |A                *CASH          "
            "          01 A 1 |",
            "|||", "|" + BatchGrid + "              1.00 DR ||", "|||"};
        QCOMPARE(r.gridRows(), rows);
    }

    // With ForVuz on and the merged file as the database, only the 8.00 row is reported; the 3.00
    // row of the default file does not appear.
    void forVuzReadsTheMergedFile()
    {
        Run r;
        r.receive(20240301, "01", "3", "1", "R0001AB");
        r.receive(20240301, "01", "8", "1", "R0002AB", r.mdan);
        r.selection.ForVuz = true;
        r.selection.ReportDatabase = r.mdan;
        QCOMPARE(r.print().Ending, End::Printed);
        QCOMPARE(::sheets(r.printer, DetailX), QStringList{"Page 1 | R0002AB | " + B + "8.00 CR 1"});
    }
};

QTEST_MAIN(TestReceiptsByVoucher)
#include "tst_receiptsbyvoucher.moc"
