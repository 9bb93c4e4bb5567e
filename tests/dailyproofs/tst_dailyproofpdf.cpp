/*
 * Prints daily proofs through a Qt printer device that writes a PDF into a Reports folder of the
 * run's directory, then reads the file back and compares its text line by line. PdfRun reuses the
 * ProofRun fixture and puts the PDF printer in place of the fixture's recording printer when it
 * builds the services. All other services are the fixture's own. The tests check where the file
 * lands, its page count and landscape shape, and the text a reader would see for both payment
 * reports. They also check that a run which prints no page leaves no file behind.
 */
#include "ProofRun.h"
#include "dailyproofs/PaymentsByBank.h"
#include "dailyproofs/VoucherSequence.h"
#include "platform/qt/QtPrinterDevice.h"
#include "tests/support/PdfProbe.h"
#include <QDir>
#include <QtTest>

using namespace talvern;

// Daily proofs printed through the Qt printer into a PDF file and read back as a person opening it would.
class TestDailyProofPdf : public QObject {
    Q_OBJECT

    struct PdfRun : ProofRun<> {
        // Declared before pdfPrinter because members are built in declaration order, and the
        // printer is constructed with this path.
        QString reportsDir = dir.filePath(QStringLiteral("Reports"));
        QtPrinterDevice pdfPrinter{reportsDir, clock};
        // Defaults to the bank-sequence report. Other routines can be passed in.
        ReportOutcome print(const ReportRoutineFn& routine = PrintDailyProofPaymentsByBank)
        {
            // Same services as the fixture except the printer, so the pages go to the PDF device.
            return routine(selection, ReportServices{state, dialogs, cursor, pdfPrinter, clock, grid, controls});
        }
        // The non-empty lines of a page of the PDF, blanks run together.
        static QStringList lines(const QString& pdf, int page)
        {
            QStringList out;
            // Lines holding only whitespace are dropped too, because trimmed() is tested.
            // simplified() also removes leading and trailing blanks, so column padding does not
            // affect the comparison.
            for (const QString& line : pdfprobe::pageText(pdf, page).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    out << line.simplified();
            return out;
        }
    };

private slots:
    void printedPageReadBack()
    {
        PdfRun r;
        // One debit voucher and one credit voucher of bank 05 on the same day. The day and bank
        // totals net to 1,234.50 - 34.50 = 1,200.00 DR.
        r.add({{"C0012", "05", 20240305, "1234.50", " ", "JOHN DOE", "0012300045600789S0001", "P0007AB"},
               {"C0013", "05", 20240305, "34.50", "1", "JANE ROE", "*PETTY CASH REFILL", "P0008AB"}});
        const ReportOutcome outcome = r.print();
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        // Output holds the path of the PDF that was written.
        const QString pdf = outcome.Output;
        // The file lies directly in the Reports folder, not in a subfolder.
        QCOMPARE(QFileInfo(pdf).absolutePath(), QFileInfo(r.reportsDir).absoluteFilePath());
        QCOMPARE(pdfprobe::pageCount(pdf), 1);
        const QSizeF size = pdfprobe::pageSizePoints(pdf, 1);
        QVERIFY(size.width() > size.height());  // landscape
        const QStringList expected{
            "Zovuderu Daroda TENURO KESANDE UNIVERSITY Page 1",
            "02/04/2024 TALVERN SYSTEM (KOV) KOV06P",
            "Daily Proof Cash Payments by Bank Sequence -- MARCH 2024",
            "Loc VCR BK CHEQ R ACCOUNT OB DR PAYEE'S PARTICULARS OF PAYMENT BT S C",
            "No NO CD NO T DATE CODE CD AMOUNT CR NAMES <LPO> <INV > <SRV> <SUP> NO N N",
            "P0007AB C0012 05 12345 1 05/03/2024 118004070 01 1,234.50 DR JOHN DOE 00123 000456 00789 S0001 03 A 1",
            "*** Voucher Total:- 1,234.50 DR",
            "P0008AB C0013 05 12345 1 05/03/2024 118004070 01 34.50 CR 1 JANE ROE *PETTY CASH REFILL 03 A 1",
            "*** Voucher Total:- 34.50 CR 1",
            "*** Day Total:- 1,200.00 DR",
            "*** Bank Total:- 1,200.00 DR"};
        // In bank sequence each voucher is followed by its own total, and the credit line shows CR
        // 1 after its amount.
        QCOMPARE(PdfRun::lines(pdf, 1), expected);
    }

    void paymentsByVoucherReadBack()
    {
        PdfRun r;
        // The header prints this code and title, as the expected lines show.
        r.selection.ReportCode = QStringLiteral("KOV05P");
        r.selection.ReportTitle = QStringLiteral("Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024");
        r.add({{"C0012", "05", 20240305, "1234.50", " ", "JOHN DOE", "0012300045600789S0001", "P0007AB"},
               {"C0013", "05", 20240305, "34.50", "1", "JANE ROE", "*PETTY CASH REFILL", "P0008AB"}});
        const ReportOutcome outcome = r.print(PrintDailyProofPaymentsByVoucher);
        QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
        QCOMPARE(pdfprobe::pageCount(outcome.Output), 1);
        const QStringList expected{
            "Zovuderu Daroda TENURO KESANDE UNIVERSITY Page 1",
            "02/04/2024 TALVERN SYSTEM (KOV) KOV05P",
            "Daily Proof Cash Payments in Voucher Sequence -- MARCH 2024",
            "Loc VCR BK CHEQ R ACCOUNT OB DR PAYEE'S PARTICULARS OF PAYMENT BT S C",
            "No NO CD NO T DATE CODE CD AMOUNT CR NAMES <LPO> <INV > <SRV> <SUP> NO N N",
            "P0007AB C0012 05 12345 1 05/03/2024 118004070 01 1,234.50 DR JOHN DOE 00123 000456 00789 S0001 03 A 1",
            "P0008AB C0013 05 12345 1 05/03/2024 118004070 01 34.50 CR 1 JANE ROE *PETTY CASH REFILL 03 A 1",
            "*** Cheque Total:- 1,200.00 DR",
            "*** Batch Total:- 1,200.00 DR"};
        // Both lines share one cheque number, so one cheque total of 1,200.00 DR and then the
        // batch total close the page. There are no voucher totals.
        QCOMPARE(PdfRun::lines(outcome.Output, 1), expected);
    }

    void nothingPrintedMakesNoFile()
    {
        PdfRun r;
        r.add({{"C0012", "05", 20240305, "1234.50"}});
        // An end page of 0 leaves no page to print.
        r.selection.EndPage = QStringLiteral("0");
        const ReportOutcome outcome = r.print();
        QCOMPARE(outcome.Ending, ReportOutcome::End::NothingPrinted);
        QCOMPARE(outcome.Output, QString());
        // No page printed means no PDF is created in the Reports folder.
        QVERIFY(QDir(r.reportsDir).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestDailyProofPdf)
#include "tst_dailyproofpdf.moc"
