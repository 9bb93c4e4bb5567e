/*
 * Prints a fifteen-record listing through ReportPageLayout onto a QtPrinterDevice that writes
 * under a temporary data directory, then reads the PDF back with pdfprobe. printReport sets up the
 * layout and measures the column widths after SetUpReportPrinter. It then fills the column bases
 * that the caption callback reads later, and returns the output path, or an empty Run when the
 * width check or a line advance fails. threePagesReadBack checks where the file lands, the page
 * count, each page's heading lines and record order, word positions and fonts.
 * nothingPrintedLeavesNoFile expects a start page of "9" to leave no output at all.
 */
#include "platform/qt/QtPrinterDevice.h"
#include "platform/testing/ScriptedDialogs.h"
#include "report/ReportPageLayout.h"
#include "tests/support/PdfProbe.h"
#include <QtTest>

using namespace talvern;

// A three-page report printed through the Qt printer into a PDF file and read back as a person
// opening the file would: headings, the lines of each page, bold Courier-metric text where the
// columns put it.
class TestReportPdf : public QObject {
    Q_OBJECT

    struct Run {
        // Path from ReportOutput, empty when printReport gave up early.
        QString output;
        QString reportsDir;
    };

    // Zero-padding to two digits keeps substring searches unambiguous: "ITEM 01" is not found
    // inside "ITEM 10", whereas "ITEM 1" would be.
    static QString itemText(int record) { return QStringLiteral("ITEM %1").arg(record, 2, 10, QLatin1Char('0')); }

    // Fifteen records, five to a page: the report starts a page of its own at every sixth record.
    static Run printReport(const QString& dataDir, const QString& startPage)
    {
        const QString reportsDir = dataDir + QStringLiteral("/Reports");
        FixedClock clock;
        QtPrinterDevice printer(reportsDir, clock);
        ScriptedDialogs dialogs;
        PlainCursor cursor;

        ReportPageLayout layout(printer, dialogs, cursor, QStringLiteral("Kelo Works"), clock);
        layout.FontName = QStringLiteral("Courier New");
        layout.BodyFontSize = 10;
        layout.LeftMargin = 300;
        layout.BottomReserve = 1000;
        layout.StartPage = startPage;
        layout.ReportCode = QStringLiteral("(RKOV 01)");
        layout.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM");
        layout.Heading.Title = QStringLiteral("SYNTHETIC LISTING");
        // Empty until ColumnBaseX fills it below; the caption lambda captures it by reference so
        // it sees those values, and calling it before then would index an empty list.
        QList<int> x;
        layout.Heading.Captions = [&x](ReportPageLayout& l) {
            l.MoveDownBy(2 * l.TextHeight(QStringLiteral("MTH201")));
            l.PlaceText(l.LeftMargin, QStringLiteral("S/No"));
            l.PlaceText(x[1] + 300, QStringLiteral("CODE"));
            l.PlaceText(x[2] + 1000, QStringLiteral("TITLE"));
        };
        layout.SetUpReportPrinter();
        // Eight, ten and eighty characters; at 120 twips a character the assertions below rely on
        // widths of 960, 1200 and 9600.
        const QList<int> widths{layout.RunWidth(QLatin1Char('5'), 8), layout.RunWidth(QLatin1Char('X'), 10),
                                layout.RunWidth(QLatin1Char('X'), 80)};
        x = layout.ColumnBaseX(widths);
        layout.RightEdge = layout.LeftMargin + widths[1] + widths[2];
        // With those widths this asks for 960 + 60 + 1200 + 60 + 9600 = 11880 twips.
        layout.RequiredWidth = widths[0] + 60 + widths[1] + 60 + widths[2];
        if (!layout.CheckReportWidth())
            return {};
        for (int record = 1; record <= 15; ++record) {
            // Records 6 and 11 open pages two and three, so each page holds five records.
            if (record % 5 == 1 && record > 1)
                layout.StartNewPage();
            if (!layout.AdvanceReportLine())
                return {};
            // Right-aligned in six characters, so record 3 becomes five spaces then "3", which
            // puts the digit five character widths right of x[0] + 60.
            layout.PlaceText(x[0] + 60, QStringLiteral("%1").arg(record, 6));
            layout.PlaceText(x[1] + 60, QStringLiteral("XXXXXXXXXX"));
            layout.PlaceText(x[2] + 60, itemText(record));
        }
        layout.EndReport();
        return {layout.ReportOutput(), reportsDir};
    }

    // Returns the first exact match as a pointer into words, valid only while that list lives;
    // nullptr when absent.
    static const pdfprobe::Word* findWord(const QList<pdfprobe::Word>& words, const QString& text)
    {
        for (const auto& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }

private slots:
    void threePagesReadBack()
    {
        QTemporaryDir dataDir;
        const Run run = printReport(dataDir.path(), QString());
        QVERIFY(!run.output.isEmpty());
        QVERIFY(QFileInfo::exists(run.output));
        QCOMPARE(QFileInfo(run.output).absolutePath(), QFileInfo(run.reportsDir).absoluteFilePath());
        QVERIFY(run.output.endsWith(QLatin1String(".pdf")));
        QCOMPARE(pdfprobe::pageCount(run.output), 3);

        for (int page = 1; page <= 3; ++page) {
            const QStringList lines = pdfprobe::pageText(run.output, page).split(QLatin1Char('\n'));
            // Index of the first line containing text, or -1.
            auto lineWith = [&lines](const QString& text) {
                for (int i = 0; i < lines.size(); ++i)
                    if (lines[i].contains(text))
                        return i;
                return -1;
            };
            const int first = lineWith(QStringLiteral("Zovuderu Daroda"));
            QVERIFY(first >= 0);
            // The company name passed to the layout is expected in capitals.
            QVERIFY(lines[first].contains(QLatin1String("KELO WORKS")));
            QVERIFY2(lines[first].trimmed().endsWith(QStringLiteral("Page %1").arg(page)), qPrintable(lines.join('\n')));
            const int second = lineWith(QStringLiteral("TALVERN SYSTEM"));
            QCOMPARE(second, first + 1);
            // A constant expected date only holds because both printer and layout get the
            // FixedClock.
            QVERIFY(lines[second].contains(QLatin1String("15/06/2026")));
            QVERIFY(lines[second].trimmed().endsWith(QLatin1String("(RKOV 01)")));
            const int title = lineWith(QStringLiteral("SYNTHETIC LISTING"));
            const int captions = lineWith(QStringLiteral("S/No"));
            QVERIFY(title > second && captions > title);
            // The page's five items in order, each on its own line below the captions.
            int previous = captions;
            for (int record = page * 5 - 4; record <= page * 5; ++record) {
                const int at = lineWith(itemText(record));
                QVERIFY2(at > previous, qPrintable(itemText(record)));
                previous = at;
            }
            // The next page's first item must not spill onto this page; on page three that is ITEM
            // 16, which is never printed.
            QCOMPARE(lineWith(itemText(page * 5 + 1)), -1);
        }

        // Columns of the first page's third line: x = 300 + 60 (serial, six characters right-aligned), 300 + 960 + 60 + 60
        // (code) and 1320 + 1200 + 60 + 60 (title), in twips; the PDF gives points (twips / 20).
        const auto words = pdfprobe::words(run.output, 1);
        const pdfprobe::Word* serial = findWord(words, QStringLiteral("3"));
        const pdfprobe::Word* code = findWord(words, QStringLiteral("XXXXXXXXXX"));
        const pdfprobe::Word* item = findWord(words, QStringLiteral("03"));
        QVERIFY(serial && code && item);
        // The five leading spaces of "     3" shift the digit; dividing by 20 turns twips into
        // points, within 0.3 points.
        QVERIFY2(qAbs(serial->box.left() - (360 + 5 * 120.02) / 20) < 0.3, qPrintable(QString::number(serial->box.left())));
        QVERIFY2(qAbs(code->box.left() - 1380 / 20.0) < 0.3, qPrintable(QString::number(code->box.left())));
        // "03" follows the five characters "ITEM " from 2640 twips.
        QVERIFY2(qAbs(item->box.left() - (2640 + 5 * 120.02) / 20) < 0.3, qPrintable(QString::number(item->box.left())));
        // Ten characters of Courier metrics at 10 points take 1200 twips.
        QVERIFY2(qAbs(code->box.width() - 60.0) < 0.3, qPrintable(QString::number(code->box.width())));
        // Serial and title of one record share a line, compared in whole twips.
        QCOMPARE(qRound(serial->box.top() * 20), qRound(item->box.top() * 20));

        const QStringList fonts = pdfprobe::fontNames(run.output);
        QVERIFY(!fonts.isEmpty());
        // Every font the file names must be a bold mono face.
        for (const QString& font : fonts)
            QVERIFY2(font.contains(QLatin1String("Mono-Bold")), qPrintable(font));
    }

    void nothingPrintedLeavesNoFile()
    {
        QTemporaryDir dataDir;
        const Run run = printReport(dataDir.path(), QStringLiteral("9"));
        // An empty output path and an empty Reports listing together mean nothing was written.
        QVERIFY(run.output.isEmpty());
        QVERIFY(QDir(run.reportsDir).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
