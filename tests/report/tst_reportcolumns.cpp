#include "LayoutFixture.h"
#include <QtTest>

using namespace talvern;

namespace {

// On the recording printer at 10 points an "X" (and any character) is 120.02 twips wide, a line 227
// high; the A4 portrait page is 11906 wide.

QStringList gridRows(const GridModel& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows << grid.rowTexts(r).join(u'|');
    return rows;
}

// A listing's columns: the Loc No, and a line whose grid cells break at 14 characters.
QList<ReportColumn> listingColumns()
{
    ReportColumn loc = LocNoColumn({QStringLiteral("Loc"), QStringLiteral("No")}, 700, 60);
    loc.Indent = 60;
    return {loc, ReportColumn{.Chars = 20, .Gap = 60, .Indent = 60,
                              .Caption = {QStringLiteral(" VCR  AMOUNT DR"), QStringLiteral(" NO          CR NAMES")},
                              .GridWidths = {2000, 3000}, .GridBreaks = {14}}};
}

} // namespace

class TestReportColumns : public QObject {
    Q_OBJECT

private slots:
    // The print set-up measures the declared columns: each column's x and text x, the width the
    // report needs (every column and the gap after it) and the heading's right edge (every column but
    // the first, and the allowance).
    void printGeometryFromColumns_data()
    {
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<QList<ReportColumn>>("columns");
        QTest::addColumn<int>("allowance");
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("textX");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("rightEdge");
        QTest::newRow("listing: a gap after each column, texts a gap in")
            << 500
            << QList<ReportColumn>{ReportColumn{.Chars = 7, .Gap = 60, .Indent = 60},
                                   ReportColumn{.Chars = 112, .Gap = 60, .Indent = 60}}
            << 0 << QList<int>{500, 1400} << QList<int>{560, 1460} << 840 + 60 + 13442 + 60 << 500 + 13442;
        QTest::newRow("ledger: no gap after the last column")
            << 300
            << QList<ReportColumn>{ReportColumn{.Chars = 10, .Gap = 60}, ReportColumn{.Chars = 41, .Gap = 60},
                                   ReportColumn{.Chars = 22}}
            << 0 << QList<int>{300, 1560, 6541} << QList<int>{300, 1560, 6541} << 1200 + 60 + 4921 + 60 + 2640
            << 300 + 4921 + 2640;
        QTest::newRow("a measured sample, an empty column and an allowance")
            << 800
            << QList<ReportColumn>{ReportColumn{.Sample = QStringLiteral("55555555"), .Gap = 60, .Indent = 60},
                                   ReportColumn{.Chars = 0, .Gap = 60, .Indent = 60},
                                   ReportColumn{.Chars = 21, .Indent = 200}}
            << 500 << QList<int>{800, 1820, 1880} << QList<int>{860, 1880, 2080} << 960 + 60 + 0 + 60 + 2520
            << 800 + 0 + 2520 + 500;
    }
    void printGeometryFromColumns()
    {
        QFETCH(int, leftMargin);
        QFETCH(QList<ReportColumn>, columns);
        QFETCH(int, allowance);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, textX);
        QFETCH(int, required);
        QFETCH(int, rightEdge);
        Fixture f;
        f.controls.logPrintControls = true;
        f.layout.LandscapeA4 = true;
        f.layout.LeftMargin = leftMargin;
        f.layout.Columns = columns;
        f.layout.RightEdgeAllowance = allowance;
        QVERIFY(f.layout.SetUp(ReportOutputMode::Print));
        QList<int> gotX, gotTextX;
        for (int c = 0; c < columns.size(); ++c) {
            gotX << f.layout.ColumnX(c);
            gotTextX << f.layout.ColumnTextX(c);
        }
        QCOMPARE(gotX, x);
        QCOMPARE(gotTextX, textX);
        QCOMPARE(f.layout.RequiredWidth, required);
        QCOMPARE(f.layout.RightEdge, rightEdge);
        QCOMPARE(f.controls.events, QStringList{"print controls"});
        f.layout.EndReport();
    }

    // Columns wider than the paper ask the width question; No prints nothing and reads nothing.
    void widthQuestionFromColumns_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("asked");
        QTest::newRow("98 X and a gap fit the 11906 twips of the page") << 98 << false;
        QTest::newRow("100 X do not") << 100 << true;
    }
    void widthQuestionFromColumns()
    {
        QFETCH(int, chars);
        QFETCH(bool, asked);
        Fixture f;
        f.layout.WidthWarning = WidthWarningVariant::YesNo;
        f.layout.Columns = {ReportColumn{.Chars = chars, .Gap = 60}};
        if (asked)
            f.dialogs.expectMessageStartingWith(QStringLiteral("Report Witdth > Paper Width"), MessageAnswer::No);
        bool read = false;
        QCOMPARE(f.layout.SetUp(ReportOutputMode::Print, [&] { read = true; }), !asked);
        QCOMPARE(read, !asked);
        QVERIFY(f.dialogs.allAnswered());
        if (!asked)
            f.layout.EndReport();
        QCOMPARE(f.printer.jobsEnded(), asked ? 0 : 1);
    }

    // The grid's header cells and widths come from the columns: a column of two grid cells has its
    // caption lines cut at its break, a word standing across the break kept whole in the cell before;
    // a column's line goes into its cells the same way.
    void gridFromColumns()
    {
        Fixture f;
        f.layout.Columns = listingColumns();
        f.layout.Columns.append(ReportColumn{.GridWidths = {0}});
        QStringList order;
        QVERIFY(f.layout.SetUp(ReportOutputMode::Display, [&] {
            order << QStringLiteral("read");
            QVERIFY(f.controls.events.isEmpty());
        }));
        QCOMPARE(f.controls.events, QStringList{"show "});
        QCOMPARE(f.grid.cols(), 4);
        QCOMPARE(f.grid.colWidth(0), 700);
        QCOMPARE(f.grid.colWidth(1), 2000);
        QCOMPARE(f.grid.colWidth(2), 3000);
        QCOMPARE(f.grid.colWidth(3), 960);  // the grid's own
        // In characters: the Loc No's seven, the line's cut at its break (the first cell as wide as its
        // caption's word kept whole), none for the empty column.
        QCOMPARE(f.grid.colChars(0), 7);
        QCOMPARE(f.grid.colChars(1), 15);
        QCOMPARE(f.grid.colChars(2), 6);
        QCOMPARE(f.grid.colChars(3), 0);
        // The break at 14 falls inside "DR" and "CR", which stay whole in the first cell.
        QCOMPARE(f.grid.textMatrix(0, 0), QStringLiteral("Loc\r\nNo"));
        QCOMPARE(f.grid.textMatrix(0, 1), QStringLiteral(" VCR  AMOUNT DR\r\n NO          CR"));
        QCOMPARE(f.grid.textMatrix(0, 2), QStringLiteral("\r\n NAMES"));
        const QStringView line1[]{u"R0001AB", u"00123 12.50 CR JOHN DOE"};
        QVERIFY(f.layout.OutputColumns(line1));
        const QStringView line2[]{u"R0002AB", u"00124 9.99 DR  ANN ROE"};
        QVERIFY(f.layout.OutputColumns(line2));
        QVERIFY(f.layout.OutputColumns(QStringList{QString(), QStringLiteral("short")}));
        f.layout.EndReport();
        QCOMPARE(gridRows(f.grid).mid(1), (QStringList{"R0001AB|00123 12.50 CR| JOHN DOE|", "R0002AB|00124 9.99 DR | ANN ROE|",
                                                       "|short||"}));
        QCOMPARE(order, QStringList{"read"});
    }

    // The grid cells' characters: the column's (its grid characters where its lines run on past its
    // printed column) cut at its breaks, each cell at least as wide as its caption's pieces.
    void gridCellChars_data()
    {
        QTest::addColumn<ReportColumn>("column");
        QTest::addColumn<QList<int>>("chars");
        const QStringList caption{QStringLiteral(" VCR  AMOUNT DR"), QStringLiteral(" NO          CR NAMES")};
        QTest::newRow("one cell") << ReportColumn{.Chars = 7, .Caption = {"Loc", "No"}, .GridWidths = {700}}
                                  << QList<int>{7};
        QTest::newRow("a caption longer than the characters")
            << ReportColumn{.Chars = 3, .Caption = {"Batch No"}, .GridWidths = {700}} << QList<int>{8};
        QTest::newRow("cut at the break, the caption's word kept whole")
            << ReportColumn{.Chars = 20, .Caption = caption, .GridWidths = {2000, 3000}, .GridBreaks = {14}}
            << QList<int>{15, 6};
        QTest::newRow("a line running on past its printed column")
            << ReportColumn{.Chars = 20, .Caption = caption, .GridWidths = {2000, 3000}, .GridBreaks = {14},
                            .GridChars = 26}
            << QList<int>{15, 12};
        QTest::newRow("placed by character positions on paper")
            << ReportColumn{.Caption = {"Time"}, .GridWidths = {2000}, .GridChars = 19} << QList<int>{19};
        QTest::newRow("two breaks") << ReportColumn{.Chars = 30, .GridWidths = {1, 1, 1}, .GridBreaks = {10, 20}}
                                    << QList<int>{10, 10, 10};
        QTest::newRow("an empty column") << ReportColumn{.GridWidths = {0}} << QList<int>{0};
        QTest::newRow("off the grid") << ReportColumn{.Chars = 9} << QList<int>{};
    }
    void gridCellChars()
    {
        QFETCH(ReportColumn, column);
        QFETCH(QList<int>, chars);
        QCOMPARE(GridCellChars(column), chars);
    }

    // On paper a line of the columns stands at each column's text x; empty cells are placed unless skipped.
    void paperLineFromColumns()
    {
        Fixture f;
        f.layout.LeftMargin = 500;
        f.layout.Columns = listingColumns();
        QVERIFY(f.layout.SetUp(ReportOutputMode::Print));
        QVERIFY(f.layout.OutputColumns(QStringList{QStringLiteral("R0001AB"), QStringLiteral("00123 12.50 CR")}));
        QVERIFY(f.layout.OutputColumns(QStringList{QString(), QStringLiteral("second")},
                                       ReportPageLayout::LineFeed::HeadingFirst, 1,
                                       ReportPageLayout::EmptyCells::Skipped));
        QVERIFY(f.layout.OutputColumns(QStringList{QString(), QStringLiteral("third")}));
        f.layout.EndReport();
        QStringList placed;
        for (const auto& t : f.printer.textsOn(1))
            if (t.y > 1300)  // below the heading
                placed << QStringLiteral("%1 %2").arg(t.x).arg(t.text);
        // The Loc No, seven characters, ends before the line's text: 560 + 840 < 1460.
        QCOMPARE(placed, (QStringList{"560 R0001AB", "1460 00123 12.50 CR", "1460 second", "560 ", "1460 third"}));
    }

    // Split at breaks: past the end the cells are empty; a break moves only past a word it would cut.
    void splitAtGridBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("breaks");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("at a blank") << "ABC DEF" << QList<int>{3} << QStringList{"ABC", " DEF"};
        QTest::newRow("after a blank") << "ABC DEF" << QList<int>{4} << QStringList{"ABC ", "DEF"};
        QTest::newRow("inside a word") << "ABC DEF GH" << QList<int>{5} << QStringList{"ABC DEF", " GH"};
        QTest::newRow("inside the last word") << "ABC DEF" << QList<int>{5} << QStringList{"ABC DEF", ""};
        QTest::newRow("past the end") << "ABC" << QList<int>{6, 9} << QStringList{"ABC", "", ""};
        QTest::newRow("two breaks") << "AB CD EF" << QList<int>{2, 5} << QStringList{"AB", " CD", " EF"};
        QTest::newRow("empty text") << "" << QList<int>{4} << QStringList{"", ""};
    }
    void splitAtGridBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, breaks);
        QFETCH(QStringList, cells);
        std::vector<QStringView> got(static_cast<std::size_t>(breaks.size() + 1));
        SplitAtGridBreaks(text, breaks, got);
        QStringList gotCells;
        for (QStringView cell : got)
            gotCells << cell.toString();
        QCOMPARE(gotCells, cells);
        if (breaks.size() == 1)
            QCOMPARE(GridBreakIn(text.toStdString(), breaks[0]), qsizetype(cells[0].size()));
    }

    // A report laid out in lines per page: a page breaks only where the report keeps its lines
    // together and more than LinesPerPage lines are on the page, never at the paper's foot.
    void linesPerPage()
    {
        Fixture f;
        f.layout.LinesPerPage = 3;
        f.layout.BottomReserve = 16000;  // the paper's foot would come after the first line
        f.layout.CustomHeading = [](ReportPageLayout& l) { l.PlaceText(0, QStringLiteral("head")); };
        QVERIFY(f.layout.SetUp(ReportOutputMode::Print));
        // Groups of two lines, each kept together: 2, then 4 (two groups), then a page for the third.
        for (int group = 1; group <= 3; ++group) {
            QVERIFY(f.layout.KeepLinesPerPage());
            for (int line = 1; line <= 2; ++line) {
                QVERIFY(f.layout.AdvanceReportLine());
                f.layout.PlaceText(0, QStringLiteral("%1.%2").arg(group).arg(line));
            }
        }
        f.layout.EndReport();
        QStringList sheets;
        for (int p = 1; p <= f.printer.sheetsPrinted(); ++p) {
            QStringList texts;
            for (const auto& t : f.printer.textsOn(p))
                texts << t.text;
            sheets << texts.join(u' ');
        }
        QCOMPARE(sheets, (QStringList{"head 1.1 1.2 2.1 2.2", "head 3.1 3.2"}));
    }

    // Captions that wait for the first row: an empty report shows an empty header.
    void gridCaptionsWithTheFirstRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("grid");
        QTest::newRow("no row") << 0 << QStringList{"|", "|"};
        QTest::newRow("one row") << 1 << QStringList{"A|B", "a|b"};
    }
    void gridCaptionsWithTheFirstRow()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, grid);
        Fixture f;
        f.layout.Columns = {ReportColumn{.Caption = {QStringLiteral("A")}, .GridWidths = {1000}},
                            ReportColumn{.Caption = {QStringLiteral("B")}, .GridWidths = {1000}}};
        f.layout.GridCaptionsWithFirstRow = true;
        QVERIFY(f.layout.SetUp(ReportOutputMode::Display));
        if (rows > 0)
            QVERIFY(f.layout.OutputColumns(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        f.layout.EndReport();
        QCOMPARE(gridRows(f.grid), grid);
    }
};

QTEST_MAIN(TestReportColumns)
#include "tst_reportcolumns.moc"
