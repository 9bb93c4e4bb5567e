/*
 * Tests the bank-sequence payments proof by calling it with a ProofRun fixture and checking what
 * the fixture's recording printer, dialogs, cursor, controls and grid received. Each test loads
 * vouchers with add or addMany, sets fields of the selection, runs the routine and compares
 * sheets, positions, totals and the outcome. FailingPrinter replaces the recording printer in one
 * test. It shows that an exception during printing gives a Failed outcome carrying the exception
 * text, still ends the job once and leaves the cursor not busy.
 */
#include "ProofRun.h"
#include "dailyproofs/PaymentsByBank.h"
#include <QtTest>
#include <stdexcept>

using namespace talvern;

namespace {

using Run = ProofRun<>;
using End = ReportOutcome::End;

// Runs the routine with the fixture's own selection and services.
ReportOutcome print(Run& r) { return PrintDailyProofPaymentsByBank(r.selection, r.services()); }

// A printer that fails at its n-th text, as a printer that runs out of paper would.
class FailingPrinter final : public PrinterStateBase {
public:
    // Number of the print call that throws. With the default 0 no call throws, since printed is at
    // least 1 after its increment.
    int failAt = 0;
    // Counts print calls, including the one that throws.
    int printed = 0;
    // Counts endDocument calls, so a test can see the job was closed after the throw.
    int ended = 0;
    // Fixed metrics: 120 wide per character and 227 high for any text.
    int textWidth(const QString& text) const override { return int(text.size() * 120); }
    int textHeight(const QString&) const override { return 227; }
    void print(const QString&) override
    {
        // Pre-increment, so with failAt 14 the fourteenth text throws after 13 have gone through.
        if (++printed == failAt)
            throw std::runtime_error("The printer is out of paper");
    }
    void printImage(const QImage&, int, int) override {}
    void newPage() override {}
    void endDocument() override { ++ended; }
    int page() const override { return 1; }
    // An output name and the ended job count are reported only once more than one text has been
    // printed.
    QString lastOutput() const override { return printed > 1 ? QStringLiteral("printer:Office Laser") : QString(); }
    int printedJobs() const override { return printed > 1 ? ended : 0; }
};

} // namespace

// KOV06P on the recording printer and in the grid.
class TestPaymentsByBank : public QObject {
    Q_OBJECT

private slots:
    void detailLinePlacedRightOfItsLocNo()
    {
        Run r;
        r.add({{"C0012", "05", 20240305, "1234.50", " ", "JOHN DOE", "0012300045600789S0001", "P0007AB"}});
        QCOMPARE(print(r).Ending, End::Printed);
        const auto texts = r.printer.textsOn(1);
        // The Loc No is a text of its own. The test expects the detail line as the very next text.
        auto loc = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "P0007AB"; });
        QVERIFY(loc != texts.end());
        // The Loc No and the detail line share one y; only their x differs.
        QCOMPARE(QPoint(loc->x, loc->y), QPoint(at10::LocX, 2316));
        const auto& line = *(loc + 1);
        QCOMPARE(QPoint(line.x, line.y), QPoint(at10::DetailX, 2316));
        QCOMPARE(line.text, QStringLiteral("C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    JOHN DOE"
                                           "         00123 000456 00789 S0001  03 A 1 "));
        // The Loc No ends before the detail line starts.
        QVERIFY(loc->x + r.printer.textWidth(loc->text) < line.x);
        // Detail lines are expected bold, at 10 points, on a landscape page.
        QVERIFY(line.bold && line.fontName == QLatin1String("Courier New") && line.fontSize == 10.0);
        QCOMPARE(line.orientation, PageOrientation::Landscape);
        // The busy cursor is cleared again once the report ends.
        QVERIFY(!r.cursor.isBusy());
    }

    void pageWidthQuestion_data()
    {
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("ending");
        // At 10 and 11 points no question is asked. At 12 the width question comes up, and No ends
        // the run as Declined with nothing printed.
        QTest::newRow("10 points fit") << "10" << false << false << int(End::Printed);
        QTest::newRow("11 points fit") << "11" << false << false << int(End::Printed);
        QTest::newRow("12 points, No") << "12" << true << false << int(End::Declined);
        QTest::newRow("12 points, Yes") << "12" << true << true << int(End::Printed);
    }
    void pageWidthQuestion()
    {
        QFETCH(QString, fontSize);
        QFETCH(bool, asked);
        QFETCH(bool, answerYes);
        QFETCH(int, ending);
        Run r;
        r.add({{"C0001", "01", 20240301, "5"}});
        r.selection.FontSize = fontSize.toInt();
        // Only rows that expect the question queue an answer, and allAnswered checks that it was
        // used.
        if (asked)
            r.dialogs.expectMessage(widthQuestion(), answerYes ? MessageAnswer::Yes : MessageAnswer::No);
        const ReportOutcome outcome = print(r);
        QVERIFY(r.dialogs.allAnswered());
        QCOMPARE(int(outcome.Ending), ending);
        // Some text is printed exactly when the run was not declined.
        QCOMPARE(r.printer.texts().isEmpty(), ending == int(End::Declined));
        QVERIFY(!r.cursor.isBusy());
    }

    void startAndEndPage_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("pages");  // the page number on each sheet printed
        QTest::addColumn<int>("newPages");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("laidOut");
        QTest::addColumn<bool>("totals");
        using L = QStringList;
        // The whole report gives 5 sheets but only 4 newPage calls, since the first sheet needs
        // none.
        QTest::newRow("whole report") << "" << "" << L{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"} << 4
                                      << int(End::Printed) << 5 << true;
        // Starting at page 3 still lays out all 5 pages but prints 3 sheets with 2 newPage calls,
        // so skipped pages leave no blank sheet ahead.
        QTest::newRow("start 3 of 5, no empty sheet first")
            << "3" << "" << L{"Page 3", "Page 4", "Page 5"} << 2 << int(End::Printed) << 5 << true;
        // Ending at page 2 stops the layout there (laidOut 2), and the bank total on the last page
        // is never printed.
        QTest::newRow("end 2") << "" << "2" << L{"Page 1", "Page 2"} << 1 << int(End::Printed) << 2 << false;
        // Blanks around the page number are accepted.
        QTest::newRow("start 2 end 3") << " 2 " << "3" << L{"Page 2", "Page 3"} << 1 << int(End::Printed) << 3
                                       << false;
        // A start that is not a number is read as page 1.
        QTest::newRow("start abc prints from page 1")
            << "abc" << "" << L{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"} << 4 << int(End::Printed) << 5 << true;
        // End 0 lays out nothing. Start 0, or a start past page 5, lays out all 5 pages but prints
        // none, ending as NothingPrinted with an empty Output.
        QTest::newRow("end 0 prints nothing") << "" << "0" << L{} << 0 << int(End::NothingPrinted) << 0 << false;
        QTest::newRow("start 0 prints nothing") << "0" << "" << L{} << 0 << int(End::NothingPrinted) << 5 << false;
        QTest::newRow("start past the last page") << "6" << "" << L{} << 0 << int(End::NothingPrinted) << 5 << false;
    }
    void startAndEndPage()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, pages);
        QFETCH(int, newPages);
        QFETCH(int, ending);
        QFETCH(int, laidOut);
        QFETCH(bool, totals);
        // 38 lines fill a page: 172 lines and the two totals make five pages.
        Run r;
        // All 172 lines are on bank 01 on one day, each with amount 1. Check1 is set so that no
        // voucher totals add lines.
        r.addMany(172, "01", 20240304, "1");
        r.selection.Check1 = true;
        r.selection.StartPage = start;
        r.selection.EndPage = end;
        const ReportOutcome outcome = print(r);
        QStringList printedPages;
        // Only the "Page n" texts are gathered, one per printed sheet.
        for (const auto& t : r.printer.texts())
            if (t.text.startsWith(QLatin1String("Page ")))
                printedPages << t.text;
        QCOMPARE(printedPages, pages);
        QCOMPARE(r.printer.sheetsPrinted(), int(pages.size()));
        QCOMPARE(r.printer.newPageCalls(), newPages);
        QCOMPARE(int(outcome.Ending), ending);
        QCOMPARE(outcome.PagesLaidOut, laidOut);
        QCOMPARE(outcome.Output.isEmpty(), pages.isEmpty());
        // The print job is ended exactly once in every row, even when no page was printed.
        QCOMPARE(r.printer.jobsEnded(), 1);
        // The bank total is the last text only when the run reaches the report's last page.
        const bool bankTotal = !r.printer.texts().isEmpty()
                               && r.printer.texts().last().text.startsWith(QLatin1String(" *** Bank Total:- "));
        QCOMPARE(bankTotal, totals);
        QVERIFY(!r.cursor.isBusy());
    }

    void groups_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QStringList>("sheets");
        using L = QStringList;
        const QString v = QStringLiteral("*** Voucher Total:- "), d = QStringLiteral("*** Day Total:- "),
                      b = QStringLiteral("*** Bank Total:- ");
        // Bank 01, day 2: voucher C0001 gives 100 + 50 = 150.00 DR and C0002 gives 20.00 CR, so
        // the day totals 130.00 DR. Day 3 adds 7.00 DR and the bank totals 137.00 DR. In bank 05,
        // P0006AB's empty DRCR still adds 2 on the debit side: 1 + 2 = 3.00 DR.
        QTest::newRow("two banks, voucher totals")
            << false
            << L{"Page 1 | P0001AB | P0002AB | " + v + "150.00 DR | P0003AB | " + v + "20.00 CR 1 | " + d
                 + "130.00 DR | P0004AB | " + v + "7.00 DR | " + d + "7.00 DR | " + b + "137.00 DR | P0005AB | " + v
                 + "1.00 DR | P0006AB | " + v + "2.00 DR | " + d + "3.00 DR | " + b + "3.00 DR"};
        // Check1 drops the voucher totals and starts bank 05 on a new sheet.
        QTest::newRow("two banks, a page each, no voucher totals")
            << true
            << L{"Page 1 | P0001AB | P0002AB | P0003AB | " + d + "130.00 DR | P0004AB | " + d + "7.00 DR | " + b
                     + "137.00 DR",
                 "Page 2 | P0005AB | P0006AB | " + d + "3.00 DR | " + b + "3.00 DR"};
    }
    void groups()
    {
        QFETCH(bool, check1);
        QFETCH(QStringList, sheets);
        Run r;
        // Voucher C0001 under both banks; C0002 on two days of bank 01.
        r.add({{"C0001", "01", 20240302, "100", " ", "A", "", "P0001AB"},
               {"C0001", "01", 20240302, "50", " ", "A", "", "P0002AB"},
               {"C0002", "01", 20240302, "20", "1", "A", "", "P0003AB"},
               {"C0002", "01", 20240303, "7", " ", "A", "", "P0004AB"},
               {"C0001", "05", 20240302, "1", " ", "A", "", "P0005AB"},
               {"C0003", "05", 20240302, "2", "", "A", "", "P0006AB"}});
        r.selection.Check1 = check1;
        QCOMPARE(print(r).Ending, End::Printed);
        // The leading :: reaches the free sheets function, which the local variable named sheets
        // hides here.
        QCOMPARE(::sheets(r.printer), sheets);
    }

    void bankTotalOverThePageFoot()
    {
        // 33 lines leave room for the day total but not the bank total.
        Run r;
        // Bank 01's 33 lines of 1 fill page 1 through its day total. Because Check1 is set, bank
        // 05's single line starts its own page after that.
        r.addMany(33, "01", 20240304, "1");
        r.add({{"C0100", "05", 20240305, "2", " ", "A", "", "P0100AB"}});
        r.selection.Check1 = true;
        QCOMPARE(print(r).Ending, End::Printed);
        const QStringList got = ::sheets(r.printer);
        QCOMPARE(got.size(), 3);
        QVERIFY2(got[0].endsWith(QLatin1String("P0033AB | *** Day Total:- 33.00 DR")), qPrintable(got[0]));
        QCOMPARE(got[1], QStringLiteral("Page 2 | *** Bank Total:- 33.00 DR"));
        QCOMPARE(got[2], QStringLiteral("Page 3 | P0100AB | *** Day Total:- 2.00 DR | *** Bank Total:- 2.00 DR"));
        // Alone under its heading, one line step below the second caption line.
        const auto page2 = r.printer.textsOn(2);
        // The lone bank total stands one line step (227) below the second caption line, at the x
        // of the totals.
        QCOMPARE(page2.last().y, at10::Caption2Y + 227);
        QCOMPARE(page2.last().x, at10::TotalX);
    }

    void emptyMonthPrinted_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("voucher totals") << false
                                        << "Page 1 | *** Voucher Total:- 0.00 | *** Day Total:- 0.00 | *** Bank Total:- 0.00";
        QTest::newRow("no voucher totals") << true << "Page 1 | *** Day Total:- 0.00 | *** Bank Total:- 0.00";
    }
    void emptyMonthPrinted()
    {
        QFETCH(bool, check1);
        QFETCH(QString, sheet);
        Run r;
        // Neither voucher yields a report line, so the sheet holds only zero totals.
        r.add({{"C0001", "01", 20240401, "5"}, {"C0001", "01", 20240315, "5", " ", "A", "", "P0001AB", "2"}});
        r.selection.Check1 = check1;
        QCOMPARE(print(r).Ending, End::Printed);
        QCOMPARE(::sheets(r.printer), QStringList{sheet});
        // The first total stands one line step below the second caption line, the next after an empty line.
        const auto texts = r.printer.textsOn(1);
        QCOMPARE(texts[texts.size() - 2].y, texts.last().y - 3 * 227);
        // A zero total carries no DR or CR tag, and the bank total text begins with a space.
        QCOMPARE(texts.last().text, QStringLiteral(" *** Bank Total:-               0.00"));
    }

    void displayed()
    {
        Run r;
        r.add({{"C0012", "05", 20240305, "1234.50", " ", "JOHN DOE", "0012300045600789S0001", "P0001AB"},
               {"C0013", "05", 20240305, "34.50", "1", "JANE ROE", "*PETTY CASH REFILL", "P0002AB"}});
        r.selection.OutputMode = ReportOutputMode::Display;
        r.selection.StartPage = QStringLiteral("9");  // no effect on the grid
        r.selection.EndPage = QStringLiteral("0");
        r.selection.FontSize = 12;                      // no page-width question
        // Display mode fills the grid and prints no text.
        QCOMPARE(print(r).Ending, End::Displayed);
        QVERIFY(r.printer.texts().isEmpty());
        // The report's font and landscape are the printer's in display mode too.
        QCOMPARE(r.printer.fontName(), QStringLiteral("Courier New"));
        QCOMPARE(r.printer.orientation(), PageOrientation::Landscape);
        // The code and title reach the controls in a single show event.
        QCOMPARE(r.controls.events, QStringList{"show Report Code:- KOV06P     Daily Proof Cash Payments by Bank "
                                                "Sequence  --  MARCH 2024"});
        QVERIFY(r.grid.isVisible());
        // The grid has 4 columns with the widths below; the header row is 600 high.
        QCOMPARE(r.grid.cols(), 4);
        QCOMPARE(r.grid.colWidth(0), 700);
        QCOMPARE(r.grid.colWidth(1), 6800);
        QCOMPARE(r.grid.colWidth(2), 5500);
        QCOMPARE(r.grid.rowHeight(0), 600);
        // Each grid label is padded to 39 characters (19 + 20, 23 + 16, 22 + 17), so all amounts
        // end in the same column.
        const QString v = QString(19, ' ') + "*** Voucher Total:- ", d = QString(23, ' ') + "*** Day Total:- ",
                      b = QString(22, ' ') + "*** Bank Total:- ";
        // Cells are separated by '|', the header cells hold CRLF line breaks, and every total row
        // is followed by an empty row. The totals come to 1,234.50 - 34.50 = 1,200.00 DR.
        const QStringList rows{
            "Loc\r\nNo| VCR  BK CHEQ  R             ACCOUNT  OB                       DR \r\n NO   CD  NO   T  "
            "DATE        CODE    CD        AMOUNT         CR |    PAYEE'S      PARTICULARS OF PAYMENT   BT S C\r\n"
            "     NAMES       <LPO> <INV > <SRV> <SUP> NO N N|",
            "P0001AB|C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    |JOHN DOE         00123 000456 "
            "00789 S0001  03 A 1 |",
            "|" + v + "          1,234.50 DR ||", "|||",
            "P0002AB|C0013 05 12345 1 05/03/2024 118004070 01              34.50 CR 1  |JANE ROE         *PETTY CASH "
            "REFILL        03 A 1 |",
            "|" + v + "             34.50 CR 1||", "|||",
            "|" + d + "          1,200.00 DR ||", "|||",
            "|" + b + "          1,200.00 DR ||", "|||"};
        QCOMPARE(r.gridRows(), rows);
        QVERIFY(!r.cursor.isBusy());
    }

    void emptyMonthDisplayed()
    {
        Run r;
        r.selection.OutputMode = ReportOutputMode::Display;
        r.selection.Check1 = true;
        QCOMPARE(print(r).Ending, End::Displayed);
        QStringList rows = r.gridRows();
        // The header row is dropped. With no vouchers and Check1 set, only the zero day and bank
        // totals remain.
        rows.removeFirst();
        QCOMPARE(rows, QStringList({"|" + QString(23, ' ') + "*** Day Total:-               0.00||", "|||",
                                    "|" + QString(22, ' ') + "*** Bank Total:-               0.00||", "|||"}));
    }

    void missingDatabaseFails()
    {
        Run r;
        // Points the selection at a year database file that does not exist in the run directory.
        r.selection.ReportDatabase = r.dir.filePath(QStringLiteral("DATN1999.db"));
        const ReportOutcome outcome = print(r);
        QCOMPARE(outcome.Ending, End::Failed);
        // The error text names the missing file.
        QVERIFY2(outcome.Error.contains(QLatin1String("DATN1999.db")), qPrintable(outcome.Error));
        QCOMPARE(outcome.Output, QString());
        QVERIFY(r.printer.texts().isEmpty());
        QVERIFY(!r.cursor.isBusy());
    }

    void printerFailingMidRun()
    {
        ProofRun<FailingPrinter> r;
        r.addMany(5, "01", 20240304, "1");
        r.printer.failAt = 14;  // past the heading, at the third voucher line
        const ReportOutcome outcome = PrintDailyProofPaymentsByBank(r.selection, r.services());
        QCOMPARE(outcome.Ending, End::Failed);
        QCOMPARE(outcome.Error, QStringLiteral("The printer is out of paper"));
        // Output is the printer's lastOutput even though the run failed, since more than one text
        // went through.
        QCOMPARE(outcome.Output, QStringLiteral("printer:Office Laser"));
        // endDocument still runs exactly once after the throw.
        QCOMPARE(r.printer.ended, 1);
        QVERIFY(!r.cursor.isBusy());
    }
};

QTEST_MAIN(TestPaymentsByBank)
#include "tst_paymentsbybank.moc"
