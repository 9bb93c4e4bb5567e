/*
 * Prints the fund and budget report for one expense account to PDF through the Qt printer device,
 * then checks the text read back from the single page it yields. The namespace helper loads a
 * FundBudgetRun with the login period, report title and date, two closing balances, chart titles
 * and three vouchers. The slot then prints with that run's services and compares the page line by
 * line.
 */
#include "FundBudgetRun.h"
#include "ledgers/FundAndBudget.h"
#include "platform/qt/QtPrinterDevice.h"
#include "tests/support/PdfProbe.h"
#include <QtTest>

using namespace talvern;

namespace {

// An expense account of May 2019: closing 1,000.00 DR in April; two payments and a journal credit
// in May leave it at 1,000.00 + 2,500.00 + 300.50 - 150.00 = 3,650.50 DR.
void expenseAccount(FundBudgetRun& r)
{
    r.login(2019, "05", 1, 1);
    r.selection.ReportTitle = QStringLiteral("Fund and Budget  --  MAY 2019");
    r.selection.ReportDate = QStringLiteral("31/05/2019");
    // Each closing is period|code|amount. The negative amounts print as DR: the 2019041 one under
    // Last Month, the 2019051 one under This Month.
    r.addClosings({"2019041|118004070|-1000", "2019051|118004070|-3650.5"});
    // The second chart row supplies the sub-heading printed as "01 - PERSONAL EMOLUMENTS". The
    // voucher carrying 02 in that field gets a "02 -" heading with no title.
    r.addCharts({{"118004070", "WAGES AND SALARIES"}, {"  .  01", "PERSONAL EMOLUMENTS"}});
    // Both P vouchers print as DR and the J voucher as CR. Each payee field prints split into the
    // name and then pieces such as 12345, INV001, SRV01 and SUP01.
    r.addVouchers({"P|00777|12|01234|1|20190520|118004070|01|2500| |ACME LTD        12345INV001SRV01SUP01|P0012AB|03|B|2||1",
                   "P|00778|12|01235|1|20190521|118004070|01|300.50| |ZETA STORES     12346INV002SRV02SUP02|P0013AB|03|B|2||1",
                   "J|J0005|00|00000|5|20190522|118004070|02|150|1|WAGES OVERPAID RECOVERED|J0005AB|04|C|1||1"});
}

} // namespace

// KOV09 printed to PDF and read back (its page as the recording printer takes it is the golden case
// kov09-expense-account-may-2019).
class TestFundAndBudgetPage : public QObject {
    Q_OBJECT

private slots:
    void expenseAccountAsPdf()
    {
        FundBudgetRun r;
        expenseAccount(r);
        // The PDF is written under the run's Reports directory, and outcome.Output is what the
        // probe then reads.
        QtPrinterDevice pdfPrinter{r.dir.filePath(QStringLiteral("Reports")), r.clock};
        const ReportOutcome outcome = PrintFundAndBudget(
            r.selection, ReportServices{r.state, r.dialogs, r.cursor, pdfPrinter, r.clock, r.grid, r.controls});
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        QCOMPARE(pdfprobe::pageCount(outcome.Output), 1);
        QStringList lines;
        // Blank lines are dropped and runs of spaces collapsed, so the comparison ignores column
        // padding and checks only the words and their order.
        for (const QString& text : pdfprobe::pageText(outcome.Output, 1).split(QLatin1Char('\n')))
            if (!text.trimmed().isEmpty())
                lines << text.simplified();
        const QStringList expected{
            "Zovuderu Daroda TENURO KESANDE UNIVERSITY Page 1",
            "31/05/2019 TALVERN SYSTEM (KOV) KOV09",
            "Fund and Budget -- MAY 2019",
            "Loc VCR BK CHEQ R DR PAYEE'S PARTICULARS OF PAYMENT BT S C",
            "No NO CD NO T DATE AMOUNT CR NAMES <LPO> <INV > <SRV> <SUP> NO N N",
            "<---------------------- C L O S I N G A M O U N T ---------------------->",
            "Chart Cd Chart Title Last Month This Month A Year Ago End Last Year",
            "118004070 WAGES AND SALARIES 1,000.00 DR 3,650.50 DR",
            "01 - PERSONAL EMOLUMENTS",
            "P0012AB 00777 12 01234 1 20/05/2019 2,500.00 DR ACME LTD 12345 INV001 SRV01 SUP01 03 B 2",
            "P0013AB 00778 12 01235 1 21/05/2019 300.50 DR ZETA STORES 12346 INV002 SRV02 SUP02 03 B 2",
            "02 -",
            "J0005AB J0005 00 00000 5 22/05/2019 150.00 CR 1 WAGES OVERPAID R ECOVE RED 04 C 1"};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(TestFundAndBudgetPage)
#include "tst_fundandbudgetpage.moc"
