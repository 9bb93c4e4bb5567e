/*
 * Tests the KOV08J journal voucher report, PrintJournalVouchers, on the recording printer and in
 * the display grid. JournalRun fixes the selection for that report; each test loads KovData rows
 * into datn (or mdan), runs the report, then checks the recorded texts, their positions, the
 * voucher and batch totals, page ranges and the page-width question. Sheets are compared as one
 * "Page N | ... | ..." string per sheet. The j10 coordinates and the VT and BT prefixes are shared
 * by all placement and total checks.
 */
#include "LedgerRun.h"
#include "ledgers/JournalVouchers.h"

using namespace talvern;

namespace {

using End = ReportOutcome::End;

// Where KOV08J places its texts at 10 points on the recording printer (an "X" 120.02 twips wide, a
// line 227 twips high): the Loc No column is measured for its 7 characters.
namespace j10 {
constexpr int LocX = 560;        // left margin + column gap
constexpr int DetailX = 1460;    // left margin + 7 "X" + two gaps
// Worked through: with a margin near 500, 500 + 27 × 120.02 ≈ 3740, matching the 7-character Loc
// No plus a 20-character lead-in.
constexpr int TotalX = 3740;     // left margin + 7 "X" + 20 "X"
// The y of the second caption line. sheetTexts takes it as a cutoff, and a total carried to a new
// page sits one line step (227) below it.
constexpr int Caption2Y = 1862;
} // namespace j10

// The journal run's fixture: the constructor sets the data type, title and code every test
// expects, and run() always goes through services().
struct JournalRun : ProofRun<> {
    JournalRun()
    {
        selection.DataType = DataTypeChoice::None;
        selection.ReportTitle = QStringLiteral("Journal Voucher  --  MARCH 2024");
        selection.ReportCode = QStringLiteral("KOV08J");
    }
    ReportOutcome run() { return PrintJournalVouchers(selection, services()); }
    // Each string is one printed sheet, condensed by sheetTexts using the caption and detail
    // coordinates.
    QStringList sheets() const { return sheetTexts(printer, j10::Caption2Y, j10::DetailX); }
    // One voucher of `count` debit lines of 1.00, in batch 01.
    void addVoucherLines(int count) const
    {
        // The recursive CTE yields i = 1..count, so RecPos runs J0001AB, J0002AB, ... in order.
        // The anchor row is unconditional, so even a count below 1 inserts one line. Amount 10000
        // is what the totals read as 1.00, so 172 lines total 172.00 DR, and DRCR ' ' makes each a
        // debit.
        sql(datn,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO KovData (VoucherNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields,"
            " RecPos, BatchNo, SectionCode, ClerkNo, DataType, SuppNo)"
            " SELECT 'J0001', '5', 20240304, '011234567', '00', 10000, ' ', 'ACCRUAL', printf('J%04dAB', i), '01',"
            " 'A', '1', 'J', '1' FROM n",
            {db::Value(std::int64_t(count))});
    }
};

// Text prefixes of the voucher and batch total lines. The tests append the formatted amount, e.g.
// VT + "12.50 CR 1".
const QString VT = QStringLiteral("*** Voucher Total:- ");
const QString BT = QStringLiteral("*** Batch Total:- ");

} // namespace

// KOV08J on the recording printer and in the grid.
class TestJournalVouchers : public QObject {
    Q_OBJECT

private slots:
    // Three built lines: a credit (DRCR "1" prints "CR 1"), a debit whose long narration is cut,
    // and blank DRCR and narration, which print as DR and spaces.
    void journalLine_data()
    {
        QTest::addColumn<QStringList>("fields");  // VoucherNo .. ClerkNo in VoucherLine's order, no RecPos
        QTest::addColumn<QString>("expected");
        using L = QStringList;
        QTest::newRow("credit, short narration padded to column 104")
            << L{"J0001", "", "", "5", "20190531", "011234567", "00", "12.50", "1", "TRANSFER OF COSTS", "09", "C", "1"}
            << "J0001          5 31/05/2019 011234567 00              12.50 CR 1  TRANSFER OF COSTS                     "
               "09 C 1 ";
        QTest::newRow("debit, narration of 40 cut to 37")
            << L{"J0002", "01", "00001", "5", "20190501", "011234568", "00", "1234567.89", " ",
                 "ACCRUED EXPENSES OF THE SECOND QUARTER", "10", "B", "2"}
            << "J0002 01 00001 5 01/05/2019 011234568 00       1,234,567.89 DR    ACCRUED EXPENSES OF THE SECOND QUARTE "
               "10 B 2 ";
        QTest::newRow("DRCR read as Null is a blank, empty narration")
            << L{"J3", "", "", "5", "20190502", "0112", "00", "0", "", "", "1", "", ""}
            << "J3             5 02/05/2019 0112      00               0.00 DR                                          1"
               "      ";
    }
    void journalLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        // RecPos is fixed here because the built line never contains it; the remaining fields keep
        // the data column order.
        VoucherLine line{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                         *Currency::parse(fields[7]), fields[8], fields[9], QStringLiteral("J0001AB"),
                         fields[10], fields[11], fields[12], {}};
        const QString built = BuildJournalLine(line);
        QCOMPARE(built, expected);
        // Every built line is exactly 111 characters, whatever the narration length.
        QCOMPARE(built.size(), 111);
        // Index 104 is column 105: the batch is padded or cut to two characters, so "1" is checked
        // as "1 ".
        QCOMPARE(built.mid(104, 2), fields[10].leftJustified(2).left(2));  // the batch at column 105
    }

    // Relies on the printer recording the Loc No, its detail line, the voucher total and the batch
    // total consecutively.
    void lineAndTotalPlaced()
    {
        JournalRun r;
        addRows(r.datn, {{.VoucherNo = "J0001", .Amount = "12.50", .DRCR = "1", .OtherFields = "TRANSFER OF COSTS",
                          .RecPos = "J0007AB", .BatchNo = "09", .SectionCode = "C"}});
        QCOMPARE(r.run().Ending, End::Printed);
        const auto texts = r.printer.textsOn(1);
        const auto loc = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "J0007AB"; });
        QVERIFY(loc != texts.end());
        QCOMPARE(QPoint(loc->x, loc->y), QPoint(j10::LocX, 2316));
        const auto& line = *(loc + 1);
        QCOMPARE(QPoint(line.x, line.y), QPoint(j10::DetailX, 2316));
        QCOMPARE(line.text, QStringLiteral("J0001          5 05/03/2024 011234567 00              12.50 CR 1  TRANSFER OF "
                                           "COSTS                     09 C 1 "));
        // The voucher total after one empty line, the batch total after another.
        const auto& voucher = *(loc + 2);
        // Two line steps down (2316 + 454 = 2770): one empty line, then the voucher total.
        QCOMPARE(QPoint(voucher.x, voucher.y), QPoint(j10::TotalX, 2316 + 2 * 227));
        QCOMPARE(voucher.text, VT + "             12.50 CR 1");
        const auto& batch = *(loc + 3);
        // Five steps down (2316 + 1135 = 3451): the voucher total, an empty line, another gap,
        // then the batch total.
        QCOMPARE(QPoint(batch.x, batch.y), QPoint(j10::TotalX, 2316 + 5 * 227));
        QCOMPARE(batch.text, BT + "             12.50 CR 1");
        QVERIFY(line.bold && line.fontName == QLatin1String("Courier New") && line.fontSize == 10.0);
        QVERIFY(!r.cursor.isBusy());
    }

    // Within a voucher, debit lines print first. The net amount shows as CR 1 when credits exceed
    // debits, DR when debits do, and bare 0.00 when they balance. A voucher number found in two
    // batches gets a voucher total in each, and batches print in BatchNo order.
    void vouchersAndBatches_data()
    {
        QTest::addColumn<QList<KovRow>>("rows");
        QTest::addColumn<QString>("sheet");
        using R = QList<KovRow>;
        QTest::newRow("a balanced voucher of two lines")
            << R{{.VoucherNo = "J0001", .Amount = "250", .DRCR = "1", .RecPos = "J0001AB"},
                 {.VoucherNo = "J0001", .Amount = "250", .DRCR = " ", .RecPos = "J0002AB"}}
            // The debit line first, whatever the load order.
            << "Page 1 | J0002AB | J0001AB | " + VT + "0.00 | " + BT + "0.00";
        QTest::newRow("credits exceed debits by 12.50")
            << R{{.VoucherNo = "J0001", .Amount = "100", .DRCR = " ", .RecPos = "J0001AB"},
                 {.VoucherNo = "J0001", .Amount = "112.50", .DRCR = "1", .RecPos = "J0002AB"}}
            << "Page 1 | J0001AB | J0002AB | " + VT + "12.50 CR 1 | " + BT + "12.50 CR 1";
        QTest::newRow("debits exceed credits by 12.50")
            << R{{.VoucherNo = "J0001", .Amount = "112.50", .DRCR = " ", .RecPos = "J0001AB"},
                 {.VoucherNo = "J0001", .Amount = "100", .DRCR = "1", .RecPos = "J0002AB"}}
            << "Page 1 | J0001AB | J0002AB | " + VT + "12.50 DR | " + BT + "12.50 DR";
        QTest::newRow("one voucher number in two batches")
            << R{{.VoucherNo = "J0001", .Amount = "5", .DRCR = " ", .RecPos = "J0003AB", .BatchNo = "02"},
                 {.VoucherNo = "J0001", .Amount = "10", .DRCR = "1", .RecPos = "J0001AB", .BatchNo = "01"},
                 {.VoucherNo = "J0002", .Amount = "2", .DRCR = "1", .RecPos = "J0002AB", .BatchNo = "01"}}
            << "Page 1 | J0001AB | " + VT + "10.00 CR 1 | J0002AB | " + VT + "2.00 CR 1 | " + BT
                   + "12.00 CR 1 | J0003AB | " + VT + "5.00 DR | " + BT + "5.00 DR";
        QTest::newRow("other data types, runs and months left out")
            << R{{.VoucherNo = "J0001", .Amount = "3", .DRCR = "1", .RecPos = "J0001AB"},
                 {.VoucherNo = "J0001", .Amount = "1", .RecPos = "P0002AB", .DataType = "P"},
                 {.VoucherNo = "J0001", .Amount = "1", .RecPos = "J0003AB", .SuppNo = "2"},
                 {.VoucherNo = "J0001", .ProcessDate = 20240401, .Amount = "1", .RecPos = "J0004AB"},
                 {.VoucherNo = "J0001", .ProcessDate = 20240229, .Amount = "1", .RecPos = "J0005AB"}}
            << "Page 1 | J0001AB | " + VT + "3.00 CR 1 | " + BT + "3.00 CR 1";
        QTest::newRow("an empty month: both totals, zero")
            << R{} << "Page 1 | " + VT + "0.00 | " + BT + "0.00";
    }
    // Every case prints as one job with exactly one sheet.
    void vouchersAndBatches()
    {
        QFETCH(QList<KovRow>, rows);
        QFETCH(QString, sheet);
        JournalRun r;
        for (const KovRow& row : rows)
            addRows(r.datn, {row});
        QCOMPARE(r.run().Ending, End::Printed);
        QCOMPARE(r.sheets(), QStringList{sheet});
        QCOMPARE(r.printer.jobsEnded(), 1);
    }

    // With ReportDatabase pointed at mdan, only mdan's row (J0009AB, 2.00) appears; datn's J0001AB
    // is left out.
    void forVuzReadsTheMergedFile()
    {
        JournalRun r;
        addRows(r.datn, {{.Amount = "1", .RecPos = "J0001AB"}});
        addRows(r.mdan, {{.Amount = "2", .RecPos = "J0009AB"}});
        r.selection.ReportDatabase = r.mdan;
        QCOMPARE(r.run().Ending, End::Printed);
        QCOMPARE(r.sheets(), QStringList{"Page 1 | J0009AB | " + VT + "2.00 DR | " + BT + "2.00 DR"});
    }

    // Only the 12-point font asks the width question; answering No ends the run as Declined and
    // prints nothing.
    void pageWidthQuestion_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("ending");
        QTest::newRow("10 points fit") << 10 << false << false << int(End::Printed);
        QTest::newRow("12 points, No") << 12 << true << false << int(End::Declined);
        QTest::newRow("12 points, Yes") << 12 << true << true << int(End::Printed);
    }
    void pageWidthQuestion()
    {
        QFETCH(int, fontSize);
        QFETCH(bool, asked);
        QFETCH(bool, answerYes);
        QFETCH(int, ending);
        JournalRun r;
        addRows(r.datn, {{.Amount = "5"}});
        r.selection.FontSize = fontSize;
        if (asked)
            r.dialogs.expectMessage(widthQuestion(), answerYes ? MessageAnswer::Yes : MessageAnswer::No);
        QCOMPARE(int(r.run().Ending), ending);
        // Fails if an expected message was never shown, so the 10-point row also proves no
        // question is asked.
        QVERIFY(r.dialogs.allAnswered());
        QCOMPARE(r.printer.texts().isEmpty(), ending == int(End::Declined));
        QVERIFY(!r.cursor.isBusy());
    }

    // 172 lines at 38 per page: four full pages (152 lines), then 20 lines plus both totals on
    // page 5. newPages is always one less than the pages printed.
    void startAndEndPage_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("newPages");
        QTest::addColumn<bool>("totals");
        using L = QStringList;
        QTest::newRow("whole report") << "" << "" << L{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"} << 4 << true;
        QTest::newRow("start 3") << "3" << "" << L{"Page 3", "Page 4", "Page 5"} << 2 << true;
        QTest::newRow("end 2") << "" << "2" << L{"Page 1", "Page 2"} << 1 << false;
    }
    void startAndEndPage()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, pages);
        QFETCH(int, newPages);
        QFETCH(bool, totals);
        // 38 lines fill a page: 172 lines make five pages, the totals on the fifth.
        JournalRun r;
        r.addVoucherLines(172);
        r.selection.StartPage = start;
        r.selection.EndPage = end;
        QCOMPARE(r.run().Ending, End::Printed);
        QCOMPARE(pageNumbers(r.printer), pages);
        QCOMPARE(r.printer.sheetsPrinted(), int(pages.size()));
        QCOMPARE(r.printer.newPageCalls(), newPages);
        QCOMPARE(r.printer.jobsEnded(), 1);
        // The first text printed is the first printed page's heading.
        QCOMPARE(r.printer.texts().first().text, QStringLiteral("Zovuderu Daroda"));
        QCOMPARE(r.printer.texts().last().text.startsWith(BT), totals);
        const QStringList last = r.sheets().last().split(QStringLiteral(" | "));
        if (totals)
            QCOMPARE(last.mid(last.size() - 2), QStringList({VT + "172.00 DR", BT + "172.00 DR"}));
        else
            QCOMPARE(last.last(), QStringLiteral("J0076AB"));
    }

    // The batch total is last on page 2, so size() - 2 picks the voucher total at 1862 + 227 =
    // 2089.
    void totalOverThePageFoot()
    {
        // 37 lines leave room for the voucher total's empty line, not for the total: it opens page 2
        // and stands one line step below the captions.
        JournalRun r;
        r.addVoucherLines(37);
        QCOMPARE(r.run().Ending, End::Printed);
        QCOMPARE(r.sheets().size(), 2);
        QVERIFY2(r.sheets()[0].endsWith(QLatin1String("J0037AB")), qPrintable(r.sheets()[0]));
        QCOMPARE(r.sheets()[1], "Page 2 | " + VT + "37.00 DR | " + BT + "37.00 DR");
        const auto page2 = r.printer.textsOn(2);
        QCOMPARE(page2[page2.size() - 2].y, j10::Caption2Y + 227);
    }

    // Display mode fills the grid and prints nothing. It still lists the line under StartPage 9
    // and EndPage 0, and at 12 points asks no width question, since no answer is scripted and
    // dialogs would otherwise be unmet.
    void displayed()
    {
        JournalRun r;
        addRows(r.datn, {{.VoucherNo = "J0001", .ProcessDate = 20240331, .Amount = "12.50", .DRCR = "1",
                          .OtherFields = "TRANSFER OF COSTS", .RecPos = "J0001AB", .BatchNo = "09", .SectionCode = "C"}});
        r.selection.OutputMode = ReportOutputMode::Display;
        r.selection.StartPage = QStringLiteral("9");
        r.selection.EndPage = QStringLiteral("0");
        r.selection.FontSize = 12;  // no page-width question
        QCOMPARE(r.run().Ending, End::Displayed);
        QVERIFY(r.printer.texts().isEmpty());
        QCOMPARE(r.controls.events, QStringList{"show Report Code:- KOV08J     Journal Voucher  --  MARCH 2024"});
        QVERIFY(r.grid.isVisible());
        QCOMPARE(r.grid.cols(), 4);
        QCOMPARE(r.grid.colWidth(0), 700);
        QCOMPARE(r.grid.colWidth(1), 6800);
        QCOMPARE(r.grid.colWidth(2), 5500);
        QCOMPARE(r.grid.rowHeight(0), 600);
        // The totals sit in the second cell after 19 and 21 leading spaces, each followed by an
        // empty grid row ("|||").
        const QString v = QString(19, ' ') + VT, b = QString(21, ' ') + BT;
        const QStringList rows{
            "Loc\r\nNo| VCR  BK CHEQ  R             ACCOUNT  OB                       DR \r\n NO   CD  NO   T  "
            "DATE        CODE    CD        AMOUNT         CR |                                       BT S C\r\n"
            "          NARRATIONS                   NO N N|",
            "J0001AB|J0001          5 31/03/2024 011234567 00              12.50 CR 1  |TRANSFER OF COSTS           "
            "          09 C 1 |",
            "|" + v + "             12.50 CR 1||", "|||", "|" + b + "             12.50 CR 1||", "|||"};
        // gridRows joins each row's cells with "|". The header cells carry their caption lines
        // split by "\r\n".
        QCOMPARE(r.gridRows(), rows);
        QVERIFY(!r.cursor.isBusy());
    }

    // An empty month still shows the header, both totals as 0.00 with no DR or CR, and an empty
    // row after each.
    void emptyMonthDisplayed()
    {
        JournalRun r;
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(r.run().Ending, End::Displayed);
        QStringList rows = r.gridRows();
        rows.removeFirst();
        QCOMPARE(rows, QStringList({"|" + QString(19, ' ') + VT + "              0.00||", "|||",
                                    "|" + QString(21, ' ') + BT + "              0.00||", "|||"}));
    }
};

QTEST_MAIN(TestJournalVouchers)
#include "tst_journalvouchers.moc"
