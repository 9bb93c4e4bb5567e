/*
 * Prints an edit run through the Qt printer device into a PDF in the year's Reports folder, then
 * checks it as a reader would see it. The run covers two receipts in batch 01 and a payment in
 * batch 02. The test checks the file's name and folder, and that the status label shows the full
 * path without clipping. It checks the three landscape pages and their text lines. It also checks
 * where the card line begins on the page.
 */
#include "EditRunFixture.h"
#include "platform/qt/QtPrinterDevice.h"
#include "tests/support/PdfProbe.h"
#include <QLabel>

using namespace talvern;
using namespace editcards;

// An edit run printed through the Qt printer into a PDF file and read back as a person opening it
// would: landscape pages, the heading of each batch, the card lines under their rulers, the messages
// and the summary.
class TestEditRunPdf : public QObject {
    Q_OBJECT
private slots:
    void editRunReadBack()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt(), receipt("R0002", "01", "099999999"), payment("C0003", "02", "8", "LPO12")});
        const QString reportsDir = f.year.dir.filePath(QStringLiteral("Reports"));
        QtPrinterDevice printer(reportsDir, f.clock);
        // The form is given the real printer device, so the run writes a PDF rather than printing
        // to a recording printer.
        f.form = std::make_unique<EditForm>(TaskContext{f.state, f.dialogs, f.clock, f.cursor, printer, {}});
        f.form->setCommand2Caption(QStringLiteral("&Edit"));
        f.form->show();
        // Operator 0 with data types 0 and 1 (receipts and payments). The valid receipt is printed
        // too.
        f.run({.operators = {0}, .dataTypes = {0, 1}, .includeValid = true});

        const QString pdf = printer.lastOutput();
        QVERIFY(QFileInfo::exists(pdf));
        // The PDF lands directly in the Reports folder passed to the printer.
        QCOMPARE(QFileInfo(pdf).absolutePath(), QFileInfo(reportsDir).absoluteFilePath());
        QVERIFY2(QFileInfo(pdf).fileName().startsWith(QLatin1String("RKOV_03_2026")), qPrintable(pdf));
        // The status line says where the report went.
        QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("Edit run ended: 3 cards read, 2 valid, 1 rejected; Report saved as ") +
                     QDir::toNativeSeparators(pdf));
        // All of it in view, on as many lines as it takes.
        auto* status = f.form->findChild<QLabel*>(QStringLiteral("Label3"));
        // Wrapping the text at the label's width, with a height of 10000 as room to spare, gives
        // the height the whole message needs. The label must be at least that tall and lie inside
        // the form.
        const QRect needs = status->fontMetrics().boundingRect(QRect(0, 0, status->width(), 10000),
                                                               Qt::TextWrapAnywhere, status->text());
        QVERIFY(status->height() >= needs.height());
        QVERIFY(QRect(QPoint(0, 0), f.form->size()).contains(status->geometry()));
        // Batch 01's cards, its summary alone after the payment pass restarted the page, batch 02.
        QCOMPARE(pdfprobe::pageCount(pdf), 3);
        const QSizeF size = pdfprobe::pageSizePoints(pdf, 1);
        QVERIFY2(size.width() > size.height(), "landscape");

        // Blank lines are dropped and runs of spaces are collapsed to one. That is why the
        // expected lines below have single spaces where the report pads its columns.
        auto lines = [&pdf](int page) {
            QStringList out;
            for (const QString& l : pdfprobe::pageText(pdf, page).split(QLatin1Char('\n')))
                if (!l.trimmed().isEmpty())
                    out << l.simplified();
            return out;
        };
        const QStringList first = lines(1);
        // Ten lines: three heading lines, two caption lines, two ruler lines (the Loc and No
        // labels merge into them), two card lines and one message.
        QVERIFY2(first.size() == 10, qPrintable(first.join('\n')));
        QCOMPARE(first[0], QStringLiteral("Zovuderu Daroda (AB) TENURO KESANDE UNIVERSITY Batch 01, Page 1"));
        QCOMPARE(first[1], QStringLiteral("15/06/2026 TALVERN SYSTEM (KOV) (RKOV 03)"));
        QCOMPARE(first[2], QStringLiteral("CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026)"));
        QCOMPARE(first[3], QStringLiteral("VCR BK CHQE R ACCOUNT DR PAYER'S PARTICULAR OF RECEIPT BT S C"));
        QCOMPARE(first[5], QStringLiteral("Loc 00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555 "
                                          "566666666667777777777 88 8 8"));
        // A valid card's Loc shows only its position in the file. The rejected card below shows
        // its full LocNo, receipt letter, position 0002 and code Z1.
        QCOMPARE(first[7], QStringLiteral("1 R0001 12 00123 9 15062026 011234567 00000012345 1 JOHN DOE *FEES 01 A 1"));
        QCOMPARE(first[8], QStringLiteral("R0002Z1 R0002 12 00123 9 15062026 099999999 00000012345 1 JOHN DOE *FEES 01 A 1"));
        QCOMPARE(first[9], QStringLiteral("Chart Code:- 099999999 not valid; CC 22-30"));
        // Page 2 holds the batch 01 summary under the heading alone, with no captions.
        QCOMPARE(lines(2), (QStringList{"Zovuderu Daroda (AB) TENURO KESANDE UNIVERSITY Batch 01, Page 1",
                                        "15/06/2026 TALVERN SYSTEM (KOV) (RKOV 03)",
                                        "CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026)",
                                        "No in Batch:- 01 = 2",
                                        "Batch Total for Valid Records only = 000,000,123.45",
                                        "No of Valid Records Processed = 1",
                                        "No of InValid Records Processed = 1"}));
        const QStringList third = lines(3);
        // Heading 3, captions and rulers 4, one card line, then the four summary lines of batch
        // 02.
        QVERIFY2(third.size() == 12, qPrintable(third.join('\n')));
        QCOMPARE(third[0], QStringLiteral("Zovuderu Daroda (AB) TENURO KESANDE UNIVERSITY Batch 02, Page 1"));
        QCOMPARE(third[2], QStringLiteral("CASH TRANSACTION (PAYMENT) EDIT RUN (June 2026)"));
        QCOMPARE(third[7], QStringLiteral("3 C0003 12 00456 8 16062026 021000000 00000020000 ACME LTD *LPO12 02 b 2"));
        QCOMPARE(third[8], QStringLiteral("No in Batch:- 02 = 1"));

        // The card line starts where the captions do: x = 1460 twips = 73 points.
        const auto words = pdfprobe::words(pdf, 1);
        bool found = false;
        // Requiring a left edge past 60 points keeps only the card line's voucher number. At 1460
        // twips divided by 20, it should begin at 73 points, within 1.5.
        for (const auto& w : words)
            if (w.text == QLatin1String("R0002") && w.box.left() > 60) {
                QVERIFY2(std::abs(w.box.left() - 73.0) < 1.5, qPrintable(QString::number(w.box.left())));
                found = true;
            }
        // The loop must have matched at least once, or the position was never checked.
        QVERIFY(found);
    }
};

QTEST_MAIN(TestEditRunPdf)
#include "tst_editrunpdf.moc"
