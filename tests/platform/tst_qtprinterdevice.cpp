/*
 * Exercises QtPrinterDevice end to end: each test drives the device through its font, orientation,
 * print and page calls, ends the job with endDocument, then reads the resulting PDF back through
 * pdfprobe to check page count, page size, text, word boxes, embedded font names or rendered
 * pixels. PrinterFixture gives a test its own temporary data folder and a FixedClock, so output
 * file names are predictable and the device writes into a Reports subfolder there. Coordinates and
 * sizes given to the device are twips, 20 to a point, so 1440 is one inch or 72 points. Setters
 * and prints must come before endDocument, after which lastOutput holds the written file's path or
 * is empty.
 */
#include "tests/support/PdfProbe.h"
#include "platform/qt/QtPrinterDevice.h"
#include "platform/qt/ReportFileName.h"
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace talvern;

namespace {

// Every expected file name below carries this moment as its stamp, to the second, so the names
// only match while the clock returns it.
const QDateTime reportTime(QDate(2026, 6, 15), QTime(9, 30, 5));

// A data directory of the test's own with the device writing into its Reports folder.
struct PrinterFixture {
    // Declared first on purpose: members are built in declaration order and printer's initializer
    // calls reportsDir(), which needs dataDir's path; they are destroyed in reverse, so the
    // printer finishes any open job before the folder is removed.
    QTemporaryDir dataDir;
    FixedClock clock{reportTime};
    QtPrinterDevice printer{reportsDir(), clock};

    // Only a path is built here; whether the folder exists is left to the device, which
    // jobThatPrintedNothingLeavesNoFile relies on.
    QString reportsDir() const { return QDir(dataDir.path()).filePath(QStringLiteral("Reports")); }
    QStringList reportFiles() const { return QDir(reportsDir()).entryList(QDir::Files); }
};

// Dark pixels of a grey image inside a rectangle.
int inkIn(const QImage& image, const QRect& area)
{
    // Bounds are inclusive because QRect's bottom() and right() are the last row and column, so
    // QRect(0, 0, 10, 1) counts ten pixels.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// Whether some row of the area is dark across nearly its whole width, as an underline is.
bool hasRule(const QImage& image, const QRect& area)
{
    // Each row is checked as a one-pixel-high strip; with integer division a 250-pixel-wide area
    // needs at least 225 dark pixels in one row.
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (inkIn(image, QRect(area.left(), y, area.width(), 1)) >= area.width() * 9 / 10)
            return true;
    return false;
}

} // namespace

class TestQtPrinterDevice : public QObject {
    Q_OBJECT
private slots:
    void twoPageLandscapeReport();
    void textsStandWhereTheyArePlaced();
    void jobThatPrintedNothingLeavesNoFile();
    void pageBreaks_data();
    void pageBreaks();
    void jobNamesBecomeSafeFileNames_data();
    void jobNamesBecomeSafeFileNames();
    void jobsInTheSameSecondGetTheirOwnFiles();
    void unknownPrinterPrintsToPdf();
    void unwritableReportsFolderFailsClearly();
    void paintedWidthIsMeasuredWidth_data();
    void paintedWidthIsMeasuredWidth();
    void courierNewMeasuresAsCourier_data();
    void courierNewMeasuresAsCourier();
    void measuresFollowFontChanges();
    void boldAndUnderlineReallyRender();
    void fontAndOrientationPersistBetweenJobs();
    void orientationChangesAtPageBreak();
    void openJobIsFinishedWhenDeviceCloses();
};

void TestQtPrinterDevice::twoPageLandscapeReport()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setJobName(QStringLiteral("KOV10"));
    p.setOrientation(PageOrientation::Landscape);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.setFontBold(true);
    // Twips: 16838 / 20 is 841.9 points and 11906 / 20 is 595.3, which is why the sheets below
    // round to 842 by 595.
    QCOMPARE(p.pageWidth(), 16838);
    QCOMPARE(p.pageHeight(), 11906);

    p.printAt(800, 400, QStringLiteral("GENERAL LEDGER - TRIAL BALANCE"));
    p.printAt(14000, 400, QStringLiteral("Page 1"));
    p.printAt(800, 1000, QStringLiteral("0100001 CASH AT BANK 1,234.56"));
    p.newPage();
    QCOMPARE(p.page(), 2);
    p.printAt(800, 400, QStringLiteral("GENERAL LEDGER - TRIAL BALANCE"));
    p.printAt(14000, 400, QStringLiteral("Page 2"));
    p.printAt(800, 1000, QStringLiteral("TOTAL 9,999.00"));
    p.endDocument();

    const QString pdf = QDir(f.reportsDir()).filePath(QStringLiteral("KOV10_20260615_093005.pdf"));
    QCOMPARE(p.lastOutput(), pdf);
    // endDocument resets the page counter for the next job.
    QCOMPARE(p.page(), 1);
    QCOMPARE(pdfprobe::pageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        const QSizeF size = pdfprobe::pageSizePoints(pdf, page);
        QCOMPARE(qRound(size.width()), 842);
        QCOMPARE(qRound(size.height()), 595);
    }
    const QString first = pdfprobe::pageText(pdf, 1);
    const QString second = pdfprobe::pageText(pdf, 2);
    QVERIFY(first.contains(QStringLiteral("GENERAL LEDGER - TRIAL BALANCE")));
    QVERIFY(first.contains(QStringLiteral("Page 1")));
    QVERIFY(first.contains(QStringLiteral("0100001 CASH AT BANK 1,234.56")));
    // The negative checks prove newPage really split the text rather than leaving it all on one
    // sheet.
    QVERIFY(!first.contains(QStringLiteral("TOTAL")));
    QVERIFY(second.contains(QStringLiteral("GENERAL LEDGER - TRIAL BALANCE")));
    QVERIFY(second.contains(QStringLiteral("Page 2")));
    QVERIFY(second.contains(QStringLiteral("TOTAL 9,999.00")));
    QVERIFY(!second.contains(QStringLiteral("CASH")));
}

void TestQtPrinterDevice::textsStandWhereTheyArePlaced()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setFontSize(12);
    // One inch in from the left and the top: 72 points.
    p.printAt(1440, 1440, QStringLiteral("LEFT"));
    // printAt leaves CurrentX just past the text, advanced by exactly the measured width.
    QCOMPARE(p.currentX(), 1440 + p.textWidth(QStringLiteral("LEFT")));
    // Right-aligned half an inch from the right edge by its measured width.
    const QString right = QStringLiteral("1,234,567.89");
    // Right edge lands at pageWidth minus 720 twips, i.e. 36 points in from the side; the expected
    // 595.28 is the upright sheet width in points.
    p.printAt(p.pageWidth() - 720 - p.textWidth(right), 2880, right);
    p.endDocument();

    const auto words = pdfprobe::words(p.lastOutput(), 1);
    QCOMPARE(words.size(), 2);
    QCOMPARE(words[0].text, QStringLiteral("LEFT"));
    // Left is held to half a point; the top bound is looser at 1.5 points.
    QVERIFY2(qAbs(words[0].box.left() - 72.0) < 0.5, qPrintable(QString::number(words[0].box.left())));
    QVERIFY2(qAbs(words[0].box.top() - 72.0) < 1.5, qPrintable(QString::number(words[0].box.top())));
    QCOMPARE(words[1].text, right);
    QVERIFY2(qAbs(words[1].box.right() - (595.28 - 36.0)) < 0.5, qPrintable(QString::number(words[1].box.right())));
    // 2880 twips / 20 = 144 points down.
    QVERIFY2(qAbs(words[1].box.top() - 144.0) < 1.5, qPrintable(QString::number(words[1].box.top())));
}

void TestQtPrinterDevice::jobThatPrintedNothingLeavesNoFile()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setJobName(QStringLiteral("KOV05"));
    p.setFontBold(true);
    // An empty text, a font change and a page break all count as no output.
    p.printAt(500, 500, QString());
    p.newPage();
    p.endDocument();
    QVERIFY(p.lastOutput().isEmpty());
    // Not even the Reports folder is created when nothing was printed.
    QVERIFY(!QDir(f.reportsDir()).exists());

    // A job that printed is still reported as such after an empty one.
    p.printAt(500, 500, QStringLiteral("x"));
    p.endDocument();
    QVERIFY(!p.lastOutput().isEmpty());
    // A second endDocument with nothing printed since clears lastOutput again and writes no
    // further file.
    p.endDocument();
    QVERIFY(p.lastOutput().isEmpty());
    QCOMPARE(f.reportFiles().size(), 1);
}

void TestQtPrinterDevice::pageBreaks_data()
{
    // Each character is one call: 'n' a new page, a letter prints the word of that letter.
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("pageAtEnd");
    QTest::addColumn<QStringList>("sheets"); // the words on each sheet of the file

    // Traces: "nA" breaks before anything is printed, so the page stays 1 and one sheet results;
    // "An" counts page 2 but adds no empty sheet; "AnnB" does leave a blank middle sheet.
    QTest::newRow("break before the first text") << "nA" << 1 << QStringList{"ALPHA"};
    QTest::newRow("several breaks before the first text") << "nnnA" << 1 << QStringList{"ALPHA"};
    QTest::newRow("break after the last text") << "AnB" << 2 << QStringList{"ALPHA", "BRAVO"};
    QTest::newRow("trailing break adds no sheet") << "An" << 2 << QStringList{"ALPHA"};
    QTest::newRow("two breaks in a row leave a blank sheet") << "AnnB" << 3 << QStringList{"ALPHA", "", "BRAVO"};
    // Both words of "BC" share the second sheet; the trailing space from print plus simplified()
    // makes them read "BRAVO CHARLIE".
    QTest::newRow("breaks all round") << "nAnBCn" << 3 << QStringList{"ALPHA", "BRAVO CHARLIE"};
}

void TestQtPrinterDevice::pageBreaks()
{
    QFETCH(QString, calls);
    QFETCH(int, pageAtEnd);
    QFETCH(QStringList, sheets);
    static const QStringList wordsByLetter{"ALPHA", "BRAVO", "CHARLIE"};

    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    for (const QChar c : calls) {
        if (c == QLatin1Char('n')) {
            p.newPage();
            // A page break puts CurrentY back to the top.
            QCOMPARE(p.currentY(), 0);
        } else {
            // CurrentY is set before every print because each break resets it to 0.
            p.setCurrentY(1440);
            // Maps 'A' to 0, 'B' to 1, 'C' to 2; the appended space keeps consecutive words apart
            // on one sheet.
            p.print(wordsByLetter[c.unicode() - 'A'] + QLatin1Char(' '));
        }
    }
    QCOMPARE(p.page(), pageAtEnd);
    p.endDocument();

    QCOMPARE(pdfprobe::pageCount(p.lastOutput()), sheets.size());
    for (int sheet = 1; sheet <= sheets.size(); ++sheet)
        QCOMPARE(pdfprobe::pageText(p.lastOutput(), sheet).simplified(), sheets[sheet - 1]);
}

void TestQtPrinterDevice::jobNamesBecomeSafeFileNames_data()
{
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("report code") << "KOV08J" << "KOV08J_20260615_093005.pdf";
    // The dash is kept as a usable character.
    QTest::newRow("code with dash") << "KOV10-VUZ" << "KOV10-VUZ_20260615_093005.pdf";
    // Expected names show separators and dots turning into single underscores, with leading and
    // trailing ones trimmed.
    QTest::newRow("path separators") << "../a/b\\c" << "a_b_c_20260615_093005.pdf";
    // Spaces and the colon run together collapse to one underscore, and the outer blanks vanish.
    QTest::newRow("spaces and colon") << " Daily proof: 1 " << "Daily_proof_1_20260615_093005.pdf";
    QTest::newRow("bracketed code") << "(RKOV 01)" << "RKOV_01_20260615_093005.pdf";
    QTest::newRow("underscores kept as one") << "KOV__06_" << "KOV_06_20260615_093005.pdf";
    QTest::newRow("no name") << "" << "Report_20260615_093005.pdf";
    // When nothing usable is left, the name falls back to "Report".
    QTest::newRow("nothing usable") << "/:*" << "Report_20260615_093005.pdf";
}

void TestQtPrinterDevice::jobNamesBecomeSafeFileNames()
{
    QFETCH(QString, jobName);
    QFETCH(QString, fileName);
    PrinterFixture f;
    f.printer.setJobName(jobName);
    f.printer.printAt(0, 0, QStringLiteral("x"));
    f.printer.endDocument();
    QCOMPARE(f.reportFiles(), QStringList{fileName});
    QCOMPARE(f.printer.lastOutput(), QDir(f.reportsDir()).filePath(fileName));
}

void TestQtPrinterDevice::jobsInTheSameSecondGetTheirOwnFiles()
{
    PrinterFixture f;
    f.printer.setJobName(QStringLiteral("KOV06"));
    QStringList outputs;
    for (const QString& text : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
        f.printer.printAt(0, 0, text);
        f.printer.endDocument();
        outputs.append(QFileInfo(f.printer.lastOutput()).fileName());
        QVERIFY(pdfprobe::pageText(f.printer.lastOutput(), 1).contains(text));
    }
    // Jobs ending in the same second get _2, _3 suffixes instead of overwriting the first file.
    QCOMPARE(outputs, (QStringList{"KOV06_20260615_093005.pdf", "KOV06_20260615_093005_2.pdf",
                                   "KOV06_20260615_093005_3.pdf"}));
    f.clock.advanceSeconds(1);
    f.printer.printAt(0, 0, QStringLiteral("later"));
    f.printer.endDocument();
    // One second later the stamp differs, so no suffix is needed.
    QCOMPARE(QFileInfo(f.printer.lastOutput()).fileName(), QStringLiteral("KOV06_20260615_093006.pdf"));
}

void TestQtPrinterDevice::unknownPrinterPrintsToPdf()
{
    PrinterFixture f;
    // An unknown printer name still yields a PDF in the Reports folder.
    f.printer.setPrinterName(QStringLiteral("No Such Printer 4711"));
    f.printer.setJobName(QStringLiteral("KOV07"));
    f.printer.printAt(0, 0, QStringLiteral("x"));
    f.printer.endDocument();
    QCOMPARE(f.reportFiles(), QStringList{QStringLiteral("KOV07_20260615_093005.pdf")});
}

void TestQtPrinterDevice::unwritableReportsFolderFailsClearly()
{
    QTemporaryDir dataDir;
    // A plain file stands where a folder is needed, so creating Reports beneath it must fail.
    const QString blocker = QDir(dataDir.path()).filePath(QStringLiteral("plainfile"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtPrinterDevice p(QDir(blocker).filePath(QStringLiteral("Reports")));
    // The failure surfaces at the first print as std::runtime_error; endDocument afterwards must
    // not throw and records no output.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, p.print(QStringLiteral("x")));
    p.endDocument();
    QVERIFY(p.lastOutput().isEmpty());
}

void TestQtPrinterDevice::paintedWidthIsMeasuredWidth_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("neededFamily"); // a family that must be installed to paint the text
    // An empty needed family means the row never skips.
    QTest::newRow("amount") << "Courier New" << "1,234,567.89" << "";
    QTest::newRow("Latin-1 letters") << "Courier New" << QStringLiteral("Caf\u00e9 \u00bd") << "";
    QTest::newRow("euro sign") << "Courier New" << QStringLiteral("\u20ac1,234.50") << "";
    QTest::newRow("Greek") << "Courier New" << QStringLiteral("\u0391\u0392\u0393") << "";
    QTest::newRow("proportional font") << "Liberation Sans" << "Wide and narrow: WWW iii" << "";
    // This row's middle character needs a fallback family; without it installed the row is
    // skipped, not failed.
    QTest::newRow("character from another font") << "Courier New" << QStringLiteral("A\u263aB") << "DejaVu Sans";
}

void TestQtPrinterDevice::paintedWidthIsMeasuredWidth()
{
    QFETCH(QString, fontName);
    QFETCH(QString, text);
    QFETCH(QString, neededFamily);
    if (!neededFamily.isEmpty() && !QFontDatabase::families().contains(neededFamily))
        QSKIP("the font holding this character is not installed");
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setFontName(fontName);
    p.setFontSize(12);
    // The end mark follows at CurrentX: it stands right after the text only when painting and measuring agree.
    p.printAt(1440, 1440, text);
    // print with no position continues at CurrentX, so the bar sits at 1440 plus the measured text
    // width.
    p.print(QStringLiteral("|"));
    const int width = p.textWidth(text + QLatin1Char('|'));
    p.endDocument();

    const auto words = pdfprobe::words(p.lastOutput(), 1);
    QVERIFY(!words.isEmpty());
    const QString line = pdfprobe::pageText(p.lastOutput(), 1).simplified();
    // Comparing the whole line first proves every character was painted, including any drawn from
    // a fallback font.
    QCOMPARE(line, text + QLatin1Char('|'));
    QVERIFY2(qAbs(words.first().box.left() - 72.0) < 0.5, qPrintable(QString::number(words.first().box.left())));
    // Twips to points: a measured width of 1440 puts the bar's right edge at 72 + 72 = 144 points.
    const double right = 72.0 + width / 20.0;
    QVERIFY2(qAbs(words.last().box.right() - right) < 1.0,
             qPrintable(QStringLiteral("%1 against %2").arg(words.last().box.right()).arg(right)));
}

void TestQtPrinterDevice::courierNewMeasuresAsCourier_data()
{
    // Courier New's advance is 1229/2048 em and its line 2320/2048 em; a point is 20 twips.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Worked: 10 pt is 200 twips per em, so one advance is 1229 / 2048 × 200 ≈ 120.02 and ten make
    // 1200; the line is 2320 / 2048 × 200 ≈ 226.6, rounded to 227.
    QTest::newRow("10 pt, ten digits") << 10.0 << false << "0123456789" << 1200 << 227;
    QTest::newRow("12 pt, ten letters") << 12.0 << false << "ABCDEFGHIJ" << 1440 << 272;
    QTest::newRow("9 pt bold, line sample") << 9.0 << true << "MTH201" << 648 << 204;
    QTest::newRow("8 pt, amount") << 8.0 << false << "###,###,###,##0.00" << 1728 << 181;
    // 9.5 pt is 190 twips per em; 1229 / 2048 × 190 ≈ 114.02 per blank, times 20 is 2280, so
    // blanks are measured too.
    QTest::newRow("9.5 pt, twenty blanks") << 9.5 << false << QString(20, QLatin1Char(' ')) << 2280 << 215;
    // Empty text has zero width but still a full line height.
    QTest::newRow("empty text") << 10.0 << false << "" << 0 << 227;
}

void TestQtPrinterDevice::courierNewMeasuresAsCourier()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QtPrinterDevice p(QDir::tempPath());
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(points);
    p.setFontBold(bold);
    // Allows one twip of rounding per character plus one, e.g. 11 twips for ten digits.
    const int slack = static_cast<int>(text.size()) + 1;
    QVERIFY2(qAbs(p.textWidth(text) - width) <= slack, qPrintable(QString::number(p.textWidth(text))));
    QVERIFY2(qAbs(p.textHeight(text) - height) <= 1, qPrintable(QString::number(p.textHeight(text))));
}

void TestQtPrinterDevice::measuresFollowFontChanges()
{
    QtPrinterDevice p(QDir::tempPath());
    const QString text = QStringLiteral("0123456789");
    p.setFontSize(10);
    const int at10 = p.textWidth(text);
    p.setFontSize(12);
    // Exact compare: width scales linearly with point size, 12 / 10 of the 10 pt width.
    QCOMPARE(p.textWidth(text), at10 * 12 / 10);
    p.setFontName(QStringLiteral("Liberation Sans"));
    const int sans = p.textWidth(QStringLiteral("iiiiiiiiii"));
    QVERIFY2(sans < p.textWidth(QStringLiteral("MMMMMMMMMM")), "a proportional font measures by letter");
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    QCOMPARE(p.textWidth(text), at10);
    // Back in the monospaced font, narrow letters measure the same as digits, so no width is left
    // over from the proportional font.
    QCOMPARE(p.textWidth(QStringLiteral("iiiiiiiiii")), at10);
}

void TestQtPrinterDevice::boldAndUnderlineReallyRender()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setFontSize(20);
    const QString text = QStringLiteral("MMMMMMMMMM");
    const int width = p.textWidth(text);
    const int height = p.textHeight(text);
    p.printAt(1440, 1440, text);
    p.setFontBold(true);
    p.printAt(1440, 2880, text);
    p.setFontBold(false);
    p.setFontUnderline(true);
    p.printAt(1440, 4320, text);
    p.endDocument();

    // At 144 dpi a pixel is ten twips.
    const QImage page = pdfprobe::render(p.lastOutput(), 1, 144);
    QVERIFY(!page.isNull());
    // At 144 dpi, 1440 twips is 144 pixels, so a line's box starts at x 144 and is width/10 by
    // height/10 pixels.
    const auto lineBox = [&](int top) { return QRect(144, top / 10, width / 10, height / 10); };
    const int plainInk = inkIn(page, lineBox(1440));
    const int boldInk = inkIn(page, lineBox(2880));
    QVERIFY2(plainInk > 0, "the plain line is painted");
    // Bold must carry at least a fifth more ink than the same text plain.
    QVERIFY2(boldInk > plainInk * 6 / 5, qPrintable(QStringLiteral("plain %1, bold %2").arg(plainInk).arg(boldInk)));
    QVERIFY(!hasRule(page, lineBox(1440)));
    QVERIFY(!hasRule(page, lineBox(2880)));
    // Only the underlined third line has a row dark across nine tenths of its width.
    QVERIFY(hasRule(page, lineBox(4320)));

    const QStringList fonts = pdfprobe::fontNames(p.lastOutput());
    QVERIFY2(fonts.filter(QStringLiteral("LiberationMono-Bold")).size() == 1, qPrintable(fonts.join(u',')));
    // filter matches substrings, so the bold face name also matches here; two means exactly one
    // plain and one bold face are embedded.
    QVERIFY2(fonts.filter(QStringLiteral("LiberationMono")).size() == 2, qPrintable(fonts.join(u',')));
}

void TestQtPrinterDevice::fontAndOrientationPersistBetweenJobs()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.setOrientation(PageOrientation::Landscape);
    p.setFontSize(12);
    p.setFontBold(true);
    p.printAt(0, 0, QStringLiteral("first job"));
    p.endDocument();
    // endDocument sends CurrentX back to 0 while the checks below show font size, bold and
    // orientation carry over to the next job.
    QCOMPARE(p.currentX(), 0);

    QCOMPARE(p.fontSize(), 12.0);
    QVERIFY(p.fontBold());
    QCOMPARE(p.orientation(), PageOrientation::Landscape);
    p.printAt(0, 0, QStringLiteral("second job"));
    p.endDocument();
    const QSizeF size = pdfprobe::pageSizePoints(p.lastOutput(), 1);
    QCOMPARE(qRound(size.width()), 842);
    QCOMPARE(qRound(size.height()), 595);
}

void TestQtPrinterDevice::orientationChangesAtPageBreak()
{
    PrinterFixture f;
    QtPrinterDevice& p = f.printer;
    p.printAt(0, 0, QStringLiteral("upright"));
    p.newPage();
    // Set after the break, the orientation applies from the second sheet on; the first keeps the
    // upright width of 595 points.
    p.setOrientation(PageOrientation::Landscape);
    p.printAt(0, 0, QStringLiteral("sideways"));
    p.endDocument();
    QCOMPARE(qRound(pdfprobe::pageSizePoints(p.lastOutput(), 1).width()), 595);
    QCOMPARE(qRound(pdfprobe::pageSizePoints(p.lastOutput(), 2).width()), 842);
}

void TestQtPrinterDevice::openJobIsFinishedWhenDeviceCloses()
{
    QTemporaryDir dataDir;
    const QString reports = QDir(dataDir.path()).filePath(QStringLiteral("Reports"));
    {
        // The clock is declared before the device in this scope, so it outlives the device while
        // the device's destructor finishes the job.
        FixedClock clock(reportTime);
        QtPrinterDevice p(reports, clock);
        p.setJobName(QStringLiteral("KOV09"));
        p.printAt(0, 0, QStringLiteral("abandoned report"));
    }
    // The destructor wrote the unfinished job under its normal stamped name.
    const QString pdf = QDir(reports).filePath(QStringLiteral("KOV09_20260615_093005.pdf"));
    QCOMPARE(pdfprobe::pageCount(pdf), 1);
    QVERIFY(pdfprobe::pageText(pdf, 1).contains(QStringLiteral("abandoned report")));
}

QTEST_MAIN(TestQtPrinterDevice)
#include "tst_qtprinterdevice.moc"
