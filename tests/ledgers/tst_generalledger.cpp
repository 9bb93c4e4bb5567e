/*
 * Tests the general ledger trial balance report and the ChartTitles lookup. Data-driven cases load
 * pipe-separated trial balance rows and chart titles into a GeneralLedgerRun, run the report once
 * to the grid and once to the printer, and compare each body line cell by cell; bal, mov and line
 * rebuild the padded cells. Further slots check page ranges and the number of pages laid out, the
 * wrapping of a long title in the grid, and the messages and status for an empty period. They also
 * cover the merged-file variant, registration of both ledger routines, a run stopped by an
 * unreadable amount, and ChartTitles' handling of duplicate, mixed-case and empty codes.
 */
#include "GeneralLedgerRun.h"
#include "ledgers/ChartTitles.h"
#include "ledgers/GeneralLedger.h"
#include "ledgers/LedgerRoutines.h"
#include <QtTest>

using namespace talvern;

namespace {

// A balance cell: the amount right-aligned in 18 characters, then its tag.
QString bal(const char* amount, const char* tag) { return QString::fromLatin1(amount).rightJustified(18) + tag; }
// A debit or credit cell: right-aligned in 16 characters.
QString mov(const char* amount) { return QString::fromLatin1(amount).rightJustified(16); }
// Cells are joined with '|', the form in which bodyRows and printedLines are compared below. A
// six-cell line therefore has five separators, as in the empty row "|||||".
QString line(const QStringList& cells) { return cells.join(QLatin1Char('|')); }

const QString Empty;
// Record-type lines carry this label in the Chart Title column; in the data below, rows of type 1,
// 5 and 9 bring out Type1, Type5 and Type9.
const QString Type1 = QStringLiteral("    Record Type 1 - Cheque payment");
const QString Type5 = QStringLiteral("    Record Type 5 - Journal Voucher");
const QString Type9 = QStringLiteral("    Record Type 9 - Cash Receipts");
// With the 41-character printed title width, this wraps at words into three lines. The first line
// is "RESEARCH AND DEVELOPMENT GRANTS ACCOUNT" at 39 characters, because adding HELD would make
// 44.
const QString ThreeLineTitle =
    QStringLiteral("RESEARCH AND DEVELOPMENT GRANTS ACCOUNT HELD FOR THE SCHOOL OF POSTGRADUATE STUDIES");

} // namespace

// Each data row is code|type|side|amount. Type 0 is the brought-forward balance; 1, 5 and 9 are
// record types; D and C are the debit and credit totals; N is the new balance; P is a summary row;
// TTTTTTT|T|T|0 is the control row. Negative amounts print as DR and positive ones as CR.
class TestGeneralLedger : public QObject {
    Q_OBJECT

    // One account with a one-line title and nothing but its closing rows.
    static QStringList plainAccounts(int count)
    {
        QStringList rows;
        for (int i = 1; i <= count; ++i) {
            // The number is zero-padded to five digits, so account 41 becomes 118000041, the first
            // code on page 3 in the pages cases.
            const QString code = QStringLiteral("1180%1").arg(i, 5, 10, QLatin1Char('0'));
            // Each account has credit and debit totals and a new balance of -10, but no chart
            // title and no brought-forward row, so it prints as two lines: the code line and the
            // balance line.
            rows << code + "|C|1|0" << code + "|D| |10" << code + "|N| |-10";
        }
        // The control row closes the list after every account.
        return rows << "TTTTTTT|T|T|0";
    }

private slots:
    // Each case runs twice: displayed, then printed. The grid ends with an empty row, TOTAL and
    // CHECK TOTAL; the page with TOTAL alone.
    void accounts_data()
    {
        // month selects the period the rows are loaded under; lines holds the expected body rows
        // before TOTAL.
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("charts");  // "code=title"
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("check");

        const QStringList wages{"118004070=WAGES AND SALARIES"};
        // Worked: -1500 brought forward, 200 debited by type 1 and 50 credited by type 5 give
        // -1500 - 200 + 50 = -1650, shown as 1,650.00 DR. Each record-type line shows 0.00 on its
        // empty side, and CHECK TOTAL tags its debit and credit cells DR and CR.
        QTest::newRow("brought forward, one-sided record types, balance line")
            << "03"
            << QStringList{"118004070|0| |-1500", "118004070|1| |200", "118004070|5|1|50", "118004070|C|1|50",
                           "118004070|D| |200", "118004070|N| |-1650", "TTTTTTT|T|T|0"}
            << wages
            << QStringList{line({"118004070", "WAGES AND SALARIES", bal("1,500.00", " DR"), Empty, Empty, Empty}),
                           line({Empty, Type1, Empty, mov("200.00"), mov("0.00"), Empty}),
                           line({Empty, Type5, Empty, mov("0.00"), mov("50.00"), Empty}),
                           line({Empty, Empty, bal("1,500.00", " DR"), mov("200.00"), mov("50.00"),
                                 bal("1,650.00", " DR")})}
            << line({Empty, "TOTAL", bal("1,500.00", " DR"), mov("200.00"), mov("50.00"), bal("1,650.00", " DR")})
            << line({Empty, "CHECK TOTAL", bal("1,500.00", " DR"), bal("200.00", " DR"), bal("50.00", " CR"),
                     bal("1,650.00", " DR")});

        // With no type 0 row, the title line leaves Prev. Balance empty, while the balance line
        // and TOTAL show 0.00 with a blank tag. CHECK TOTAL shows the same zero tagged CR.
        QTest::newRow("January: no brought forward, zero opening check sum")
            << "01"
            << QStringList{"118004070|9|1|75.5", "118004070|C|1|75.5", "118004070|D| |0", "118004070|N|1|75.5",
                           "TTTTTTT|T|T|0"}
            << wages
            << QStringList{line({"118004070", "WAGES AND SALARIES", Empty, Empty, Empty, Empty}),
                           line({Empty, Type9, Empty, mov("0.00"), mov("75.50"), Empty}),
                           line({Empty, Empty, bal("0.00", "   "), mov("0.00"), mov("75.50"), bal("75.50", " CR")})}
            << line({Empty, "TOTAL", bal("0.00", "   "), mov("0.00"), mov("75.50"), bal("75.50", " CR")})
            << line({Empty, "CHECK TOTAL", bal("0.00", " CR"), bal("0.00", " DR"), bal("75.50", " CR"),
                     bal("75.50", " CR")});

        // Without type 1, 5 or 9 rows, the title line is followed directly by the balance line.
        QTest::newRow("only opening and closing rows: no record-type line")
            << "03"
            << QStringList{"118004070|0|1|2000", "118004070|C|1|0", "118004070|D| |0", "118004070|N|1|2000",
                           "TTTTTTT|T|T|0"}
            << wages
            << QStringList{line({"118004070", "WAGES AND SALARIES", bal("2,000.00", " CR"), Empty, Empty, Empty}),
                           line({Empty, Empty, bal("2,000.00", " CR"), mov("0.00"), mov("0.00"),
                                 bal("2,000.00", " CR")})}
            << line({Empty, "TOTAL", bal("2,000.00", " CR"), mov("0.00"), mov("0.00"), bal("2,000.00", " CR")})
            << line({Empty, "CHECK TOTAL", bal("2,000.00", " CR"), bal("0.00", " DR"), bal("0.00", " CR"),
                     bal("2,000.00", " CR")});

        // A bank code is reached by two summarising passes, each leaving its own row.
        QTest::newRow("two rows of one type and side are summed")
            << "03"
            << QStringList{"017540105|1| |3258470.30", "017540105|1| |53.94", "017540105|1|1|10",
                           "017540105|C|1|10", "017540105|D| |3258524.24", "017540105|N| |-3258514.24",
                           "TTTTTTT|T|T|0"}
            << QStringList{"017540105=BANK 05 CURRENT ACCOUNT"}
            << QStringList{line({"017540105", "BANK 05 CURRENT ACCOUNT", Empty, Empty, Empty, Empty}),
                           line({Empty, Type1, Empty, mov("3,258,524.24"), mov("10.00"), Empty}),
                           line({Empty, Empty, bal("0.00", "   "), mov("3,258,524.24"), mov("10.00"),
                                 bal("3,258,514.24", " DR")})}
            << line({Empty, "TOTAL", bal("0.00", "   "), mov("3,258,524.24"), mov("10.00"),
                     bal("3,258,514.24", " DR")})
            << line({Empty, "CHECK TOTAL", bal("0.00", " CR"), bal("3,258,524.24", " DR"), bal("10.00", " CR"),
                     bal("3,258,514.24", " DR")});

        // The third account has no chart title, so it prints seven asterisks; a type 0 row of zero
        // still prints 0.00 on its title line. TOTAL adds -1234.5 + 0 + 0 = -1234.5 brought
        // forward and -1234.5 + 0 + 1234.5 = 0 new balance, which shows with a blank tag.
        QTest::newRow("negative, zero and positive balances; a missing code; TOTAL -1234.5 and zero")
            << "03"
            << QStringList{"118000001|0| |-1234.5", "118000001|C|1|0", "118000001|D| |0", "118000001|N| |-1234.5",
                           "118000002|0|1|0", "118000002|C|1|0", "118000002|D| |0", "118000002|N|1|0",
                           "118000003|C|1|1234.5", "118000003|D| |0", "118000003|N|1|1234.5", "TTTTTTT|T|T|0"}
            << QStringList{"118000001=DEBTORS", "118000002=SUSPENSE"}
            << QStringList{line({"118000001", "DEBTORS", bal("1,234.50", " DR"), Empty, Empty, Empty}),
                           line({Empty, Empty, bal("1,234.50", " DR"), mov("0.00"), mov("0.00"),
                                 bal("1,234.50", " DR")}),
                           line({"118000002", "SUSPENSE", bal("0.00", "   "), Empty, Empty, Empty}),
                           line({Empty, Empty, bal("0.00", "   "), mov("0.00"), mov("0.00"), bal("0.00", "   ")}),
                           line({"118000003", "*******", Empty, Empty, Empty, Empty}),
                           line({Empty, Empty, bal("0.00", "   "), mov("0.00"), mov("1,234.50"),
                                 bal("1,234.50", " CR")})}
            << line({Empty, "TOTAL", bal("1,234.50", " DR"), mov("0.00"), mov("1,234.50"), bal("0.00", "   ")})
            << line({Empty, "CHECK TOTAL", bal("1,234.50", " DR"), bal("0.00", " DR"), bal("1,234.50", " CR"),
                     bal("0.00", " CR")});

        // The padded title is trimmed before wrapping, and the brought-forward balance sits beside
        // its third line, not its first.
        QTest::newRow("three-line title: brought forward on its last line")
            << "03"
            << QStringList{"118009999|0|1|5", "118009999|C|1|0", "118009999|D| |0", "118009999|N|1|5",
                           "TTTTTTT|T|T|0"}
            << QStringList{"118009999=  " + ThreeLineTitle + " "}
            << QStringList{line({"118009999", "RESEARCH AND DEVELOPMENT GRANTS ACCOUNT", Empty, Empty, Empty, Empty}),
                           line({Empty, "HELD FOR THE SCHOOL OF POSTGRADUATE", Empty, Empty, Empty, Empty}),
                           line({Empty, "STUDIES", bal("5.00", " CR"), Empty, Empty, Empty}),
                           line({Empty, Empty, bal("5.00", " CR"), mov("0.00"), mov("0.00"), bal("5.00", " CR")})}
            << line({Empty, "TOTAL", bal("5.00", " CR"), mov("0.00"), mov("0.00"), bal("5.00", " CR")})
            << line({Empty, "CHECK TOTAL", bal("5.00", " CR"), bal("0.00", " DR"), bal("0.00", " CR"),
                     bal("5.00", " CR")});

        // Blank and empty codes sort first; their block is never shown, but their amounts count; the
        // chart's row without a new code titles none of them.
        QTest::newRow("blank and empty codes: no block, amounts in the totals")
            << "03"
            << QStringList{"|0| |-7", "|C|1|0", "|D| |0", "|N| |-7", "   |0| |-3", "   |C|1|0", "   |D| |0",
                           "   |N| |-3", "118004070|C|1|0", "118004070|D| |0", "118004070|N|1|0", "TTTTTTT|T|T|0"}
            << QStringList{"=UNCODED TITLE 1", "118004070=WAGES AND SALARIES"}
            << QStringList{line({"118004070", "WAGES AND SALARIES", Empty, Empty, Empty, Empty}),
                           line({Empty, Empty, bal("0.00", "   "), mov("0.00"), mov("0.00"), bal("0.00", "   ")})}
            << line({Empty, "TOTAL", bal("10.00", " DR"), mov("0.00"), mov("0.00"), bal("10.00", " DR")})
            << line({Empty, "CHECK TOTAL", bal("10.00", " DR"), bal("0.00", " DR"), bal("0.00", " CR"),
                     bal("10.00", " DR")});

        // Rows the trial balance does not write: an account without closing rows keeps its last
        // record-type line, a "P" row shows as stored, and rows running out end the report too.
        QTest::newRow("record type pending at the next account; a summary row; no control row")
            << "03"
            << QStringList{"118000001|5|1|40", "118000002|0|1|9", "118000002|N|1|9", "118000002|P|1|-12"}
            << QStringList{"118000001=DEBTORS", "118000002=SUSPENSE"}
            << QStringList{line({"118000001", "DEBTORS", Empty, Empty, Empty, Empty}),
                           line({Empty, Type5, Empty, mov("0.00"), mov("40.00"), Empty}),
                           line({"118000002", "SUSPENSE", bal("9.00", " CR"), Empty, Empty, Empty}),
                           line({Empty, Empty, bal("9.00", " CR"), Empty, Empty, bal("9.00", " CR")}),
                           line({Empty, "Summary Total for Chart Classes 12, 13 & 14", Empty, Empty, Empty,
                                 bal("12.00", " DR")})}
            << line({Empty, "TOTAL", bal("9.00", " CR"), mov("0.00"), mov("0.00"), bal("9.00", " CR")})
            << line({Empty, "CHECK TOTAL", bal("9.00", " CR"), bal("0.00", " DR"), bal("0.00", " CR"),
                     bal("9.00", " CR")});
    }
    void accounts()
    {
        QFETCH(QString, month);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, charts);
        QFETCH(QStringList, lines);
        QFETCH(QString, total);
        QFETCH(QString, check);
        // section with start 1 keeps everything after the first '=', so a title holding '=' stays
        // whole; "=UNCODED TITLE 1" maps to the empty code.
        QMap<QString, QString> titles;
        for (const QString& chart : charts)
            titles.insert(chart.section(QLatin1Char('='), 0, 0), chart.section(QLatin1Char('='), 1));

        // A fresh run per mode means each pass starts from its own grid, printer and dialogs.
        for (const ReportOutputMode mode : {ReportOutputMode::Display, ReportOutputMode::Print}) {
            GeneralLedgerRun r;
            r.state.Period.month = month;
            // The period key is (year*100 + month)*10 + run: month "03" gives 2024031, for year
            // 2024, month 3, run 1.
            r.addRows(r.datn, (2024 * 100 + month.toInt()) * 10 + 1, rows);
            // These rows sit under a different period, so they check that only the selected period
            // is read; their 99 would otherwise show in the balances.
            r.addRows(r.datn, 2024021, {"118004070|N|1|99", "TTTTTTT|T|T|0"});  // another period
            r.addCharts(titles);
            r.selection.OutputMode = mode;
            const ReportOutcome outcome = PrintGeneralLedgerTrialBalance(r.selection, r.services());
            if (mode == ReportOutputMode::Display) {
                QCOMPARE(outcome.Ending, ReportOutcome::End::Displayed);
                QVERIFY(r.grid.isVisible());
                // The Chart Code header cell holds a CR LF between its two words.
                QCOMPARE(r.grid.rowTexts(0), (QStringList{"Chart\r\nCode", "Chart Title", "Prev. Balance", "Debit",
                                                          "Credit", "New Balance"}));
                QCOMPARE(r.bodyRows(), lines + QStringList({"|||||", total, check}));
            } else {
                QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
                QCOMPARE(r.printer.sheetsPrinted(), 1);
                // printedLines(1) gives the first sheet's lines; every case fits on that one
                // sheet.
                QCOMPARE(r.printedLines(1), lines + QStringList{total});
            }
        }
    }

    void pages_data()
    {
        QTest::addColumn<int>("accounts");  // two lines each, 40 lines to a page
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("pageTexts");
        QTest::addColumn<QString>("firstCode");  // the first code printed
        QTest::addColumn<bool>("total");
        QTest::addColumn<int>("laidOut");
        // 90 accounts make 180 lines plus TOTAL, which is five pages of 40. Printing stops after
        // page 4, so only four pages are laid out, and TOTAL, which falls on page 5, never prints.
        QTest::newRow("start 3 and end 4 of five pages") << 90 << "3" << "4" << QStringList{"Page 3", "Page 4"}
                                                         << "118000041" << false << 4;
        // 50 accounts make 100 lines: pages 1 and 2 are full and page 3 holds 20 lines and TOTAL.
        // An end page past the last therefore prints up to page 3 only.
        QTest::newRow("start 3 and end 4 of three pages") << 50 << "3" << "4" << QStringList{"Page 3"}
                                                          << "118000041" << true << 3;
        // An empty start page prints from page 1, which account 1 opens.
        QTest::newRow("end 2 of three pages: no TOTAL") << 50 << "" << "2" << QStringList{"Page 1", "Page 2"}
                                                        << "118000001" << false << 2;
    }
    void pages()
    {
        QFETCH(int, accounts);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, pageTexts);
        QFETCH(QString, firstCode);
        QFETCH(bool, total);
        QFETCH(int, laidOut);
        GeneralLedgerRun r;
        r.addRows(plainAccounts(accounts));
        r.selection.StartPage = start;
        r.selection.EndPage = end;
        const ReportOutcome outcome = PrintGeneralLedgerTrialBalance(r.selection, r.services());
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        QCOMPARE(outcome.PagesLaidOut, laidOut);
        // One print job covers however many sheets are printed.
        QCOMPARE(r.printer.jobsEnded(), 1);
        QCOMPARE(r.printer.sheetsPrinted(), pageTexts.size());
        QStringList pages;
        bool totalPrinted = false;
        for (const auto& t : r.printer.texts()) {
            // Page headers start with "Page "; the collected list must equal pageTexts in order.
            if (t.text.startsWith(QLatin1String("Page ")))
                pages << t.text;
            totalPrinted = totalPrinted || t.text == QLatin1String("TOTAL");
        }
        QCOMPARE(pages, pageTexts);
        QCOMPARE(totalPrinted, total);
        // The first cell of the first printed line is the first account on the start page.
        QCOMPARE(r.printedLines(1).value(0).section(QLatin1Char('|'), 0, 0), firstCode);
    }

    // A screen font wider than the printer's wraps a title to more characters than the 41 printed:
    // its grid cell holds every line whole.
    void titleCellHoldsTheScreensWrap()
    {
        GeneralLedgerRun r;
        r.selection.FormXRunWidth = [](int count) { return count * 140; };  // 58 characters of Courier
        r.addRows({"118004070|N|1|7", "TTTTTTT|T|T|0"});
        r.addCharts({{"118004070", "STATIONERY AND PRINTING - BURSARY (GENERAL RECURRENT FUND) RESEARCH GRANTS OF THE "
                                   "SCHOOL OF POSTGRADUATE STUDIES"}});
        r.selection.OutputMode = ReportOutputMode::Display;
        PrintGeneralLedgerTrialBalance(r.selection, r.services());
        QStringList titleLines;
        // Row 0 is the header, so reading starts at row 1; column 1 holds the title lines.
        for (int row = 1; row < r.grid.rows(); ++row)
            titleLines << r.grid.textMatrix(row, 1);
        // That line has 58 characters, more than the 41 printed, so the wrap follows the screen
        // width set above.
        QCOMPARE(titleLines.first(), QStringLiteral("STATIONERY AND PRINTING - BURSARY (GENERAL RECURRENT FUND)"));
        for (const QString& line : titleLines)
            QVERIFY2(line.size() <= r.grid.colChars(1), qPrintable(line));
    }

    // After its two messages, the status line says why nothing came out.
    void emptyPeriod_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("status");
        QTest::newRow("display") << true << "Nothing shown: the period has no trial balance rows";
        QTest::newRow("print") << false << "Nothing printed: the period has no trial balance rows";
    }
    void emptyPeriod()
    {
        QFETCH(bool, display);
        QFETCH(QString, status);
        const ReportOutputMode mode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
        GeneralLedgerRun r;
        // The only rows are under 2024021, while the selection, as the messages show, is March
        // 2024 run 1, so the selected period is empty.
        r.addRows(r.datn, 2024021, {"118004070|N|1|99", "TTTTTTT|T|T|0"});
        r.selection.OutputMode = mode;
        // allAnswered below confirms that both expected messages were shown.
        r.dialogs.expectMessage(
            QStringLiteral("No TriaBalance Records Found for the selected Year/month:- 2024/03, Run 1"));
        r.dialogs.expectMessage(
            QStringLiteral("You are required to run the TriaBalance for Year/month:- 2024/03, Run 1 to proceed"));
        const ReportOutcome outcome = PrintGeneralLedgerTrialBalance(r.selection, r.services());
        QVERIFY(r.dialogs.allAnswered());
        QVERIFY(r.printer.texts().isEmpty());
        // No output is produced: no printed text and no visible grid.
        QVERIFY(!r.grid.isVisible());
        QCOMPARE(outcome.Ending, ReportOutcome::End::NoTrialBalance);
        QCOMPARE(ReportStatusLine(outcome), status);
        // In display mode the controls still receive the report-code and title line before the run
        // stops.
        if (mode == ReportOutputMode::Display)
            QCOMPARE(r.controls.events,
                     QStringList{"show Report Code:- KOV10     Detailed General Ledger - Trial Balance  --  MARCH 2024"});
    }

    void forVuzReadsTheMergedFile()
    {
        GeneralLedgerRun r;
        // Each file gets a different account under the same period, so the body shows which file
        // was read.
        r.addRows(r.datn, GeneralLedgerRun::March, {"118004070|N|1|1", "TTTTTTT|T|T|0"});
        r.addRows(r.mdan, GeneralLedgerRun::March, {"118000000|N|1|2", "TTTTTTT|T|T|0"});
        r.addCharts({{"118000000", "MERGED FEES"}, {"118004070", "WAGES AND SALARIES"}});
        r.selection.ForVuz = true;
        r.selection.ReportDatabase = r.mdan;
        r.selection.ReportCode = QStringLiteral("KOV10-VUZ");
        r.selection.ReportTitle = QStringLiteral("General Ledger - Trial Balance  --  MARCH 2024");
        r.selection.OutputMode = ReportOutputMode::Display;
        PrintGeneralLedgerTrialBalance(r.selection, r.services());
        // The first body row is the merged file's account. Section 5 onward of the second row is
        // its New Balance cell: 2 from the N row, shown as 2.00 CR.
        QCOMPARE(r.bodyRows().value(0), line({"118000000", "MERGED FEES", Empty, Empty, Empty, Empty}));
        QCOMPARE(r.bodyRows().value(1).section(QLatin1Char('|'), 5), bal("2.00", " CR"));
        // The report code and title on the controls come from the selection set above.
        QCOMPARE(r.controls.events,
                 QStringList{"show Report Code:- KOV10-VUZ     General Ledger - Trial Balance  --  MARCH 2024"});
    }

    // "&OK" on "General Ledger" and on "Fund and Budget" finds a routine, not the not-built message.
    void theScreenFindsBothLedgerReports()
    {
        ReportRoutines routines;
        addLedgerRoutines(routines);
        QVERIFY(routines.find(ReportRoutine::PrintGeneralLedgerTrialBalance));
        QVERIFY(routines.find(ReportRoutine::PrintFundAndBudget));
    }

    void aBrokenAmountStopsTheRunWithItsMessage()
    {
        GeneralLedgerRun r;
        r.addRows({"118004070|N|1|1"});
        // Every stored amount becomes '1,5', which the run cannot read as a number; the run ends
        // as Failed and its error names that text.
        YearFixture::sql(r.datn, "UPDATE TriaBalance SET Amount_T = '1,5'");
        r.selection.OutputMode = ReportOutputMode::Display;
        const ReportOutcome outcome = PrintGeneralLedgerTrialBalance(r.selection, r.services());
        QCOMPARE(outcome.Ending, ReportOutcome::End::Failed);
        QVERIFY2(outcome.Error.contains(QLatin1String("1,5")), qPrintable(outcome.Error));
    }

    // A chart code held by two rows is titled by the first of them; codes match letter case aside.
    void aCodeHeldTwiceTakesTheFirstRowsTitle()
    {
        YearFixture f;
        // 118004070 is inserted twice, FIRST TITLE before SECOND TITLE, and one code holds
        // lowercase letters.
        for (const auto& [code, title] : {std::pair{"118004070", "FIRST TITLE"}, std::pair{"118004071", "OTHER"},
                                          std::pair{"118004070", "SECOND TITLE"}, std::pair{"118abc070", "LETTERS"}})
            YearFixture::sql(f.mainDb, "INSERT INTO Charts (NewChartCode, ChartTitle) VALUES (?, ?)",
                             {db::Value(QString::fromLatin1(code)), db::Value(QString::fromLatin1(title))});
        const ChartTitles titles(f.mainDb);
        QCOMPARE(titles.find(QStringLiteral("118004070")), std::optional<QString>(QStringLiteral("FIRST TITLE")));
        // The uppercase lookup finds the row stored as 118abc070.
        QCOMPARE(titles.find(QStringLiteral("118ABC070")), std::optional<QString>(QStringLiteral("LETTERS")));
        QCOMPARE(titles.find(QStringLiteral("118004072")), std::nullopt);
    }

    // The chart's rows not yet given a new code title no account: a blank or empty code has no title.
    void anEmptyCodeHasNoTitle()
    {
        YearFixture f;
        for (const char* code : {"", "118004070"})
            YearFixture::sql(f.mainDb, "INSERT INTO Charts (NewChartCode, ChartTitle) VALUES (?, 'UNCODED TITLE 1')",
                             {db::Value(QString::fromLatin1(code))});
        // This row leaves NewChartCode unset.
        YearFixture::sql(f.mainDb, "INSERT INTO Charts (ChartTitle) VALUES ('UNCODED TITLE 2')");
        const ChartTitles titles(f.mainDb);
        // Both a null and an empty QString find nothing, even though one row stores an empty code
        // with a title.
        QCOMPARE(titles.find(QString()), std::nullopt);
        QCOMPARE(titles.find(QStringLiteral("")), std::nullopt);
        QCOMPARE(titles.find(QStringLiteral("118004070")), std::optional<QString>(QStringLiteral("UNCODED TITLE 1")));
    }
};

QTEST_MAIN(TestGeneralLedger)
#include "tst_generalledger.moc"
