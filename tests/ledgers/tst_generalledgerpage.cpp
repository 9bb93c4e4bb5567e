#include "GeneralLedgerRun.h"
#include "ledgers/GeneralLedger.h"
#include "platform/qt/QtPrinterDevice.h"
#include "tests/support/PdfProbe.h"
#include <QtTest>

using namespace talvern;

namespace {

// An account's rows with an opening debit balance, a debit and a credit record type, and its closing rows.
void workedExample(GeneralLedgerRun& r)
{
    r.addRows({"118004070|0| |-1500", "118004070|1| |200", "118004070|5|1|50", "118004070|C|1|50",
               "118004070|D| |200", "118004070|N| |-1650", "TTTTTTT|T|T|0"});
    r.addCharts({{"118004070", "WAGES AND SALARIES"}});
    r.selection.ReportDate = QStringLiteral("31/03/2024");
}

} // namespace

// KOV10 printed on a turned sheet, and printed through the Qt printer to PDF and read back.
class TestGeneralLedgerPage : public QObject {
    Q_OBJECT

private slots:
    // The page's texts and places are the golden case kov10-worked-example-march-2024; the sheet turns.
    void workedExamplePrintsLandscape()
    {
        GeneralLedgerRun r;
        workedExample(r);
        QCOMPARE(PrintGeneralLedgerTrialBalance(r.selection, r.services()).Ending, ReportOutcome::End::Printed);
        QVERIFY(!r.printer.textsOn(1).isEmpty());
        for (const auto& t : r.printer.textsOn(1))
            QCOMPARE(t.orientation, PageOrientation::Landscape);
    }

    void workedExampleAsPdf()
    {
        GeneralLedgerRun r;
        workedExample(r);
        QtPrinterDevice pdfPrinter{r.dir.filePath(QStringLiteral("Reports")), r.clock};
        const ReportOutcome outcome = PrintGeneralLedgerTrialBalance(
            r.selection, ReportServices{r.state, r.dialogs, r.cursor, pdfPrinter, r.clock, r.grid, r.controls});
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        QCOMPARE(pdfprobe::pageCount(outcome.Output), 1);
        QStringList lines;
        for (const QString& text : pdfprobe::pageText(outcome.Output, 1).split(QLatin1Char('\n')))
            if (!text.trimmed().isEmpty())
                lines << text.simplified();
        const QStringList expected{
            "Zovuderu Daroda TENURO KESANDE UNIVERSITY Page 1",
            "31/03/2024 TALVERN SYSTEM (KOV) KOV10",
            "Detailed General Ledger - Trial Balance -- MARCH 2024",
            "Chart Cd Chart Title Previous Balance Debit Credit Ending Balance",
            "118004070 WAGES AND SALARIES 1,500.00 DR",
            "Record Type 1 - Cheque payment 200.00 0.00",
            "Record Type 5 - Journal Voucher 0.00 50.00",
            "1,500.00 DR 200.00 50.00 1,650.00 DR",
            "TOTAL 1,500.00 DR 200.00 50.00 1,650.00 DR"};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(TestGeneralLedgerPage)
#include "tst_generalledgerpage.moc"
