/*
 * Prints the chart and supplier reports through the Qt printer device into PDF files, then reads
 * each page's text back with pdfprobe and compares it line by line. PdfRun pairs a ProfilesFixture
 * with a QtPrinterDevice writing under the fixture's directory. Its services() hands the reports
 * that device in place of the fixture's recording printer. pageLines drops empty lines and
 * squeezes blanks, so the comparisons check the order of the texts on a line, not their exact
 * columns.
 */
#include "ProfilesFixture.h"
#include "platform/qt/QtPrinterDevice.h"
#include "reference/profiles/ChartsProfile.h"
#include "reference/profiles/SuppliersProfile.h"
#include "tests/support/PdfProbe.h"
#include <QtTest>

using namespace talvern;

// Each profile report printed through the Qt printer into a PDF file and read back as a person
// opening the file would see it.
class TestProfilesPdf : public QObject {
    Q_OBJECT

    struct PdfRun {
        ProfilesFixture f;
        QtPrinterDevice printer;
        // f is declared before printer, and members are built in declaration order, so f.dir and
        // f.clock already exist when printer is constructed.
        PdfRun() : printer(f.dir.filePath(QStringLiteral("Reports")), f.clock) {}
        TaskContext services() { return {f.state, f.dialogs, f.clock, f.cursor, printer, {}}; }
    };

    // The lines of a page, blanks squeezed, empty lines dropped.
    static QStringList pageLines(const QString& pdf, int page)
    {
        QStringList lines;
        // simplified() turns each run of blanks into one space, so two texts placed apart on a
        // line read as words with a single space between them.
        for (const QString& line : pdfprobe::pageText(pdf, page).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        return lines;
    }

private slots:
    void chartsReport()
    {
        PdfRun run;
        // The first title is too long for 89 characters and wraps onto a second line.
        run.f.addCharts({
            {"01.0001", "021030401", "STAFF SALARIES AND WAGES OF THE BURSARY OFFICE, THE STUDENTS' HALLS OF RESIDENCE AND THE CENTRAL WORKSHOP"},
            {"02.0002", std::nullopt, "BANK CHARGES"},
            {"03.0005", "011020302", "TRAVEL"},
        });
        ChartsProfile profile(run.services());
        ChartsReportOptions o;
        o.Codes = ChartCodeOption::BothCodes;
        o.Selection = {ChartRowOption::AllRows, true, true};
        o.Boxes = {QString(), QString(), QStringLiteral("89"), QStringLiteral("8")};
        QVERIFY(profile.PrintChartsOfAccounts(o));
        const QString pdf = run.printer.lastOutput();
        QVERIFY(pdf.endsWith(QLatin1String(".pdf")));
        // The file name starts with the report code and title, with blanks turned into
        // underscores.
        QVERIFY2(QFileInfo(pdf).fileName().startsWith(QLatin1String("RKOV_01_Charts_of_Accounts_2026")), qPrintable(pdf));
        QCOMPARE(pdfprobe::pageCount(pdf), 1);

        const QStringList lines = pageLines(pdf, 1);
        QCOMPARE(lines.mid(0, 4), (QStringList{
                                      "Zovuderu Daroda KELO WORKS Page 1",
                                      "15/06/2026 TALVERN SYSTEM (RKOV 01)",
                                      "UNIFORM ACCOUNTING SYSTEM - Charts of Accounts",
                                      "S/No NEW CODE OLD CODE TITLE",
                                  }));
        // A title line shares the baseline of its serial and code: one text line of the page.
        QCOMPARE(lines.mid(4), (QStringList{
                                   "1 02-103-0401 01.0001 STAFF SALARIES AND WAGES OF THE BURSARY OFFICE, THE STUDENTS' "
                                   "HALLS OF RESIDENCE AND THE",
                                   "CENTRAL WORKSHOP",
                                   "2 02.0002 BANK CHARGES",
                                   "3 01-102-0302 03.0005 TRAVEL",
                               }));
    }

    void suppliersReport()
    {
        PdfRun run;
        QList<std::pair<QString, QString>> suppliers{{"S0000", "P.O. BOX 12\r\nMAIN ROAD"}};
        // Codes S0001 to S0060, each number zero-padded to four digits, come after S0000, whose
        // two-line title makes the list 62 lines long.
        for (int i = 1; i <= 60; ++i)
            suppliers.append({QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("SUPPLIER %1").arg(i)});
        run.f.addSuppliers(suppliers);
        SuppliersProfile profile(run.services());
        SuppliersReportOptions o;
        o.Boxes = {QString(), QString(), QStringLiteral("65"), QStringLiteral("10")};
        QVERIFY(profile.PrintSuppliersCodes(o));
        const QString pdf = run.printer.lastOutput();
        QVERIFY2(QFileInfo(pdf).fileName().startsWith(QLatin1String("RKOV_01_Suppliers_Codes_2026")), qPrintable(pdf));
        // 62 lines at 54 to a page: the first supplier takes two.
        QCOMPARE(pdfprobe::pageCount(pdf), 2);

        const QStringList first = pageLines(pdf, 1);
        QCOMPARE(first.mid(0, 6), (QStringList{
                                      "Zovuderu Daroda KELO WORKS Page 1",
                                      "15/06/2026 TALVERN SYSTEM (RKOV 01)",
                                      "SUPPLIERS CODES",
                                      "S/No CODE TITLE",
                                      "1 S0000 P.O. BOX 12",
                                      "MAIN ROAD",
                                  }));
        // Page 1 holds four heading lines and 54 body lines. These cover suppliers 1 to 53,
        // because the first supplier takes two lines.
        QCOMPARE(first.size(), 4 + 54);
        QCOMPARE(first.last(), QStringLiteral("53 S0052 SUPPLIER 52"));
        const QStringList second = pageLines(pdf, 2);
        QCOMPARE(second.first(), QStringLiteral("Zovuderu Daroda KELO WORKS Page 2"));
        // Page 2 repeats the four heading lines, which mid(4) skips, then lists the remaining
        // eight suppliers, serials 54 to 61.
        QCOMPARE(second.mid(4), (QStringList{"54 S0053 SUPPLIER 53", "55 S0054 SUPPLIER 54", "56 S0055 SUPPLIER 55",
                                             "57 S0056 SUPPLIER 56", "58 S0057 SUPPLIER 57", "59 S0058 SUPPLIER 58",
                                             "60 S0059 SUPPLIER 59", "61 S0060 SUPPLIER 60"}));
    }
};

QTEST_MAIN(TestProfilesPdf)
#include "tst_profilespdf.moc"
