/*
 * Runs the edit check once in print mode through the Qt printer device, which writes a PDF into
 * the fixture's Reports folder. It then reads that PDF back with the probe, checking that it has
 * one page, what its lines say word by word, and where the amounts and the TOTAL caption stand.
 */
#include "EditCheckFixture.h"
#include "editcheck/EditCheck.h"
#include "platform/qt/QtPrinterDevice.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/PdfProbe.h"
#include <QtTest>

using namespace talvern;

// The edit check printed through the Qt printer into a PDF file and read back as a person opening it would.
class TestEditCheckPdf : public QObject {
    Q_OBJECT

private slots:
    void printedListReadBack()
    {
        EditCheckFixture f;
        // Six entries over batches 01, 02, 04 and 00. Batch 01's three make 100.00 + 100.00 +
        // 34.50 = 234.50. The grand total 1,484.01 counts all six, including the 5.00 of batch 00,
        // though batch 00 gets no line of its own.
        f.add({{"01", "100.00"}, {"01", "100.00", 20260601, "1", "P", "1"}, {"01", "34.50"}, {"02", "1234.5"},
               {"04", "10.01", 20260630, "1", "J"}, {"00", "5.00"}});
        FixedClock clock;
        const QString reportsDir = f.dir.filePath(QStringLiteral("Reports"));
        QtPrinterDevice printer(reportsDir, clock);
        printer.setFontName(QStringLiteral("Courier New"));
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        GridModel grid;
        ControlsLog controls;
        EditCheck check(f.state, dialogs, cursor, printer, clock, grid, controls);
        QVERIFY(check.RunEditCheck(ReportOutputMode::Print));

        const QString pdf = printer.lastOutput();
        QVERIFY(QFileInfo(pdf).absolutePath() == QFileInfo(reportsDir).absoluteFilePath());
        QCOMPARE(pdfprobe::pageCount(pdf), 1);
        QStringList lines;
        // Blank lines are dropped and runs of spaces collapse to one, so each expected line
        // compares by its words and not by the padding between columns.
        for (const QString& line : pdfprobe::pageText(pdf, 1).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        QCOMPARE(lines, QStringList({"Page 1", "Edit Check (June 2026)", "Batch No No in Batch Total Amount",
                                     "1 3 234.50", "2 1 1,234.50", "4 1 10.01", "TOTAL 6 1,484.01"}));

        // The amounts end where the right-aligned 15-character column ends: 3800 + 15 x 120.02 twips.
        int checked = 0;
        for (const auto& word : pdfprobe::words(pdf, 1)) {
            if (word.text == QLatin1String("1,484.01") || word.text == QLatin1String("234.50")) {
                // Twips become points by dividing by 20: (3800 + 1800.3) / 20 = 280.015 points,
                // which must hold within half a point.
                QVERIFY2(qAbs(word.box.right() - (3800 + 15 * 120.02) / 20) < 0.5, qPrintable(word.text));
                ++checked;
            }
            if (word.text == QLatin1String("TOTAL")) {
                QVERIFY2(qAbs(word.box.left() - 600 / 20.0) < 0.5, qPrintable(QString::number(word.box.left())));
                ++checked;
            }
        }
        // Exactly three matches: each of the two amounts once and TOTAL once. "1,234.50" is a
        // different word and does not count as "234.50".
        QCOMPARE(checked, 3);
    }
};

QTEST_MAIN(TestEditCheckPdf)
#include "tst_editcheckpdf.moc"
