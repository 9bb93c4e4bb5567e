/*
 * Checks a tab-separated text grid model and the table view that shows it. The model grows rows
 * and columns to fit whatever is written, turns control characters other than CR LF pairs into
 * visible marks, and keeps widths and heights in twips with defaults. A scoped Fill batches
 * changes so they reach a view as one reset. The view shows the first, fixed row as its header and
 * the rest as rows, and converts twips to pixels at 15 to one. When the grid is made visible, the
 * view widens columns, its last column and its window to fit the report; several tests show a form
 * and wait for it, so they need a display.
 */
#include "platform/GridModel.h"
#include "platform/qt/GridView.h"
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>
#include <stdexcept>
#include <vector>

using namespace talvern;

// Each private slot is one Qt Test case; a slot with a _data twin runs once for each row that twin
// adds.
class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void addItemSplitsAtTabs_data();
    void addItemSplitsAtTabs();
    void textMatrixGrowsTheGrid();
    void appendRowStoresCells_data();
    void appendRowStoresCells();
    void fillReachesTheViewOnce();
    void currentCellReadsAndWrites();
    void clearEmptiesTheRows();
    void widthsHeightsAndAlignment();
    void visibilityIsSignalledOnChange();
    void viewShowsFixedRowAsHeader();
    void viewFollowsRowsAddedAndCellsChanged();
    void viewFollowsVisible();
    void viewWithoutFixedRows();
    void viewShowsWrappedCellsOnOneLine();
    void lastColumnTakesTheRoomOfAWiderView();
    void reportGridsUseAFixedPitch();
    void shownColumnsHoldTheirWholeContent();
    void aNewReportStartsAtTheLeft();
    void controlMarksAreDrawnByTheGridsFont_data();
    void controlMarksAreDrawnByTheGridsFont();
    void controlMarksAreDistinct();
    void declaredColumnsAreAsWideAsTheirCharacters();
    void theWindowOpensAsWideAsTheGrid_data();
    void theWindowOpensAsWideAsTheGrid();
};

void TestGrid::addItemSplitsAtTabs_data()
{
    // Each row gives the lines fed to addItem in turn, the column count expected after them, and
    // the cells of the last row as read back.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QStringList>("lastRow");
    QTest::newRow("one cell") << QStringList{"0001"} << 1 << QStringList{"0001"};
    QTest::newRow("three cells") << QStringList{"Loc\tCard\tMessage"} << 3 << QStringList{"Loc", "Card", "Message"};
    QTest::newRow("empty cells kept") << QStringList{"\tR 0100001\t"} << 3 << QStringList{"", "R 0100001", ""};
    // The first line sets four columns; the shorter second line still reads as four cells, the
    // missing three empty.
    QTest::newRow("short row reads blanks")
        << QStringList{"a\tb\tc\td", "x"} << 4 << QStringList{"x", "", "", ""};
    QTest::newRow("wider row adds columns") << QStringList{"a", "x\ty\tz"} << 3 << QStringList{"x", "y", "z"};
    // Only tabs split cells here: a CR LF pair stays as it is, while a lone CR, a lone LF, form
    // feed, delete and the other controls each become their mark.
    QTest::newRow("control characters inside cells as their marks, a line break kept")
        << QStringList{"a\u0001b\tfeed\fdel\u007f\ttwo\r\nlines\tlone\rcr\nlf"} << 4
        << QStringList{"a\u2401b", "feed\u240cdel\u2421", "two\r\nlines", "lone\u240dcr\u240alf"};
}

void TestGrid::addItemSplitsAtTabs()
{
    QFETCH(QStringList, items);
    QFETCH(int, cols);
    QFETCH(QStringList, lastRow);
    GridModel grid;
    for (const QString& item : items)
        grid.addItem(item);
    // Each addItem adds exactly one row, whatever number of tabs it holds.
    QCOMPARE(grid.rows(), items.size());
    QCOMPARE(grid.cols(), cols);
    // rowTexts and textMatrix are two ways to the same cells and must agree.
    QCOMPARE(grid.rowTexts(grid.rows() - 1), lastRow);
    for (int c = 0; c < cols; ++c)
        QCOMPARE(grid.textMatrix(grid.rows() - 1, c), lastRow[c]);
}

void TestGrid::appendRowStoresCells_data()
{
    // cells are the texts handed to appendRow, read is what the grid gives back, and cols is the
    // column count after the first append.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<int>("cols");
    QTest::newRow("plain cells") << QStringList{"P0001AB", "C0012 05", " 03 A 1 "}
                                 << QStringList{"P0001AB", "C0012 05", " 03 A 1 "} << 3;
    // appendRow takes cells already split, so a tab here is data and becomes its mark instead of
    // starting a new cell.
    QTest::newRow("a tab inside a cell shows as its mark")
        << QStringList{"a\tb", "c"} << QStringList{"a\u2409b", "c"} << 2;
    QTest::newRow("control characters as their marks, a line break kept")
        << QStringList{"\u0002x\u001f", "del\u007f", "two\r\nlines", "lone\rcr\nlf\n\r"}
        << QStringList{"\u2402x\u241f", "del\u2421", "two\r\nlines", "lone\u240dcr\u240alf\u240a\u240d"} << 4;
    QTest::newRow("letters beyond ASCII") << QStringList{"Zo\u00eb", "na\u00efve\tcaf\u00e9", "\u20ac 5"}
                                          << QStringList{"Zo\u00eb", "na\u00efve\u2409caf\u00e9", "\u20ac 5"} << 3;
    // Delete is the one control character past the printable ones: alone in a row it still shows as its mark.
    QTest::newRow("delete the only control character")
        << QStringList{"rub\u007fout", "~"} << QStringList{"rub\u2421out", "~"} << 2;
    // U+007E is the last printable ASCII character and U+0080 lies outside the marked set, so both
    // pass through unchanged.
    QTest::newRow("the last ASCII letter and the first past it")
        << QStringList{"~", "\u0080"} << QStringList{"~", "\u0080"} << 2;
    QTest::newRow("empty cells kept") << QStringList{"", "mid", ""} << QStringList{"", "mid", ""} << 3;
    // An empty list still makes a one-column row holding an empty cell.
    QTest::newRow("no cells is one empty cell") << QStringList{} << QStringList{""} << 1;
}

// Rows appended from the caller's texts read back as the cells given, after a wider row as well.
void TestGrid::appendRowStoresCells()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, read);
    QFETCH(int, cols);
    GridModel grid;
    // appendRow takes views, so cells must own the strings for as long as the views are used; it
    // lives for the whole test.
    const std::vector<QStringView> views(cells.begin(), cells.end());
    grid.appendRow(views);
    QCOMPARE(grid.cols(), cols);
    QCOMPARE(grid.rowTexts(0), read);
    // A five-column line widens the grid, so the next, shorter appendRow must leave the extra
    // columns empty.
    grid.addItem(QStringLiteral("1\t2\t3\t4\t5"));
    grid.appendRow(views);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.rowTexts(2).mid(0, read.size()), read);
    for (int c = 0; c < read.size(); ++c)
        QCOMPARE(grid.textMatrix(2, c), read[c]);
    // The column just past the appended cells exists because of the five-column row, and must read
    // blank in the short row.
    QCOMPARE(grid.textMatrix(2, read.size()), QString());
}

// What a fill changes reaches a view as one reset at its end, even when the fill is left by an error;
// a fill inside another waits for the outer one.
void TestGrid::fillReachesTheViewOnce()
{
    GridModel grid;
    // view.model() is what the view presents: the header row is taken off it, so its row count
    // runs one below grid.rows().
    GridView view(&grid, nullptr);
    QAbstractItemModel* shown = view.model();
    // The spies sit on grid itself, so they count the model's own signals, not those of what the
    // view shows.
    QSignalSpy inserted(&grid, &QAbstractItemModel::rowsInserted);
    QSignalSpy columns(&grid, &QAbstractItemModel::columnsInserted);
    QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&grid, &QAbstractItemModel::modelReset);
    {
        // Fill is scoped: its destructor ends the batch, so the closing brace of this block is
        // where the single reset must arrive.
        GridModel::Fill fill(grid);
        grid.setRows(2);
        grid.setTextMatrix(0, 0, QStringLiteral("Loc"));
        grid.setTextMatrix(0, 1, QStringLiteral("Text"));
        {
            // An inner Fill nests: its end must not reset, since the outer one is still open.
            GridModel::Fill inner(grid);
            const QStringView cells[]{u"P0001AB", u"C0012"};
            grid.appendRow(cells);
        }
        // A three-cell line during the fill adds a column without any columnsInserted.
        grid.addItem(QStringLiteral("P0002AB\tC0013\textra"));
        // Still inside the outer fill, nothing has been announced yet.
        QCOMPARE(reset.size(), 0);
    }
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(columns.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(reset.size(), 1);
    // setRows(2) gave a header and a blank row, and appendRow and addItem added two more, so grid
    // has 4 rows and the view 3: body row 1 is the appended P0001AB row, body row 2 the added one.
    QCOMPARE(shown->rowCount(), 3);
    QCOMPARE(shown->columnCount(), 3);
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Text"));
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("C0012"));
    QCOMPARE(shown->index(2, 2).data().toString(), QStringLiteral("extra"));

    // The Fill's destructor runs while the exception unwinds, so the batch still ends with one
    // reset and the row added inside it is kept.
    try {
        GridModel::Fill fill(grid);
        grid.addItem(QStringLiteral("P0003AB"));
        throw std::runtime_error("a failed read");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(reset.size(), 2);
    // Four body rows: the three from before plus P0003AB.
    QCOMPARE(shown->rowCount(), 4);
    // Outside a fill, rows are announced one by one again.
    grid.addItem(QStringLiteral("P0004AB"));
    // Exactly one rowsInserted, showing the thrown-out Fill left no batch open.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(shown->rowCount(), 5);
}

void TestGrid::textMatrixGrowsTheGrid()
{
    GridModel grid;
    grid.addItem(QStringLiteral("Loc\tCard"));
    // Writing at (3, 4) grows the grid to 4 rows and 5 columns; rows 1 and 2 come in blank.
    grid.setTextMatrix(3, 4, QStringLiteral("far\tcell"));
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.cols(), 5);
    // A tab inside a cell would split it on the next read: it shows as its mark.
    QCOMPARE(grid.textMatrix(3, 4), QStringLiteral("far\u2409cell"));
    QCOMPARE(grid.rowTexts(2), (QStringList{"", "", "", "", ""}));
    grid.setTextMatrix(0, 1, QStringLiteral("Card Image"));
    QCOMPARE(grid.rowTexts(0), (QStringList{"Loc", "Card Image", "", "", ""}));
    // Reads out of range, negative or past the last row or column, give an empty string.
    QCOMPARE(grid.textMatrix(-1, 0), QString());
    QCOMPARE(grid.textMatrix(9, 0), QString());
    QCOMPARE(grid.textMatrix(0, 7), QString());
}

void TestGrid::currentCellReadsAndWrites()
{
    GridModel grid;
    grid.setRows(3);
    grid.setCols(2);
    // setRow and setCol pick the current cell; text and setText then act on that one cell.
    grid.setRow(2);
    grid.setCol(1);
    grid.setText(QStringLiteral("1,234.56"));
    QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("1,234.56"));
    QCOMPARE(grid.text(), QStringLiteral("1,234.56"));
    grid.setRow(1);
    // After the current row moves, text reads the new cell, which was never written.
    QCOMPARE(grid.text(), QString());
}

void TestGrid::clearEmptiesTheRows()
{
    GridModel grid;
    grid.addItem(QStringLiteral("Loc\tCard"));
    grid.addItem(QStringLiteral("1\tR 0100001"));
    grid.setRow(1);
    // A custom height on row 1, set before clear, so the check below can see clear drop it.
    grid.setRowHeight(1, 600);
    // clear drops every row, puts the current row back to 0 and returns row heights to the
    // 240-twip default.
    grid.clear();
    QCOMPARE(grid.rows(), 0);
    QCOMPARE(grid.row(), 0);
    QCOMPARE(grid.rowHeight(1), 240);
    // The grid takes lines again right after clear: the next one becomes row 0.
    grid.addItem(QStringLiteral("again"));
    QCOMPARE(grid.rowTexts(0).first(), QStringLiteral("again"));
}

void TestGrid::widthsHeightsAndAlignment()
{
    GridModel grid;
    // 960 twips, 64 pixels at 15 to one, is the width of any column never set.
    QCOMPARE(grid.colWidth(0), 960);
    // Widths can be set for columns the grid does not have yet, and setting one leaves the others
    // at the default.
    grid.setColWidth(1, 10000);
    QCOMPARE(grid.colWidth(1), 10000);
    QCOMPARE(grid.colWidth(0), 960);
    // Heights have a default too, 240 twips, given even for a negative or unset row.
    QCOMPARE(grid.rowHeight(-1), 240);
    grid.setRowHeight(2, 300);
    QCOMPARE(grid.rowHeight(2), 300);
    QCOMPARE(grid.rowHeight(5), 240);
    // The fixed-row alignment, used for the header cell, defaults to Left.
    grid.setColAlignmentFixed(2, GridModel::Alignment::Right);
    QCOMPARE(grid.colAlignmentFixed(2), GridModel::Alignment::Right);
    QCOMPARE(grid.colAlignmentFixed(0), GridModel::Alignment::Left);
}

void TestGrid::visibilityIsSignalledOnChange()
{
    GridModel grid;
    QSignalSpy spy(&grid, &GridModel::visibilityChanged);
    // The second setVisible(true) changes nothing and must not signal; only the two real changes
    // count.
    grid.setVisible(true);
    grid.setVisible(true);
    grid.setVisible(false);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void TestGrid::viewShowsFixedRowAsHeader()
{
    GridModel grid;
    grid.setColWidth(0, 500);
    grid.setColWidth(1, 10000);
    // Centre on column 1's fixed cell becomes Qt::AlignCenter on the view's header section 1.
    grid.setColAlignmentFixed(1, GridModel::Alignment::Centre);
    grid.addItem(QStringLiteral("Loc\tCard"));
    grid.addItem(QStringLiteral("0001\tR 0100001 ..."));
    grid.addItem(QStringLiteral("0002\tP 0200002 ..."));

    GridView view(&grid, nullptr);
    view.setObjectName(QStringLiteral("MSFlexGrid1"));
    QAbstractItemModel* shown = view.model();
    // Three grid rows less the fixed header row leave 2 body rows.
    QCOMPARE(shown->rowCount(), 2);
    QCOMPARE(shown->columnCount(), 2);
    QCOMPARE(shown->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Loc"));
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Card"));
    QCOMPARE(shown->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("0001"));
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("P 0200002 ..."));
    QVERIFY(!view.horizontalHeader()->isHidden());
    // 15 twips to a pixel.
    QCOMPARE(view.columnWidth(0), 33);
    // Column 0's 500 twips gave 33 pixels, and column 1's 10000 twips give 666 rather than 667:
    // the conversion drops the fraction.
    QCOMPARE(view.columnWidth(1), 666);
    // The default 240-twip row height is 16 pixels, and rows cannot be dragged to another height.
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 16);
    QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // Widths set after the view exists reach it at once: 1500 twips is 100 pixels.
    grid.setColWidth(0, 1500);
    QCOMPARE(view.columnWidth(0), 100);
}

void TestGrid::viewFollowsRowsAddedAndCellsChanged()
{
    GridModel grid;
    GridView view(&grid, nullptr);
    QAbstractItemModel* shown = view.model();
    QCOMPARE(shown->rowCount(), 0);
    grid.addItem(QStringLiteral("Code\tTitle"));
    // The first line is the header, so it shows in headerData but not as a body row.
    QCOMPARE(shown->rowCount(), 0);
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Title"));

    QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(shown, &QAbstractItemModel::modelReset);
    // Outside a Fill each addItem is its own rowsInserted, never a reset.
    for (int i = 0; i < 3; ++i)
        grid.addItem(QStringLiteral("01000%1\tCASH").arg(i));
    QCOMPARE(shown->rowCount(), 3);
    QCOMPARE(inserted.size(), 3);
    QCOMPARE(reset.size(), 0);
    // Argument 1 of rowsInserted is the first new row; the third line lands at body row 2.
    QCOMPARE(inserted.at(2).at(1).toInt(), 2);

    QSignalSpy header(shown, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(shown, &QAbstractItemModel::dataChanged);
    // Row 0 is the header: writing it raises headerDataChanged, not dataChanged.
    grid.setTextMatrix(0, 1, QStringLiteral("Account Title"));
    // Grid row 2 is body row 1 in the view, one less for the header, as the dataChanged index
    // below shows.
    grid.setTextMatrix(2, 1, QStringLiteral("BANK"));
    QCOMPARE(header.size(), 1);
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Account Title"));
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("BANK"));

    // clear empties the view too.
    grid.clear();
    QCOMPARE(shown->rowCount(), 0);
}

void TestGrid::viewFollowsVisible()
{
    QWidget form;
    GridModel grid;
    // The view starts hidden even though its parent form is shown; only the grid's visible flag
    // shows and hides it.
    auto* view = new GridView(&grid, &form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!view->isVisible());
    grid.setVisible(true);
    QVERIFY(view->isVisible());
    grid.setVisible(false);
    QVERIFY(!view->isVisible());
}

void TestGrid::viewWithoutFixedRows()
{
    GridModel grid;
    grid.addItem(QStringLiteral("a\tb"));
    grid.addItem(QStringLiteral("c\td"));
    GridView view(&grid, nullptr);
    // With the default one fixed row, the first line is the header.
    QCOMPARE(view.model()->rowCount(), 1);
    // With no fixed row, the first line becomes a body row and the header is hidden.
    grid.setFixedRows(0);
    QCOMPARE(view.model()->rowCount(), 2);
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("a"));
    QVERIFY(view.horizontalHeader()->isHidden());
}

// Generates main(), which runs every slot of TestGrid; the slots defined after it still belong to
// the class.
QTEST_MAIN(TestGrid)
// A wrapped title is one line high in the grid: shown joined, so a wider column shows more of it.
void TestGrid::viewShowsWrappedCellsOnOneLine()
{
    GridModel grid;
    grid.addItem(QStringLiteral("S/No\tChart Title"));
    // The title cell holds two lines split by CR LF, the second with a trailing CR LF of its own.
    grid.addItem(QStringLiteral("1\tTHE QUICK BROWN FOX JUMPS OVER\r\nTHE LAZY DOG\r\n"));
    grid.addItem(QStringLiteral("2\tBANK CHARGES"));
    GridView view(&grid, nullptr);
    const QAbstractItemModel* shown = view.model();
    // The shown text joins the lines with one space and drops the trailing break.
    QCOMPARE(shown->index(0, 1).data().toString(), QStringLiteral("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"));
    // The tooltip keeps the raw text, breaks included, so nothing of the cell is lost.
    QCOMPARE(shown->index(0, 1).data(Qt::ToolTipRole).toString(),
             QStringLiteral("THE QUICK BROWN FOX JUMPS OVER\r\nTHE LAZY DOG\r\n"));
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("BANK CHARGES"));
    // A cell with no line break has no tooltip at all.
    QVERIFY(!shown->index(1, 1).data(Qt::ToolTipRole).isValid());
    // The grid's own cell keeps its lines.
    QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("THE QUICK BROWN FOX JUMPS OVER\r\nTHE LAZY DOG\r\n"));
}

void TestGrid::lastColumnTakesTheRoomOfAWiderView()
{
    GridModel grid;
    grid.setColWidth(0, 750);   // 50 pixels
    grid.setColWidth(1, 1500);  // 100 pixels
    grid.addItem(QStringLiteral("S/No\tTitle"));
    GridView view(&grid, nullptr);
    view.setVisible(true);
    view.resize(400, 200);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The last column fills the rest of the viewport after column 0's 50 pixels; QTRY waits for
    // the resize to be handled.
    QTRY_COMPARE(view.columnWidth(1), view.viewport()->width() - 50);
    QCOMPARE(view.columnWidth(0), 50);
    view.resize(100, 200);
    // Once the view is narrower, the last column goes back to its own 100 pixels instead of
    // shrinking further.
    QTRY_COMPARE(view.columnWidth(1), 100);
}

void TestGrid::reportGridsUseAFixedPitch()
{
    GridModel grid;
    QWidget form;
    // A bold proportional form font that the view must not inherit.
    QFont proportional(QStringLiteral("Sans Serif"), 8);
    proportional.setBold(true);
    form.setFont(proportional);
    GridView view(&grid, &form);
    // The view uses a fixed-pitch font, so the digits 1 and 8 take the same width and figures line
    // up in columns.
    QVERIFY(QFontInfo(view.font()).fixedPitch());
    const QFontMetrics metrics(view.font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("1,111.11")), metrics.horizontalAdvance(QStringLiteral("8,888.88")));
}

// A column drawn too narrow for its caption or its codes is widened when the report is shown; a
// column wider than its content keeps its width.
void TestGrid::shownColumnsHoldTheirWholeContent()
{
    GridModel grid;
    grid.setColWidth(0, 300);   // 20 pixels: less than "V007601"
    grid.setColWidth(1, 300);   // less than the caption "Account Code"
    grid.setColWidth(2, 3000);  // 200 pixels: room to spare
    grid.addItem(QStringLiteral("Loc No\tAccount Code\tTitle"));
    grid.addItem(QStringLiteral("V007601\t01100108\tCASH"));
    grid.addItem(QStringLiteral("V007602\t01100109\tBANK"));
    QWidget form;
    form.resize(300, 200);
    auto* view = new GridView(&grid, &form);
    view->resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The widening happens when the grid is made visible, after the form has been exposed.
    grid.setVisible(true);

    const QFontMetrics body(view->font());
    const QFontMetrics caption(view->horizontalHeader()->font());
    QVERIFY(view->columnWidth(0) >= body.horizontalAdvance(QStringLiteral("V007601")));
    QVERIFY(view->columnWidth(0) >= caption.horizontalAdvance(QStringLiteral("Loc No")));
    QVERIFY(view->columnWidth(1) >= caption.horizontalAdvance(QStringLiteral("Account Code")));
    // Column 2, set to 200 pixels, is already wider than its content and keeps at least that
    // width.
    QVERIFY(view->columnWidth(2) >= 200);

    // The next report starts again from its own widths.
    grid.clear();
    // After clear, a width set again is taken as given, 1500 twips to 100 pixels, not widened to
    // the last report's content.
    grid.setColWidth(0, 1500);
    QCOMPARE(view->columnWidth(0), 100);
}

void TestGrid::aNewReportStartsAtTheLeft()
{
    GridModel grid;
    // Six columns of 200 pixels in a 300-pixel view, with 100 rows, so both scroll bars have
    // range.
    for (int c = 0; c < 6; ++c)
        grid.setColWidth(c, 3000);
    grid.addItem(QStringLiteral("A\tB\tC\tD\tE\tF"));
    for (int r = 0; r < 100; ++r)
        grid.addItem(QStringLiteral("1\t2\t3\t4\t5\t6"));
    GridView view(&grid, nullptr);
    view.resize(300, 200);
    grid.setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Scroll to the far right and bottom before the next report is loaded.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QVERIFY(view.horizontalScrollBar()->value() > 0);

    // After clear and refill, both scroll bars must be back at 0.
    grid.clear();
    grid.addItem(QStringLiteral("A\tB\tC\tD\tE\tF"));
    for (int r = 0; r < 100; ++r)
        grid.addItem(QStringLiteral("1\t2\t3\t4\t5\t6"));
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
}

// A control character in a cell or a caption shows as a mark the grid's own font has a glyph for, never
// as a blank or a hollow box: the control pictures are missing from many fixed-pitch fonts.
void TestGrid::controlMarksAreDrawnByTheGridsFont_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("at");  // where the control character stands
    // Each row has a single control character at index at; every other character is plain.
    QTest::newRow("tab") << QStringLiteral("JOHN\tDOE") << 4;
    QTest::newRow("null") << QStringLiteral("A\u0000B") << 1;
    QTest::newRow("lone carriage return") << QStringLiteral("A\rB") << 1;
    QTest::newRow("line feed alone") << QStringLiteral("A\nB") << 1;
    QTest::newRow("unit separator") << QStringLiteral("A\u001fB") << 1;
    QTest::newRow("delete") << QStringLiteral("A\u007fB") << 1;
}

void TestGrid::controlMarksAreDrawnByTheGridsFont()
{
    QFETCH(QString, cell);
    QFETCH(int, at);
    GridModel grid;
    // The cell goes into the header row and, through addRow, into the first body row, so header
    // and body are checked alike.
    grid.setRows(1);
    grid.setTextMatrix(0, 0, cell);
    // addRow's first cell is Loc, which puts the control cell in column 1 of body row 0.
    grid.addRow({QStringLiteral("Loc"), cell});
    GridView view(&grid, nullptr);
    const QFontMetrics metrics(view.font());
    const QString shownCell = view.model()->index(0, 1).data().toString();
    const QString caption = view.model()->headerData(0, Qt::Horizontal).toString();
    // One mark per character: the length stays the same, so nothing is dropped or doubled.
    QCOMPARE(shownCell.size(), cell.size());
    QCOMPARE(caption, shownCell);
    // Every character shown, marks included, must have a glyph in the view's font; the message
    // names the code point and the font family.
    for (const QChar c : shownCell)
        QVERIFY2(metrics.inFontUcs4(c.unicode()),
                 qPrintable(QStringLiteral("U+%1 not in %2").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .arg(QFontInfo(view.font()).family())));
    const QChar mark = shownCell[at];
    // The mark stands at the same index, differs from the control character and is not whitespace;
    // everything around it is unchanged.
    QVERIFY(!mark.isSpace());
    QVERIFY(mark != cell[at]);
    QCOMPARE(shownCell.left(at), cell.left(at));
    QCOMPARE(shownCell.mid(at + 1), cell.mid(at + 1));
}

// Every control character has a mark the grid's font draws, each its own, so a reader can tell a tab
// from a carriage return.
void TestGrid::controlMarksAreDistinct()
{
    QString controls;
    // All 32 controls from 0x00 to 0x1F, plus delete: 33 characters in all.
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);
    GridModel grid;
    grid.addItem(QStringLiteral("Text"));
    // A single cell given as a list, so the tab among the controls does not split it.
    grid.addRow({controls});
    GridView view(&grid, nullptr);
    const QString shown = view.model()->index(0, 0).data().toString();
    QCOMPARE(shown.size(), controls.size());
    const QFontMetrics metrics(view.font());
    for (const QChar mark : shown)
        QVERIFY(metrics.inFontUcs4(mark.unicode()) && !mark.isSpace());
    // As many distinct marks as controls: no two controls share a mark.
    QSet<QChar> marks(shown.begin(), shown.end());
    QCOMPARE(marks.size(), controls.size());
}

// A column declared in characters is as wide as so many characters of the grid's font with its
// margins, whatever its rows hold: the rows are never measured.
void TestGrid::declaredColumnsAreAsWideAsTheirCharacters()
{
    GridModel grid;
    // A character count set after a twip width takes over column 0: its 300 twips would be only 20
    // pixels.
    grid.setColWidth(0, 300);
    grid.setColChars(0, 7);
    grid.setColChars(1, 66);
    // Column 2 keeps a twip width, 750 twips being 50 pixels.
    grid.setColWidth(2, 750);
    grid.addItem(QStringLiteral("Loc\r\nNo\tVCR  BK CHEQ\r\nNO   CD  NO\t"));
    // A 200-character cell in column 1 would widen a measured column; a declared one ignores it.
    grid.addItem(QStringLiteral("P0001AB\t") + QString(200, QLatin1Char('W')) + QStringLiteral("\t"));
    QWidget form;
    form.resize(200, 100);
    auto* view = new GridView(&grid, &form);
    view->resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    grid.setVisible(true);
    const QFontMetrics metrics(view->font());
    for (const auto& [column, chars] : {std::pair{0, 7}, std::pair{1, 66}}) {
        // The width must exceed the characters alone and stay under them plus two characters and
        // 12 pixels of margin.
        const int text = metrics.horizontalAdvance(QString(chars, QLatin1Char('X')));
        QVERIFY2(view->columnWidth(column) > text, qPrintable(QString::number(column)));
        QVERIFY2(view->columnWidth(column) < text + metrics.horizontalAdvance(QStringLiteral("XX")) + 12,
                 qPrintable(QString::number(column)));
    }
    // The captions stand at the grid's pitch over the characters.
    QCOMPARE(view->horizontalHeader()->font(), view->font());
    // The next report's columns take its own declaration.
    grid.clear();
    // Zero characters removes the declaration, leaving column 0 at its 300 twips, 20 pixels.
    grid.setColChars(0, 0);
    QCOMPARE(view->columnWidth(0), 20);
}

// A report's window grows, when the grid is shown, to show every column side by side and every row,
// as far as the screen has room; a window already larger keeps its size.
void TestGrid::theWindowOpensAsWideAsTheGrid_data()
{
    QTest::addColumn<int>("chars");  // of each of two declared columns
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<bool>("wholeWidth");
    // Each row gives the character width of both columns, the number of body rows, the form's
    // starting size, and whether both columns should fit side by side.
    QTest::newRow("a grid the screen holds") << 30 << 5 << QSize(120, 90) << true;
    QTest::newRow("a grid wider than the screen") << 400 << 5 << QSize(120, 90) << false;
    // 100000 rows are taller than any screen, so the window stops at the screen's height while its
    // width still fits the columns.
    QTest::newRow("a million rows' height") << 30 << 100000 << QSize(120, 90) << true;
    // A 500 by 400 window is already larger than this small grid and must not shrink.
    QTest::newRow("a window larger than the grid") << 3 << 2 << QSize(500, 400) << true;
}

void TestGrid::theWindowOpensAsWideAsTheGrid()
{
    QFETCH(int, chars);
    QFETCH(int, rows);
    QFETCH(QSize, drawn);
    QFETCH(bool, wholeWidth);
    GridModel grid;
    grid.setColChars(0, chars);
    grid.setColChars(1, chars);
    {
        // One Fill around the many rows announces them as a single reset instead of one insert per
        // row.
        GridModel::Fill fill(grid);
        grid.addItem(QStringLiteral("Code\tTitle"));
        for (int r = 0; r < rows; ++r)
            grid.addItem(QStringLiteral("01\tCASH"));
    }
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* view = new GridView(&grid, &form);
    layout->addWidget(view);
    form.resize(drawn);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The window grows only now, on setVisible, after it was first shown at the drawn size.
    grid.setVisible(true);
    const QRect room = form.screen()->availableGeometry();
    QVERIFY(form.width() >= drawn.width());
    QVERIFY(form.height() >= drawn.height());
    // The frame, not just the client area, stays inside the screen's available area.
    QVERIFY(room.contains(form.frameGeometry()));
    // The view follows the layout, filling the form less the layout's side margins.
    QTRY_COMPARE(view->width(), form.width() - layout->contentsMargins().left() - layout->contentsMargins().right());
    // Right edge of the last column in viewport coordinates.
    const int columnsEnd = view->columnViewportPosition(1) + view->columnWidth(1);
    if (wholeWidth) {
        // widthOfChars gives the pixel width of so many characters; the last column holds at least
        // that, and there is nothing to scroll sideways.
        QVERIFY2(view->columnWidth(1) >= view->widthOfChars(chars), qPrintable(QString::number(view->columnWidth(1))));
        QVERIFY(columnsEnd <= view->viewport()->width());
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    } else {
        // A grid too wide for the screen stretches the window to the full available width and
        // scrolls the rest.
        QCOMPARE(form.frameGeometry().width(), room.width());
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    }
    // Under 10 rows leaves height to spare; the 100000-row case takes the whole available height.
    if (rows < 10)
        QVERIFY(form.frameGeometry().height() < room.height());
    else
        QCOMPARE(form.frameGeometry().height(), room.height());
}

#include "tst_grid.moc"
