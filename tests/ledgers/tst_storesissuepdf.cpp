/*
 * Prints KOV07V through QtPrinterDevice into a PDF in a Reports folder of the test directory. It
 * then reads the file back with pdfprobe to check where it went, that it has one landscape page,
 * and what text the page shows. Each text line is compared after simplified(), so only the order
 * of words is checked, not column spacing.
 */
#include "LedgerRun.h"
#include "ledgers/StoresIssueListing.h"
#include "platform/qt/QtPrinterDevice.h"
#include "tests/support/PdfProbe.h"

using namespace talvern;

// KOV07V printed through the Qt printer into a PDF file and read back as a person opening it would.
class TestStoresIssuePdf : public QObject {
    Q_OBJECT

private slots:
    void printedPageReadBack()
    {
        ProofRun<> r;
        const QString reportsDir = r.dir.filePath(QStringLiteral("Reports"));
        QtPrinterDevice pdfPrinter{reportsDir, r.clock};
        // OtherFields are written already packed, in the layout particulars builds in the other
        // stores tests.
        addRows(r.datn, {{.VoucherNo = "123456", .ProcessDate = 20240314, .ChartCd = "021234567", .Amount = "15000",
                          .OtherFields = "CEMENT BAGS 50KG    BG000103006800010001500.00", .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413068"},
                         {.VoucherNo = "123457", .ProcessDate = 20240315, .ChartCd = "021234567", .Amount = "20",
                          .OtherFields = "BROOMS              EA000054006600002000010.00", .RecPos = "V0002AB",
                          .DataType = "V", .InvCode = "016423066"}});
        r.selection.ReportTitle = QStringLiteral("Stores Issue - Daily Proof Listing  --  MARCH 2024");
        r.selection.ReportCode = QStringLiteral("KOV07V");
        // The PDF device takes the printer's place in these services; every other service comes
        // from ProofRun.
        const ReportOutcome outcome = PrintStoresIssueListing(
            r.selection, ReportServices{r.state, r.dialogs, r.cursor, pdfPrinter, r.clock, r.grid, r.controls});
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        const QString pdf = outcome.Output;
        // The output file must lie in the Reports folder given to the device.
        QCOMPARE(QFileInfo(pdf).absolutePath(), QFileInfo(reportsDir).absoluteFilePath());
        QCOMPARE(pdfprobe::pageCount(pdf), 1);
        const QSizeF size = pdfprobe::pageSizePoints(pdf, 1);
        QVERIFY(size.width() > size.height());  // landscape
        QStringList lines;
        // Blank lines are skipped and runs of blanks collapse. Texts printed apart on one baseline
        // therefore read as one line, such as the Summary word with the first inventory line.
        for (const QString& line : pdfprobe::pageText(pdf, 1).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        const QStringList expected{
            "Zovuderu Daroda TENURO KESANDE UNIVERSITY Page 1",
            "02/04/2024 TALVERN SYSTEM (KOV) KOV07V",
            "Stores Issue - Daily Proof Listing -- MARCH 2024",
            "Loc CRIV ISSUE CLASS DEPT OB QTY ACCOUNT",
            "No NO DATE ITEM DEBITED CD ISSUE RATE AMOUNT TOTAL CODE CR",
            "V0001AB 123456 14/03/2024 30068 0212345 00 10 1,500.00 15,000.00 15,000.00 016413068",
            "V0002AB 123457 15/03/2024 40066 0212345 00 2 10.00 20.00 20.00 016423066",
            "Total Debit (All Users) = 15,020.00",
            "Summary Inventory 0164168 15,000.00",
            "Clearing Acct 0164266 20.00",
            "Total Credits 15,020.00"};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(TestStoresIssuePdf)
#include "tst_storesissuepdf.moc"
