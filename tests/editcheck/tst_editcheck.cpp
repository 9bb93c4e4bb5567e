/*
 * Tests EditCheck on its own, without the form. A Run joins the fixture to a recording printer,
 * scripted dialogs, a cursor, a GridModel, a ControlsLog and a clock, all passed to one EditCheck.
 * Each test writes vouchers into KovData, calls RunEditCheck in Print or Display mode, and reads
 * back the outcome. printedLines rebuilds the printed lines from text positions on the recording
 * printer, and gridRows does the same for the grid. Other tests cover page breaks, the paper-width
 * question asked through WidthPrinter, and captions. They also check that failures are thrown as
 * errors and leave the cursor idle and the grid hidden.
 */
#include "EditCheckFixture.h"
#include "editcheck/EditCheck.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QtTest>

// A forward declaration is enough for WidthPrinter::printImage to take a QImage by reference.
class QImage;

using namespace talvern;

namespace {

// Geometry on the recording printer (Courier metrics, A4 portrait 11906 x 16838, 10 points): a
// character is 120.02 twips wide and a line 227 high. Columns start at 500, 1760 and 3740; the heading's
// right edge is 500 + 1920 + 2520 + 500 = 5440; the page bottom 16838 - 2400 = 14438. Heading: page
// text at 400, title at 400 + 227 + 100 + 2 x 227 = 1181, captions at 1635; batch line k of a page at
// 1862 + k x 227.
constexpr int FirstLineY = 2089;
const QList<int> LineX{600, 1960, 3800};

struct Run : EditCheckFixture {
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    PlainCursor cursor;
    GridModel grid;
    ControlsLog controls;
    FixedClock clock;
    // EditCheck is declared after every part it refers to, so those parts already exist when it is
    // built.
    EditCheck check{state, dialogs, cursor, printer, clock, grid, controls};

    // "batch|amount" or "batch|amount|date|run|type|drcr"
    void addVouchers(const QStringList& vouchers) const
    {
        for (const QString& voucher : vouchers) {
            const QStringList f = voucher.split(QLatin1Char('|'));
            const QByteArray batch = f[0].toLatin1(), amount = f[1].toLatin1();
            // Missing fields default through QStringList::value. For example "02|1234.5" gets the
            // date 20260615, run "1", type "R" and DR/CR " ".
            const QByteArray run = f.value(3, "1").toLatin1(), type = f.value(4, "R").toLatin1(),
                             drCr = f.value(5, " ").toLatin1();
            addTo(datn, Voucher{batch.constData(), amount.constData(), f.value(2, "20260615").toInt(),
                                run.constData(), type.constData(), drCr.constData()});
        }
    }
};

// The lines printed below the page headings, over every page: the texts of one line joined by "|".
// Fails the test when a line's texts are not at the three columns.
QStringList printedLines(const RecordingPrinter& printer)
{
    QStringList lines;
    QList<int> xs;
    int page = 0, y = -1;
    for (const auto& t : printer.texts()) {
        // Page headings and column captions lie above the first batch line and are skipped.
        if (t.y < FirstLineY)
            continue;
        // A new line starts whenever the page or the y changes. Texts at the same page and y are
        // joined with "|", so " 1", "    3" and the amount become " 1|    3|         234.50".
        if (t.page != page || t.y != y) {
            // A finished line's x positions are checked only when the next line starts; the last
            // line is checked after the loop.
            if (!xs.isEmpty() && xs != LineX)
                QTest::qFail("a line's texts are not at the columns", __FILE__, __LINE__);
            lines.append(t.text);
            xs = {t.x};
            page = t.page;
            y = t.y;
        } else {
            lines.last() += QLatin1Char('|') + t.text;
            xs.append(t.x);
        }
    }
    if (!xs.isEmpty() && xs != LineX)
        QTest::qFail("a line's texts are not at the columns", __FILE__, __LINE__);
    return lines;
}

QStringList gridRows(const GridModel& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows.append(grid.rowTexts(r).join(QLatin1Char('|')));
    return rows;
}

// The grid's caption row, its row 0.
const QString GridCaptions = QStringLiteral("Batch No|No in Batch|Total Amount");

// A printer one page width narrower or wider than the recording one, that only counts.
class WidthPrinter final : public PrinterStateBase {
public:
    explicit WidthPrinter(int width) : width_(width) {}
    int pageWidth() const override { return width_; }
    // Measuring is done by a fresh RecordingPrinter at this printer's font size, so text widths
    // match the recording printer and only the page width differs.
    int textWidth(const QString& text) const override { return measure().textWidth(text); }
    int textHeight(const QString& text) const override { return measure().textHeight(text); }
    // Printing only counts calls; printed > 0 is how widthCheck tells whether the report went
    // ahead.
    void print(const QString&) override { ++printed; }
    // Not marked override: it stands in for the device's image call, which the check never makes.
    void printImage(const QImage&, int, int) { ++printed; }
    void newPage() override {}
    void endDocument() override { ++ended; }
    int page() const override { return 1; }
    QString lastOutput() const override { return {}; }
    int printedJobs() const override { return 0; }
    int printed = 0;
    int ended = 0;

private:
    RecordingPrinter measure() const
    {
        RecordingPrinter r;
        r.setFontSize(fontSize());
        return r;
    }
    int width_;
};

Message widthWarning()
{
    // The scripted dialogs must receive exactly this text, title, button set and icon, character
    // for character.
    return Message{QStringLiteral("Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
                                  "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer "
                                  "orientation using:\r\n"
                                  "  The Printer SetUp sub-menu of FILE main Menu\r\n\r\n"
                                  "Proceed printing any how? "),
                   QStringLiteral("Printer Width Message"), MessageButtons::YesNo, MessageIcon::Information};
}

} // namespace

class TestEditCheck : public QObject {
    Q_OBJECT

private slots:
    void listsEveryBatchNumber_data()
    {
        QTest::addColumn<QStringList>("vouchers");
        QTest::addColumn<QStringList>("lines");

        // Batch 1 sums 100 + 100 + 34.50 = 234.50 over 3 vouchers, Receipt and Payment alike and
        // whatever the DR/CR. Batch 4 sums 5 + 5 + 0.01 = 10.01. The grand total is 234.50 +
        // 1,234.50 + 10.01 = 1,479.01 over 7 vouchers.
        QTest::newRow("batches 1, 2 and 4 with 3 empty; every type and side summed as stored")
            << QStringList{"01|100.00|20260615|1|R| ", "01|100.00|20260601|1|P|1", "01|34.50|20260630",
                           "02|1234.5", "04|5.00|20260615|1|J", "04|5.00|20260615|1|V|1", "04|0.01|20260615|1|S"}
            << QStringList{" 1|    3|         234.50", " 2|    1|       1,234.50", "  |     |",
                           " 4|    3|          10.01", "TOTAL|    7|       1,479.01"};
        // Batch 00 adds 2 vouchers and 75.00 to TOTAL but gets no line; batch 1 still gets a blank
        // line ahead of batch 2.
        QTest::newRow("batch 0 in the total only")
            << QStringList{"00|50.00", "00|25.00", "02|10.00"}
            << QStringList{"  |     |", " 2|    1|          10.00", "TOTAL|    3|          85.00"};
        QTest::newRow("batch 0 alone lists nothing") << QStringList{"00|50.00"} << QStringList{};
        // 31 May, 1 July and run 2 all fall outside June's run 1, so the month is empty.
        QTest::newRow("empty month") << QStringList{"01|1.00|20260531", "01|1.00|20260701", "01|1.00|20260615|2"}
                                     << QStringList{};
        // The impossible days 20260600 and 20260632 are left out too. Only the 32.00 of 30 June
        // remains, so the list ends at batch 1.
        QTest::newRow("other months and runs left out")
            << QStringList{"03|1.00|20260531", "03|2.00|20260701", "03|4.00|20260615|2", "03|8.00|20260600",
                           "03|16.00|20260632", "01|32.00|20260630"}
            << QStringList{" 1|    1|          32.00", "TOTAL|    1|          32.00"};
        // "5 ", "05" and " 5" all count as batch 5: 1 + 2 + 4 = 7.00 over 3. Batches 1 to 4 and 6
        // to 9 get blank lines.
        QTest::newRow("batch texts grouped by their number")
            << QStringList{"5 |1.00", "05|2.00", " 5|4.00", "10|8.00"}
            << QStringList{"  |     |", "  |     |", "  |     |", "  |     |", " 5|    3|           7.00",
                           "  |     |", "  |     |", "  |     |", "  |     |", "10|    1|           8.00",
                           "TOTAL|    4|          15.00"};
        QTest::newRow("negative batch in the total only")
            << QStringList{"-1|5.00", "02|1.00"}
            << QStringList{"  |     |", " 2|    1|           1.00", "TOTAL|    2|           6.00"};
        // 999,999,999.99 + 0.01 gives 16 characters, one more than the column, and is printed
        // whole. The total is 1,000,000,000.00 + 12,345,678,901.23 - 5.00 = 13,345,678,896.23.
        QTest::newRow("amounts wider than the column keep every digit")
            << QStringList{"01|999999999.99", "01|0.01", "02|12345678901.23", "03|-5.00"}
            << QStringList{" 1|    2|1,000,000,000.00", " 2|    1|12,345,678,901.23", " 3|    1|          -5.00",
                           "TOTAL|    4|13,345,678,896.23"};
    }

    void listsEveryBatchNumber()
    {
        QFETCH(QStringList, vouchers);
        QFETCH(QStringList, lines);

        // Print and Display each get their own Run over the same vouchers.
        Run printed;
        printed.addVouchers(vouchers);
        QVERIFY(printed.check.RunEditCheck(ReportOutputMode::Print));
        QCOMPARE(printedLines(printed.printer), lines);
        // When nothing is listed no sheet is printed, yet the print job is still ended once.
        QCOMPARE(printed.printer.sheetsPrinted(), lines.isEmpty() ? 0 : 1);
        QCOMPARE(printed.printer.jobsEnded(), 1);
        QCOMPARE(printed.controls.caption, QStringLiteral("Edit Check (June 2026)"));
        QVERIFY(!printed.cursor.isBusy());
        QVERIFY(printed.controls.events.isEmpty());

        Run shown;
        shown.addVouchers(vouchers);
        QVERIFY(shown.check.RunEditCheck(ReportOutputMode::Display));
        // Row 1 stays empty; the first batch number is on row 2.
        QCOMPARE(gridRows(shown.grid), QStringList({GridCaptions, "||"}) + lines);
        QVERIFY(shown.grid.isVisible());
        QCOMPARE(shown.grid.colWidth(0), 1500);
        QCOMPARE(shown.grid.colWidth(1), 2000);
        QCOMPARE(shown.grid.colWidth(2), 3000);
        QCOMPARE(shown.controls.events, QStringList{"show Edit Check (June 2026)"});
        QCOMPARE(shown.printer.texts().size(), 0);
        QVERIFY(!shown.cursor.isBusy());
    }

    // A month of 31 days: its last day belongs to it, the next month's first day does not.
    void julyCountsItsThirtyFirst()
    {
        Run run;
        run.state.Period.month = QStringLiteral("07");
        // 1 July and 31 July count for batch 1 (1 + 2 = 3.00); 1 August and 30 June are left out.
        run.addVouchers({"01|1.00|20260731", "01|2.00|20260701", "01|4.00|20260801", "01|8.00|20260630",
                         "02|16.00|20260731"});
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Print));
        QCOMPARE(printedLines(run.printer), (QStringList{" 1|    2|           3.00", " 2|    1|          16.00",
                                                         "TOTAL|    3|          19.00"}));
        QCOMPARE(run.controls.caption, QStringLiteral("Edit Check (July 2026)"));
    }

    // More than 32,767 vouchers in a batch and in the month; a count wider than its column widens it.
    void countsBeyondSixteenBits()
    {
        Run run;
        run.addMany(100000, "01", "1.00");
        run.addMany(40000, "02", "0.50");
        // A count of 100000 is wider than the 5-character count column, so it is printed unpadded.
        const QStringList lines{" 1|100000|     100,000.00", " 2|40000|      20,000.00", "TOTAL|140000|     120,000.00"};
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Print));
        QCOMPARE(printedLines(run.printer), lines);
        // The same Run is used again for Display after Print and must give the same lines.
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Display));
        QCOMPARE(gridRows(run.grid), QStringList({GridCaptions, "||"}) + lines);
    }

    void longListGoesOnNewPages_data()
    {
        QTest::addColumn<int>("batches");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("totalPage");
        QTest::addColumn<int>("totalY");
        // Batch 56 lands below the page bottom; TOTAL still follows it on the same page.
        QTest::newRow("56 batches on one page") << 56 << 1 << 1 << 1862 + 57 * 227;
        QTest::newRow("the 57th batch starts page 2") << 57 << 2 << 2 << 1862 + 2 * 227;
    }

    void longListGoesOnNewPages()
    {
        QFETCH(int, batches);
        QFETCH(int, sheets);
        QFETCH(int, totalPage);
        QFETCH(int, totalY);

        Run run;
        for (int b = 1; b <= batches; ++b) {
            const QByteArray batch = QByteArray::number(b).rightJustified(2, '0');
            run.add({{batch.constData(), "1.00"}});
        }
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Print));
        QCOMPARE(run.printer.sheetsPrinted(), sheets);
        QCOMPARE(run.printer.newPageCalls(), sheets - 1);
        for (int page = 1; page <= sheets; ++page) {
            const auto texts = run.printer.textsOn(page);
            // Every page starts with "Page n" at y 400.
            QCOMPARE(texts.first().text, QStringLiteral("Page %1").arg(page));
            QCOMPARE(texts.first().y, 400);
        }
        const auto& last = run.printer.texts().last();
        QCOMPARE(last.page, totalPage);
        QCOMPARE(last.y, totalY);
        // TOTAL's amount is the number of batches times 1.00, right-justified to 15 characters.
        QCOMPARE(last.text, QStringLiteral("%1.00").arg(batches).rightJustified(15));
        // One line per batch, since the batches are consecutive and leave no blanks, plus TOTAL.
        QCOMPARE(printedLines(run.printer).size(), batches + 1);
    }

    void widthCheck_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QString>("answer");  // "" when no question is put
        QTest::addColumn<bool>("printed");
        // The three columns and their gaps need 1200 + 60 + 1920 + 60 + 2520 = 5760 twips.
        QTest::newRow("columns just fit") << 5760 << "" << true;
        // At 5759 twips the check asks before printing. Yes prints, and No prints nothing and ends
        // no job.
        QTest::newRow("one twip narrower, Yes") << 5759 << "yes" << true;
        QTest::newRow("one twip narrower, No") << 5759 << "no" << false;
    }

    void widthCheck()
    {
        QFETCH(int, pageWidth);
        QFETCH(QString, answer);
        QFETCH(bool, printed);

        // The parts are built by hand here rather than through Run, because the printer has to be
        // a WidthPrinter.
        EditCheckFixture f;
        f.add({{"01", "1.00"}});
        WidthPrinter printer(pageWidth);
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        GridModel grid;
        ControlsLog controls;
        if (!answer.isEmpty())
            dialogs.expectMessage(widthWarning(), answer == "yes" ? MessageAnswer::Yes : MessageAnswer::No);
        FixedClock clock;
        EditCheck check(f.state, dialogs, cursor, printer, clock, grid, controls);
        QCOMPARE(check.RunEditCheck(ReportOutputMode::Print), printed);
        QCOMPARE(printer.printed > 0, printed);
        QCOMPARE(printer.ended, printed ? 1 : 0);
        // After a No the caption keeps ControlsLog's default; the check's title is set only when
        // it prints.
        QCOMPARE(controls.caption, printed ? QStringLiteral("Edit Check (June 2026)") : QStringLiteral("Check Form"));
        QVERIFY(!cursor.isBusy());
        // The cursor was made busy at least once and was restored, even when the answer was No.
        QVERIFY(cursor.timesBusy() > 0);
    }

    void closeDisplayOnlyWhileDisplaySelected()
    {
        Run run;
        run.add({{"01", "1.00"}});
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Display));
        // With Print passed, closing is ignored: the grid, the caption and the single "show" event
        // all stay.
        run.check.CloseCheckDisplay(ReportOutputMode::Print);
        QVERIFY(run.grid.isVisible());
        QCOMPARE(run.controls.caption, QStringLiteral("Edit Check (June 2026)"));
        QCOMPARE(run.controls.events.size(), 1);

        run.check.CloseCheckDisplay(ReportOutputMode::Display);
        QVERIFY(!run.grid.isVisible());
        QCOMPARE(run.controls.caption, QStringLiteral("Edit Check Form (June 2026)"));
        QCOMPARE(run.controls.events, QStringList({"show Edit Check (June 2026)", "close"}));
    }

    void eachDisplayRunStartsAfresh()
    {
        Run run;
        run.add({{"03", "1.00"}});
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Display));
        // Two leading rows, blank rows for batches 1 and 2, batch 3, and TOTAL.
        QCOMPARE(run.grid.rows(), 2 + 3 + 1);
        run.check.CloseCheckDisplay(ReportOutputMode::Display);
        // KovData is emptied, so the second display must keep nothing of batch 3.
        run.sql(run.datn, "DELETE FROM KovData");
        run.add({{"01", "2.00"}});
        QVERIFY(run.check.RunEditCheck(ReportOutputMode::Display));
        QCOMPARE(gridRows(run.grid),
                 QStringList({GridCaptions, "||", " 1|    1|           2.00", "TOTAL|    1|           2.00"}));
    }

    void failureEndsTheRunCleanly_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("print") << false;
        QTest::newRow("display") << true;
    }

    void failureEndsTheRunCleanly()
    {
        QFETCH(bool, display);
        Run run;
        // A valid batch 01 comes before the faulty "AB", yet nothing at all is printed or shown.
        run.add({{"01", "1.00"}, {"AB", "2.00"}});
        try {
            run.check.RunEditCheck(display ? ReportOutputMode::Display : ReportOutputMode::Print);
            QFAIL("a batch number that is not a number must stop the run");
        } catch (const db::DbError& e) {
            QCOMPARE(e.displayText(),
                     QStringLiteral("The Batch No \"AB\" of a loaded voucher is not a number, Error No = 3421"));
        }
        QVERIFY(!run.cursor.isBusy());
        QCOMPARE(run.printer.texts().size(), 0);
        // A print job is ended even when the run fails; a display run opens no job.
        QCOMPARE(run.printer.jobsEnded(), display ? 0 : 1);
        QVERIFY(run.controls.events.isEmpty());
        QVERIFY(!run.grid.isVisible());
    }

    // A batch whose total cannot be held is refused as out of range, within one stored batch text or
    // across the texts of one number; a stored amount that is no amount is named as such.
    void spoiltTotalsSayWhy_data()
    {
        QTest::addColumn<QStringList>("vouchers");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        const QString outOfRange = QStringLiteral(
            "An amount is out of range: a total went past plus or minus 922,337,203,685,477.58.");
        // Two 900 trillion amounts in one batch text total 1,800 trillion, past the bound in the
        // message.
        QTest::newRow("one batch text past the range")
            << QStringList{"01|900000000000000.00", "01|900000000000000.00"} << QString() << outOfRange;
        // "01" and "1 " are summed as one batch number, so the overflow happens across the two
        // texts.
        QTest::newRow("two texts of one batch past the range")
            << QStringList{"01|900000000000000.00", "1 |900000000000000.00"} << QString() << outOfRange;
        // Each batch fits on its own; only the grand total goes past the bound.
        QTest::newRow("two batches past the range in the grand total")
            << QStringList{"01|900000000000000.00", "02|900000000000000.00"} << QString() << outOfRange;
        QTest::newRow("an amount stored as text")
            << QStringList{"01|1.00"} << QStringLiteral("UPDATE KovData SET Amount = 'abc'")
            << QStringLiteral("A loaded voucher of batch \"01\" has an Amount that is not an amount, Error No = 3421");
    }

    void spoiltTotalsSayWhy()
    {
        QFETCH(QStringList, vouchers);
        QFETCH(QString, sql);
        QFETCH(QString, message);
        Run run;
        run.addVouchers(vouchers);
        if (!sql.isEmpty())
            run.sql(run.datn, sql);
        QString shown;
        // Both DbError and other std::exception messages are captured, so every row compares a
        // single shown text.
        try {
            run.check.RunEditCheck(ReportOutputMode::Display);
        } catch (const db::DbError& e) {
            shown = e.displayText();
        } catch (const std::exception& e) {
            shown = QString::fromLocal8Bit(e.what());
        }
        QCOMPARE(shown, message);
        QVERIFY(!run.cursor.isBusy());
        QVERIFY(!run.grid.isVisible());
    }

    void missingDataFileIsAnError()
    {
        Run run;
        // This data file does not exist in the fixture's directory.
        run.state.DataDbPath = run.dir.filePath(QStringLiteral("DATN1999.db"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, run.check.RunEditCheck(ReportOutputMode::Print));
        QVERIFY(!run.cursor.isBusy());
        // The failed open leaves no file behind.
        QVERIFY(!QFileInfo::exists(run.state.DataDbPath));
    }

    void titlesAndMonthLabel()
    {
        Run run;
        run.state.Period.month = QStringLiteral("12");
        run.state.Period.year = 2025;
        // The month label is the name in capitals; both titles use it in mixed case with the year,
        // here December 2025.
        QCOMPARE(run.check.MonthLabel(), QStringLiteral("DECEMBER 2025"));
        QCOMPARE(run.check.CheckTitle(), QStringLiteral("Edit Check (December 2025)"));
        QCOMPARE(run.check.ClosedDisplayCaption(), QStringLiteral("Edit Check Form (December 2025)"));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestEditCheck)
#include "tst_editcheck.moc"
