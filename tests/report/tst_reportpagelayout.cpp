/*
 * Runs ReportPageLayout against the fixture's recording printer, scripted dialogs, cursor, clock
 * and grid. A synthetic report is configured and then run either on paper (SetUpReportPrinter,
 * CheckReportWidth, one AdvanceReportLine and PlaceText per record, EndReport) or in the display
 * grid (SetUpReportGrid, AddReportGridRow, EndReport). The fixed metrics let every heading and
 * detail position be checked to the twip. The cases cover page ranges, the width question, page
 * breaks at PageBottom, printer state left behind, custom headings and renumbering, progress and
 * cancel, and how OutputLine and grid rows fill.
 */
#include "LayoutFixture.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedProgress.h"
#include "report/ReportDisplayControls.h"
#include "report/ReportPageLayout.h"
#include <QtTest>

using namespace talvern;

namespace {

// Geometry of the synthetic report on the recording printer (Courier metrics, A4 portrait 11906 x 16838):
// at 10 points a character is 120.02 twips wide and a line 227 high, at 11 points a line is 249 high.
// Heading: line 1 at 400, line 2 at 400 + 227 + 100 = 727, title at 727 + 2 x 249 = 1225, captions at
// 1225 + 2 x 227 = 1679; detail line k of a page at 1679 + k x 227.
constexpr int ThreeLinesPerPage = 14478;  // PageBottom 2360: the third line lies on it
// The heading's right edge for every synthetic run: right-aligned texts such as the page number
// end against it.
constexpr int RightEdge = 8300;

// The knobs a table row turns. The defaults give a print run of no records whose 8000-twip width
// fits the 11906-twip A4 page, so no question is asked.
struct SyntheticReport {
    int records = 0;
    QString startPage;
    QString endPage;
    // This reserve puts PageBottom at 16838 − 14478 = 2360, where the third detail line (1679 + 3
    // × 227) falls.
    int bottomReserve = ThreeLinesPerPage;
    int requiredWidth = 8000;
    WidthWarningVariant warning = WidthWarningVariant::OkOnly;
    bool display = false;
};

QString detailText(int record) { return QStringLiteral("Line %1").arg(record, 3, 10, QLatin1Char('0')); }

// Sets everything the heading and the grid read, so each test differs only in what it changes
// after this call.
void configure(ReportPageLayout& layout, const SyntheticReport& report)
{
    layout.FontName = QStringLiteral("Courier New");
    layout.BodyFontSize = 10;
    layout.LeftMargin = 300;
    layout.BottomReserve = report.bottomReserve;
    layout.WidthWarning = report.warning;
    layout.StartPage = report.startPage;
    layout.EndPage = report.endPage;
    layout.ReportCode = QStringLiteral("(RKOV 01)");
    layout.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM");
    layout.Heading.Title = QStringLiteral("SYNTHETIC LISTING");
    layout.Heading.Captions = [](ReportPageLayout& l) {
        // Two lines of 227 move from the title at 1225 to the captions at 1679.
        l.MoveDownBy(2 * l.TextHeight(QStringLiteral("MTH201")));
        l.PlaceText(l.LeftMargin, QStringLiteral("S/No"));
        l.PlaceText(l.LeftMargin + 2000, QStringLiteral("TITLE"));
    };
    layout.DisplayCaption = QStringLiteral("Synthetic Display");
    // Each grid column is a caption and a width; "\r\n" splits the first caption over two header
    // lines.
    layout.GridColumns = {{QStringLiteral("Line\r\nNo"), 1500}, {QStringLiteral("Text"), 4000}};
}

// Returns true when the report reached its last record.
bool runReport(ReportPageLayout& layout, const SyntheticReport& report)
{
    // The display path builds the grid and never asks the width question, so the width fields are
    // left alone.
    if (report.display) {
        layout.SetUpReportGrid();
        for (int r = 1; r <= report.records; ++r)
            layout.AddReportGridRow({QString::number(r), detailText(r)});
        layout.EndReport();
        return true;
    }
    layout.SetUpReportPrinter();
    // Set after the printer set-up and before CheckReportWidth, which weighs RequiredWidth against
    // the paper.
    layout.RightEdge = RightEdge;
    layout.RequiredWidth = report.requiredWidth;
    // False when the width question stops the run; EndReport is then not called here.
    if (!layout.CheckReportWidth())
        return false;
    for (int r = 1; r <= report.records; ++r) {
        // False once the run has ended, for example after EndPage; the remaining records are then
        // not placed.
        if (!layout.AdvanceReportLine())
            return false;
        // LeftMargin 300 plus ColumnGap puts every detail at x 360, as the sheet checks expect.
        layout.PlaceText(layout.LeftMargin + layout.ColumnGap, detailText(r));
    }
    layout.EndReport();
    return true;
}

struct Expected {
    int x;
    int y;
    QString text;
    bool underline;
    double size;
};

// The first nine texts of each sheet are the heading, in order. "Page 1", six characters or 720
// twips, ends at RightEdge: 8300 − 720 = 7580. "(RKOV 01)", 1080 twips, stands at 7720, 500 past
// 8300 − 1080.
void compareHeading(const QList<RecordingPrinter::PlacedText>& placed, int pageNo)
{
    const QList<Expected> heading{
        {300, 400, "Zovuderu Daroda", true, 10},
        {4653, 400, "KELO WORKS", false, 10},
        {7580, 400, QStringLiteral("Page %1").arg(pageNo), false, 10},
        {300, 727, "15/06/2026", false, 10},
        {4413, 727, "TALVERN SYSTEM", false, 10},
        {7720, 727, "(RKOV 01)", false, 10},
        {4131, 1225, "SYNTHETIC LISTING", true, 11},
        {300, 1679, "S/No", true, 10},
        {2300, 1679, "TITLE", true, 10},
    };
    // Details follow the heading on the same sheet, so at least nine texts are needed before the
    // loop indexes them.
    QVERIFY(placed.size() >= heading.size());
    for (int i = 0; i < heading.size(); ++i) {
        const auto& p = placed[i];
        const Expected& e = heading[i];
        QCOMPARE(p.text, e.text);
        QCOMPARE(QPoint(p.x, p.y), QPoint(e.x, e.y));
        QCOMPARE(p.underline, e.underline);
        QCOMPARE(p.fontSize, e.size);
        // Every heading text is bold, the underlined ones included.
        QVERIFY(p.bold);
        QCOMPARE(p.fontName, QStringLiteral("Courier New"));
    }
}

} // namespace

class TestReportPageLayout : public QObject {
    Q_OBJECT

    static Message widthWarning(bool yesNo)
    {
        // The message is compared word for word, so this text must stay exactly as the layout
        // shows it; the Yes/No form adds a caption and the Information icon.
        const QString head = QStringLiteral(
            "Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
            "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer orientation using:\r\n"
            "  The Printer SetUp sub-menu of FILE main Menu\r\n\r\n");
        if (yesNo)
            return Message{head + "Proceed printing any how? ", "Printer Width Message", MessageButtons::YesNo,
                           MessageIcon::Information};
        return Message{head + "Proceed printing? ", QString(), MessageButtons::Ok, MessageIcon::None};
    }

private slots:
    void runsAReportFromStartToEnd_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<int>("bottomReserve");
        QTest::addColumn<int>("requiredWidth");
        // "ok" expects the OK-only form, "yes" and "no" the Yes/No form with that answer, and ""
        // no question at all.
        QTest::addColumn<QString>("warning");      // "", "ok", "yes", "no": the width question and its answer
        QTest::addColumn<bool>("display");
        QTest::addColumn<QList<int>>("sheetPages");  // page number on each printed sheet
        QTest::addColumn<QList<int>>("sheetLines");  // detail lines on each printed sheet
        QTest::addColumn<int>("firstLine");         // the first record printed
        QTest::addColumn<bool>("reachedEnd");
        QTest::addColumn<bool>("jobEnded");

        // The width of the A4 portrait page, the limit that RequiredWidth is weighed against.
        const int pageWidth = PrinterDevice::A4WidthTwips;
        // Fifteen records at three a page make five pages. Starting at page 3 prints pages 3 to 5,
        // and the first detail printed is record 7, after the six laid out on pages 1 and 2.
        QTest::newRow("start page 3") << 15 << "3" << "" << ThreeLinesPerPage << 8000 << "" << false
                                      << QList<int>{3, 4, 5} << QList<int>{3, 3, 3} << 7 << true << true;
        // After page 3 the next advance fails, so the run stops short of the last record while the
        // job still ends.
        QTest::newRow("start 2 and end 3 of five pages")
            << 15 << "2" << "3" << ThreeLinesPerPage << 8000 << "" << false << QList<int>{2, 3} << QList<int>{3, 3}
            << 4 << false << true;
        // An end before the start prints nothing and stops the run, but the job is still ended.
        QTest::newRow("end before start") << 15 << "4" << "2" << ThreeLinesPerPage << 8000 << "" << false
                                          << QList<int>{} << QList<int>{} << 0 << false << true;
        // A start page that is not a number prints from page 1.
        QTest::newRow("start abc") << 15 << "abc" << "" << ThreeLinesPerPage << 8000 << "" << false
                                   << QList<int>{1, 2, 3, 4, 5} << QList<int>{3, 3, 3, 3, 3} << 1 << true << true;
        // The blanks are ignored and 2.5 rounds half to even, giving 2.
        QTest::newRow("start ' 2.5 ' rounds to the even page")
            << 15 << " 2.5 " << "" << ThreeLinesPerPage << 8000 << "" << false << QList<int>{2, 3, 4, 5}
            << QList<int>{3, 3, 3, 3} << 4 << true << true;
        // A start past the last page prints nothing, yet every record is laid out.
        QTest::newRow("start beyond the last page") << 15 << "9" << "" << ThreeLinesPerPage << 8000 << "" << false
                                                    << QList<int>{} << QList<int>{} << 0 << true << true;
        // End page 0 prints nothing and stops the run at once.
        QTest::newRow("end page 0") << 15 << "" << "0" << ThreeLinesPerPage << 8000 << "" << false << QList<int>{}
                                    << QList<int>{} << 0 << false << true;
        // Equal to the paper is not wider: no question, and the run prints.
        QTest::newRow("required width equal to the page") << 3 << "" << "" << ThreeLinesPerPage << pageWidth << ""
                                                          << false << QList<int>{1} << QList<int>{3} << 1 << true
                                                          << true;
        // With the OK-only form the OK still stops the run: no sheets, and no job ended.
        QTest::newRow("one twip wider, OK only") << 3 << "" << "" << ThreeLinesPerPage << pageWidth + 1 << "ok"
                                                 << false << QList<int>{} << QList<int>{} << 0 << false << false;
        QTest::newRow("one twip wider, Yes") << 3 << "" << "" << ThreeLinesPerPage << pageWidth + 1 << "yes" << false
                                             << QList<int>{1} << QList<int>{3} << 1 << true << true;
        QTest::newRow("one twip wider, No") << 3 << "" << "" << ThreeLinesPerPage << pageWidth + 1 << "no" << false
                                            << QList<int>{} << QList<int>{} << 0 << false << false;
        // The third line lies on PageBottom at 2360, so the fourth opens page 2.
        QTest::newRow("LineY at PageBottom") << 4 << "" << "" << ThreeLinesPerPage << 8000 << "" << false
                                             << QList<int>{1, 2} << QList<int>{3, 1} << 1 << true << true;
        // With PageBottom at 2361 the third line at 2360 lies above it, so the fourth still goes
        // on page 1 at 2587, below the bottom, and the fifth opens page 2.
        QTest::newRow("LineY one below PageBottom") << 5 << "" << "" << ThreeLinesPerPage - 1 << 8000 << "" << false
                                                    << QList<int>{1, 2} << QList<int>{4, 1} << 1 << true << true;
        // No records print no sheet, not even a heading, though the job is ended.
        QTest::newRow("no records") << 0 << "" << "" << ThreeLinesPerPage << 8000 << "" << false << QList<int>{}
                                    << QList<int>{} << 0 << true << true;
        // A display run sends nothing to the printer and ends no job.
        QTest::newRow("display mode rows") << 3 << "" << "" << ThreeLinesPerPage << 8000 << "" << true
                                           << QList<int>{} << QList<int>{} << 0 << true << false;
    }

    void runsAReportFromStartToEnd()
    {
        QFETCH(int, records);
        QFETCH(QString, startPage);
        QFETCH(QString, endPage);
        QFETCH(int, bottomReserve);
        QFETCH(int, requiredWidth);
        QFETCH(QString, warning);
        QFETCH(bool, display);
        QFETCH(QList<int>, sheetPages);
        QFETCH(QList<int>, sheetLines);
        QFETCH(int, firstLine);
        QFETCH(bool, reachedEnd);
        QFETCH(bool, jobEnded);

        Fixture f;
        auto& printer = f.printer;
        // Expectations are queued before the run, since the question comes during
        // CheckReportWidth.
        if (warning == "ok")
            f.dialogs.expectMessage(widthWarning(false), MessageAnswer::Ok);
        else if (warning == "yes" || warning == "no")
            f.dialogs.expectMessage(widthWarning(true), warning == "yes" ? MessageAnswer::Yes : MessageAnswer::No);

        // The variant matters only when the width is exceeded; the rows that are never asked use
        // Yes/No.
        SyntheticReport report{records, startPage, endPage, bottomReserve, requiredWidth,
                               warning == "ok" ? WidthWarningVariant::OkOnly : WidthWarningVariant::YesNo, display};
        configure(f.layout, report);
        const bool reached = runReport(f.layout, report);
        // Whichever way runReport returned, the layout counts the run as ended.
        QVERIFY(f.layout.RunEnded());
        // ReportOutput is empty exactly when no sheet was printed.
        QCOMPARE(f.layout.ReportOutput().isEmpty(), sheetPages.isEmpty());
        QCOMPARE(reached, reachedEnd);
        QVERIFY2(!f.cursor.isBusy(), "the pointer is the default again");
        // The busy pointer is set once for the whole run and restored at its end.
        QCOMPARE(f.cursor.timesBusy(), 1);
        QCOMPARE(printer.jobsEnded(), jobEnded ? 1 : 0);
        if (!display)
            QCOMPARE(printer.jobName(), QStringLiteral("(RKOV 01)"));

        // Sheets: one per printed page, none empty, the first never preceded by a new page.
        QCOMPARE(printer.sheetsPrinted(), sheetPages.size());
        // One new-page call fewer than sheets: the first sheet opens without one.
        QCOMPARE(printer.newPageCalls(), std::max<qsizetype>(0, sheetPages.size() - 1));
        // record follows the expected record number across sheets, from the first one printed.
        int record = firstLine;
        for (int sheet = 1; sheet <= sheetPages.size(); ++sheet) {
            const auto placed = printer.textsOn(sheet);
            compareHeading(placed, sheetPages[sheet - 1]);
            // Everything after the nine heading texts is a detail line.
            const auto details = placed.mid(9);
            QCOMPARE(details.size(), sheetLines[sheet - 1]);
            for (int k = 0; k < details.size(); ++k, ++record) {
                QCOMPARE(details[k].text, detailText(record));
                // The k-th detail of each page stands at 1679 + k × 227: 1906, 2133, 2360.
                QCOMPARE(QPoint(details[k].x, details[k].y), QPoint(360, 1679 + (k + 1) * 227));
                QVERIFY(details[k].bold);
                QVERIFY(!details[k].underline);
            }
        }

        const GridModel& grid = f.grid;
        if (display) {
            QCOMPARE(f.controls.events, QStringList{QStringLiteral("show Synthetic Display")});
            QVERIFY(grid.isVisible());
            // One header row plus a row per record.
            QCOMPARE(grid.rows(), records + 1);
            QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("Line\r\nNo"));
            QCOMPARE(grid.colWidth(1), 4000);
            for (int r = 1; r <= records; ++r)
                QCOMPARE(grid.rowTexts(r), (QStringList{QString::number(r), detailText(r)}));
            // A display run places no text on the printer.
            QVERIFY(printer.texts().isEmpty());
        } else {
            QVERIFY(f.controls.events.isEmpty());
        }
    }

    void closeDisplayReturnsToTheSelection()
    {
        Fixture f;
        // std::tie gives references into the fixture, so later checks see the state the layout
        // changed.
        auto [layout, grid, controls] = std::tie(f.layout, f.grid, f.controls);
        SyntheticReport report;
        report.records = 1;
        configure(layout, report);

        // After a print run, closing the display sends no control event.
        QVERIFY(runReport(layout, report));  // print mode: closing does nothing
        layout.CloseReportDisplay();
        QVERIFY(controls.events.isEmpty());

        report.display = true;
        QVERIFY(runReport(layout, report));
        QVERIFY(grid.isVisible());
        layout.CloseReportDisplay();
        QVERIFY(!grid.isVisible());
        QCOMPARE(controls.events, (QStringList{QStringLiteral("show Synthetic Display"), QStringLiteral("close")}));

        // A second display run starts from an empty grid.
        report.records = 0;
        // A second display run with no records still leaves the header and one empty row, and none
        // of the earlier rows.
        QVERIFY(runReport(layout, report));
        QCOMPARE(grid.rows(), 2);
        QCOMPARE(grid.rowTexts(1), (QStringList{QString(), QString()}));
    }

    void printerKeepsWhatTheReportDoesNotSet()
    {
        Fixture f;
        RecordingPrinter& printer = f.printer;
        // Printer settings that the report does not set, to see which of them survive the run.
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(14);
        printer.setFontItalic(true);
        printer.setOrientation(PageOrientation::Landscape);
        SyntheticReport report;
        report.records = 1;
        configure(f.layout, report);
        // An empty FontName keeps the printer's own font instead of Courier New.
        f.layout.FontName.clear();  // the suppliers report keeps the printer's current font
        QVERIFY(runReport(f.layout, report));
        // Nine heading texts and one detail, all in the printer's font, italic and landscape.
        QCOMPARE(printer.texts().size(), 10);
        for (const auto& t : printer.texts()) {
            QCOMPARE(t.fontName, QStringLiteral("Arial"));
            QVERIFY(t.italic);
            QCOMPARE(t.orientation, PageOrientation::Landscape);
        }
        // Bold stays on after the run, as the reports leave it, and underline is off.
        QVERIFY(printer.fontBold());
        QVERIFY(!printer.fontUnderline());
        // The body size of 10 is left set after the run.
        QCOMPARE(printer.fontSize(), 10.0);

        // A report that asks for landscape A4 turns a portrait printer.
        printer.setOrientation(PageOrientation::Portrait);
        report.records = 0;
        // LandscapeA4 turns the printer, and PageBottom then follows the landscape height, which
        // is the A4 width, less the reserve.
        f.layout.LandscapeA4 = true;
        QVERIFY(runReport(f.layout, report));
        QCOMPARE(printer.orientation(), PageOrientation::Landscape);
        QCOMPARE(f.layout.PageBottom(), PrinterDevice::A4WidthTwips - ThreeLinesPerPage);

        // A report that sets no bold leaves the printer's bold as it finds it.
        printer.setFontBold(false);
        report.records = 1;
        // With HeadingSetsBold off, every text of this run keeps the printer's bold, here off.
        f.layout.HeadingSetsBold = false;
        const qsizetype before = printer.texts().size();
        QVERIFY(runReport(f.layout, report));
        QVERIFY(printer.texts().size() > before);
        for (qsizetype i = before; i < printer.texts().size(); ++i)
            QVERIFY(!printer.texts()[i].bold);
        QVERIFY(!printer.fontBold());
    }

    // The edit run's heading: landscape, the system line centred on "TALVERN SYSTEM" alone, the title at
    // the body size, the batch in the page text.
    void editRunHeading()
    {
        Fixture f;
        auto [printer, layout] = std::tie(f.printer, f.layout);
        layout.FontName = QStringLiteral("Courier New");
        layout.LandscapeA4 = true;
        layout.LeftMargin = 500;
        layout.BottomReserve = 1400;
        layout.WidthWarning = WidthWarningVariant::YesNo;
        layout.ReportCode = QStringLiteral("(RKOV 03)");
        layout.Heading.CentreLabel = QStringLiteral("Zovuderu Daroda (AB)");
        layout.Heading.PageText = [](int page) { return QStringLiteral("Batch 07, Page %1").arg(page); };
        layout.Heading.PageTextOffset = 500;
        layout.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM (KOV)");
        layout.Heading.SystemLineCentredOn = QStringLiteral("TALVERN SYSTEM");
        layout.Heading.Title = QStringLiteral("RECEIPT EDIT RUN (June 2026)");
        layout.Heading.TitleSizeStep = 0;
        layout.Heading.CaptionsUnderlined = false;
        layout.SetUpReportPrinter();
        // Seven X at 120.02 twips make 840, and 95 X make about 11402, so RightEdge is about 11902
        // and RequiredWidth about 12362, well inside the 16838 landscape width, so no question is
        // queued.
        const int locWidth = layout.RunWidth(QLatin1Char('X'), 7);
        const int detailWidth = layout.RunWidth(QLatin1Char('X'), 95);
        layout.RightEdge = layout.LeftMargin + detailWidth;
        layout.RequiredWidth = locWidth + 60 + detailWidth + 60;
        QVERIFY(layout.CheckReportWidth());
        QVERIFY(layout.AdvanceReportLine());
        layout.EndReport();

        // "Batch 07, Page 1", 16 characters or 1920 twips, ends at RightEdge, 11902 − 1920 = 9982,
        // and PageTextOffset moves it 500 right to 10482. The SystemLineCentredOn text, 1680
        // twips, is centred where the 1200-twip label at 7319 centres (7919), giving 7079.
        const QList<Expected> expected{
            {500, 400, "Zovuderu Daroda (AB)", true, 10},
            {7319, 400, "KELO WORKS", false, 10},
            {10482, 400, "Batch 07, Page 1", false, 10},
            {500, 727, "15/06/2026", false, 10},
            {7079, 727, "TALVERN SYSTEM (KOV)", false, 10},
            {11322, 727, "(RKOV 03)", false, 10},
            // (16838 - 3361) / 2 = 6738.5: a half twip goes to the even one.
            {6238, 1181, "RECEIPT EDIT RUN (June 2026)", true, 10},
        };
        const auto placed = printer.texts();
        QCOMPARE(placed.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(placed[i].text, expected[i].text);
            QCOMPARE(QPoint(placed[i].x, placed[i].y), QPoint(expected[i].x, expected[i].y));
            QCOMPARE(placed[i].underline, expected[i].underline);
            QCOMPARE(placed[i].fontSize, expected[i].size);
            QCOMPARE(placed[i].orientation, PageOrientation::Landscape);
        }
        // With TitleSizeStep 0 the title stands at 727 + 2 × 227 = 1181, and with no captions the
        // first line advance lands one line below it.
        QCOMPARE(layout.LineY(), 1181 + 227);
    }

    // A heading of the report's own (the edit check) with numbering restarted at a break of the
    // report's own and a start page that also waits for a batch.
    void customHeadingAndStartCondition()
    {
        Fixture f;
        auto [printer, layout] = std::tie(f.printer, f.layout);
        QString batch;
        layout.LeftMargin = 500;
        layout.BottomReserve = ThreeLinesPerPage;
        layout.StartPage = QStringLiteral("1");
        // Page 1 counts as the start only while the batch is 05, so batch 03's pages are laid out
        // but not printed.
        layout.StartPageAlsoRequires = [&batch] { return batch == QLatin1String("05"); };
        layout.CustomHeading = [](ReportPageLayout& l) {
            const QString page = QStringLiteral("Page %1").arg(l.PageNo());
            l.PrintReportText(l.RightEdge - l.TextWidth(page), 400, page);
            // The heading line is set to 727 + 2 × 227 = 1181, the line "Edit Check" is centred
            // on.
            l.PlaceLineAt(727 + 2 * l.LineStep());
            l.SetUnderline(true);
            l.PlaceText(l.CentredX(QStringLiteral("Edit Check")), QStringLiteral("Edit Check"));
        };
        layout.SetUpReportPrinter();
        layout.RightEdge = 5000;
        QVERIFY(layout.CheckReportWidth());
        for (const QString& b : {QStringLiteral("03"), QStringLiteral("05")}) {
            batch = b;
            // Each batch restarts at page 1 on a page of its own, so batch 05 prints as pages 1
            // and 2.
            layout.NumberPagesAfresh();
            for (int line = 1; line <= 8; ++line) {
                QVERIFY(layout.AdvanceReportLine());
                layout.PlaceText(560, b + QStringLiteral(" line %1").arg(line));
            }
        }
        layout.EndReport();

        QCOMPARE(printer.sheetsPrinted(), 2);
        QCOMPARE(printer.newPageCalls(), 1);
        const auto first = printer.textsOn(1);
        QCOMPARE(first.size(), 2 + 6);
        QCOMPARE(first[0].text, QStringLiteral("Page 1"));
        // "Page 1" is 720 twips wide and ends at RightEdge 5000.
        QCOMPARE(QPoint(first[0].x, first[0].y), QPoint(5000 - 720, 400));
        QCOMPARE(first[1].text, QStringLiteral("Edit Check"));
        QVERIFY(first[1].underline);
        QCOMPARE(first[2].text, QStringLiteral("05 line 1"));
        // The underline set for the heading does not carry into the detail lines.
        QVERIFY(!first[2].underline);
        QCOMPARE(first[2].y, 727 + 3 * 227);
        const auto second = printer.textsOn(2);
        QCOMPARE(second.size(), 4);
        QCOMPARE(second[0].text, QStringLiteral("Page 2"));
        QCOMPARE(second[3].text, QStringLiteral("05 line 8"));
    }

    // A total or summary line moves down first and then starts a page when due, standing where the
    // heading leaves LineY.
    void totalLineAfterTheAdvance()
    {
        Fixture f;
        ReportPageLayout& layout = f.layout;
        SyntheticReport report;
        configure(layout, report);
        layout.SetUpReportPrinter();
        QVERIFY(layout.CheckReportWidth());
        for (int line = 1; line <= 3; ++line)
            QVERIFY(layout.AdvanceReportLine());
        QCOMPARE(layout.LineY(), 2360);
        // The third line already sits on PageBottom, so the advance opens page 2 and leaves LineY
        // at 1679, where the heading stops, for the total to stand on.
        QVERIFY(layout.AdvanceThenCheckPage(2));
        QCOMPARE(layout.PageNo(), 2);
        QCOMPARE(layout.LineY(), 1679);
        // StartNewPage only asks for a page; the next AdvanceReportLine opens page 3 and clears
        // the request.
        layout.StartNewPage();
        QVERIFY(layout.AdvanceReportLine());
        QCOMPARE(layout.PageNo(), 3);
        QVERIFY(!layout.NewPageAsked());
        layout.EndReport();
    }

    // A watched run reports each page laid out; Cancel at a page heading ends the run there, the job
    // keeping the pages sent before it, and the progress is finished whichever way the run ends.
    void progressReportsPagesAndCancelEndsTheJob_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QStringList>("steps");
        // Ten lines at three a page lay out four pages.
        const QStringList four{"1 page laid out", "2 pages laid out", "3 pages laid out", "4 pages laid out"};
        // 0 never cancels; otherwise Cancel is answered at that step, the page heading with that
        // number.
        QTest::newRow("not cancelled") << 0 << 4 << four;
        // Cancel at the third heading leaves the two pages already sent on the job.
        QTest::newRow("cancelled at the third page") << 3 << 2 << four.mid(0, 3);
        QTest::newRow("cancelled at the first page") << 1 << 0 << four.mid(0, 1);
    }
    void progressReportsPagesAndCancelEndsTheJob()
    {
        QFETCH(int, cancelAt);
        QFETCH(int, sheets);
        QFETCH(QStringList, steps);
        ScriptedProgress progress;
        progress.cancelAtStep(cancelAt);
        Fixture f;
        SyntheticReport tenLines;
        tenLines.records = 10;
        bool cancelled = false;
        {
            // A frame of its own, gone before the job is looked at, as a report routine's is.
            ReportPageLayout layout{f.printer, f.dialogs, f.cursor, f.company, f.clock};
            layout.SetProgress(progress);
            configure(layout, tenLines);
            try {
                // Reached only without a cancel, when the run must have printed to its end.
                QVERIFY(runReport(layout, tenLines));
            } catch (const ReportCancelled& stop) {
                cancelled = true;
                QCOMPARE(QString::fromLatin1(stop.what()), QStringLiteral("Report stopped at your request"));
            }
        }
        const RecordingPrinter* printer = &f.printer;
        QCOMPARE(cancelled, cancelAt > 0);
        // The progress title joins the report code and the title.
        QCOMPARE(progress.titles(), QStringList{"(RKOV 01) SYNTHETIC LISTING"});
        QCOMPARE(progress.steps(), steps);
        QCOMPARE(progress.finished(), 1);
        QCOMPARE(printer->jobsEnded(), 1);
        QCOMPARE(printer->sheetsPrinted(), sheets);
    }

    // A shown report is reported every 4096 rows and can be stopped there, the rows so far kept.
    void progressOfAShownReport()
    {
        Fixture f;
        ScriptedProgress progress;
        // The second report, after 8192 rows, answers Cancel.
        progress.cancelAtStep(2);
        f.layout.SetProgress(progress);
        SyntheticReport shown;
        shown.display = true;
        configure(f.layout, shown);
        f.layout.SetUpReportGrid();
        int added = 0;
        QVERIFY_THROWS_EXCEPTION(ReportCancelled, {
            for (int r = 1; r <= 10000; ++r, ++added)
                f.layout.AddReportGridRow({QString::number(r), detailText(r)});
        });
        QCOMPARE(progress.steps(), (QStringList{"4096 rows shown", "8192 rows shown"}));
        // The throw comes inside the 8192nd add, before added counts it, so 8191; that row is
        // already in the grid, making 8193 rows with the header.
        QCOMPARE(added, 8191);
        QCOMPARE(f.grid.rows(), 8193);
        // The cancel leaves the progress open, and EndReport finishes it.
        QCOMPARE(progress.finished(), 0);
        f.layout.EndReport();
        QCOMPARE(progress.finished(), 1);
        QVERIFY(f.grid.isVisible());
    }

    // Text placed once the run has ended (a late line of a report that stopped) reaches no page.
    void textAfterTheRunEndedIsNotPlaced()
    {
        Fixture f;
        ReportPageLayout& layout = f.layout;
        SyntheticReport report;
        configure(layout, report);
        layout.SetUpReportPrinter();
        QVERIFY(layout.CheckReportWidth());
        QVERIFY(layout.AdvanceReportLine());
        layout.PrintReportText(layout.LeftMargin, layout.LineY(), QStringLiteral("last line"));
        layout.EndReport();
        const qsizetype placed = f.printer.texts().size();
        QCOMPARE(f.printer.texts().last().text, QStringLiteral("last line"));
        layout.PrintReportText(layout.LeftMargin, layout.LineY(), QStringLiteral("after the end"));
        // The count is unchanged: the late call placed nothing.
        QCOMPARE(f.printer.texts().size(), placed);
    }

    // A line handed once goes to paper or to the grid. On paper three lines fill the page, and the
    // fourth is placed as its feed says; a grid-only cell never reaches the paper.
    void outputLineToPaperOrGrid_data()
    {
        QTest::addColumn<int>("feed");
        QTest::addColumn<int>("fourthPage");
        QTest::addColumn<int>("fourthY");
        using Feed = ReportPageLayout::LineFeed;
        // The fourth line opens page 2 and stands one line below the heading, at 1679 + 227 =
        // 1906.
        QTest::newRow("heading first: the fourth line opens page 2")
            << static_cast<int>(Feed::HeadingFirst) << 2 << 1906;
        // The line stands where the heading leaves LineY, at 1679, with no advance after it.
        QTest::newRow("heading after: the fourth line stands where the heading leaves the line")
            << static_cast<int>(Feed::HeadingAfter) << 2 << 1679;
        // No page is opened: the line goes on page 1 at 2360 + 227, past PageBottom.
        QTest::newRow("same page: the fourth line runs below the page bottom")
            << static_cast<int>(Feed::SamePage) << 1 << 2587;
    }
    void outputLineToPaperOrGrid()
    {
        QFETCH(int, feed);
        QFETCH(int, fourthPage);
        QFETCH(int, fourthY);
        Fixture f;
        ReportPageLayout& layout = f.layout;
        configure(layout, SyntheticReport{});
        layout.SetUpReportPrinter();
        QVERIFY(layout.CheckReportWidth());
        // The middle cell's x is GridOnly, so on paper only x 360 and 2360 receive text.
        const QList<int> x{360, ReportPageLayout::GridOnly, 2360};
        for (int line = 1; line <= 3; ++line)
            QVERIFY(layout.OutputLine(x, {detailText(line), QStringLiteral("grid only"), QStringLiteral("C")}));
        QVERIFY(layout.OutputLine(x, {detailText(4), QStringLiteral("grid only"), QStringLiteral("C")},
                                  static_cast<ReportPageLayout::LineFeed>(feed)));
        layout.EndReport();

        QStringList page1;
        // Only the texts below the captions line at 1679 are detail cells.
        for (const auto& t : f.printer.textsOn(1))
            if (t.y > 1679)
                page1 << QStringLiteral("%1,%2 %3").arg(t.x).arg(t.y).arg(t.text);
        QStringList expected1{"360,1906 Line 001", "2360,1906 C", "360,2133 Line 002", "2360,2133 C",
                              "360,2360 Line 003", "2360,2360 C"};
        QString fourth;
        for (const auto& t : f.printer.textsOn(fourthPage))
            if (t.text == detailText(4))
                fourth = QStringLiteral("%1,%2").arg(t.x).arg(t.y);
        if (fourthPage == 1)
            expected1 << "360,2587 Line 004" << "2360,2587 C";
        QCOMPARE(page1, expected1);
        QCOMPARE(fourth, QStringLiteral("360,%1").arg(fourthY));
    }

    // A text is centred on the page with half the spare width rounded to the nearest twip, a half
    // twip to the even one: at 8.25 points "M" is 99 twips wide, so 11906 - 99 = 11807 twips to spare
    // give 5904, and "MMM" leaves 11609, which give 5804.
    void centredHalfTwipRoundsToEven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::newRow("5903.5 to 5904") << "M" << 5904 + 100;
        QTest::newRow("5804.5 to 5804") << "MMM" << 5804 + 100;
        QTest::newRow("no half") << "MM" << 5854 + 100;
    }
    void centredHalfTwipRoundsToEven()
    {
        QFETCH(QString, text);
        QFETCH(int, x);
        Fixture f;
        f.layout.LeftMargin = 100;
        f.printer.setFontSize(8.25);
        // The result includes LeftMargin, hence the 100 added in each row.
        QCOMPARE(f.layout.CentredX(text, 0), x);
    }

    // Rows handed one by one after a row the report skipped fill the rows that follow it, in order.
    void gridRowsAfterASkippedRow()
    {
        Fixture f;
        configure(f.layout, SyntheticReport{});
        f.layout.SetUpReportGrid();
        // A skipped row stays empty, and the next add fills the row after it.
        f.layout.SkipGridRow();
        f.layout.AddReportGridRow({QStringLiteral("1"), detailText(1)});
        f.layout.SkipGridRow();
        f.layout.AddReportGridRow({QStringLiteral("2"), detailText(2)});
        f.layout.AddReportGridRow({QStringLiteral("3"), detailText(3)});
        f.layout.EndReport();
        QStringList rows;
        for (int r = 1; r < f.grid.rows(); ++r)
            rows << f.grid.rowTexts(r).join(u'|');
        QCOMPARE(rows, (QStringList{"|", "1|" + detailText(1), "|", "2|" + detailText(2), "3|" + detailText(3)}));
    }

    // In the grid the same call fills the next row from column 0, after a row the report skipped.
    void outputLineToGridAfterASkippedRow()
    {
        Fixture f;
        ReportPageLayout& layout = f.layout;
        configure(layout, SyntheticReport{});
        layout.SetUpReportGrid();
        layout.SkipGridRow();
        QVERIFY(layout.OutputLine({}, {QStringLiteral("1"), detailText(1)}));
        // SamePage does not keep the grid row: the second line still fills a new row from column
        // 0.
        QVERIFY(layout.OutputLine({}, {QString(), detailText(2)}, ReportPageLayout::LineFeed::SamePage));
        layout.EndReport();
        // Header, skipped row and two filled rows.
        QCOMPARE(f.grid.rows(), 4);
        QCOMPARE(f.grid.textMatrix(1, 1), QString());
        QCOMPARE(f.grid.textMatrix(2, 0), QStringLiteral("1"));
        QCOMPARE(f.grid.textMatrix(2, 1), detailText(1));
        QCOMPARE(f.grid.textMatrix(3, 0), QString());
        QCOMPARE(f.grid.textMatrix(3, 1), detailText(2));
        QVERIFY(f.printer.textsOn(1).isEmpty());
    }

    void gridLineFillsAsGridRow_data()
    {
        QTest::addColumn<bool>("skipFirst");
        QTest::newRow("from the first row") << false;
        QTest::newRow("after a skipped row") << true;
    }
    // Cells handed joined by tabs fill the grid as the same cells handed apart: the row the grid is
    // set up with, the rows added after it (one with a column more), an empty row.
    void gridLineFillsAsGridRow()
    {
        QFETCH(bool, skipFirst);
        // The third row's extra cell widens the grid to three columns, and the empty list still
        // takes a row.
        const QList<QStringList> rows{{"1", detailText(1)}, {QString(), detailText(2)}, {"3", QString(), "extra"}, {}};
        Fixture byCells, byLine;
        for (Fixture* f : {&byCells, &byLine}) {
            configure(f->layout, SyntheticReport{});
            f->layout.SetUpReportGrid();
            if (skipFirst)
                f->layout.SkipGridRow();
            for (const QStringList& cells : rows) {
                // The same cells handed as one tab-joined line, to compare with handing them one
                // by one.
                if (f == &byLine)
                    f->layout.AddReportGridLine(cells.join(QLatin1Char('\t')));
                else
                    f->layout.AddReportGridRow(cells);
            }
        }
        const int first = skipFirst ? 2 : 1;
        // The header and any skipped row come before the four rows.
        QCOMPARE(byLine.grid.rows(), first + 4);
        QCOMPARE(byLine.grid.cols(), 3);
        QCOMPARE(byLine.grid.rowTexts(first), (QStringList{"1", detailText(1), QString()}));
        QCOMPARE(byLine.grid.rowTexts(first + 2), (QStringList{"3", QString(), "extra"}));
        // Both ways leave the layout's row counter at the same place, so later additions would
        // line up too.
        QCOMPARE(byLine.layout.GridRow(), byCells.layout.GridRow());
        for (int r = 0; r < byCells.grid.rows(); ++r)
            QCOMPARE(byLine.grid.rowTexts(r), byCells.grid.rowTexts(r));
    }
};

QTEST_GUILESS_MAIN(TestReportPageLayout)
#include "tst_reportpagelayout.moc"
