/*
 * Qt Test cases that drive the chart and supplier report forms and their grid displays the way a
 * user would. Controls are found by object name, then clicked or typed into. The results are read
 * back from the grid, window titles, the status label, the recording printer and the database.
 * Every test builds its own ProfilesFixture, whose services feed the forms and whose dialogs,
 * cursor and printer record what the forms did, so no state passes between tests. A display opened
 * modally is inspected from a zero-delay timer that is queued before the click that opens it.
 */
#include "ProfilesFixture.h"
#include "reference/forms/ChartDisplayFrm.h"
#include "reference/forms/PChartFrm.h"
#include "reference/forms/PSuppliersFrm.h"
#include "reference/forms/SuppliersDisplayFrm.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace talvern;

namespace {

// The recording printer measures 120.02 twips a character at its 10 points: 41 characters fit the
// display's 5000-twip title column.
const QString LongTitle = QStringLiteral("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AGAIN");
// Expected title cell: the break falls before "DOG" because "THE QUICK BROWN FOX JUMPS OVER THE
// LAZY" is 39 characters and adding " DOG" would make 43, past the 41 that fit. Each line of a
// cell, the last one included, ends in CR LF.
const QString LongTitleCell = QStringLiteral("THE QUICK BROWN FOX JUMPS OVER THE LAZY\r\nDOG AGAIN\r\n");

// Looks a control up by its object name. qFatal ends the whole test process rather than failing
// the current test, so a renamed control stops every later test as well.
template <typename W>
W* child(QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Grid row 0 holds the column headings, so the data rows are read from row 1 up to rows() - 1.
QList<QStringList> dataRows(const GridModel& grid)
{
    QList<QStringList> rows;
    for (int r = 1; r < grid.rows(); ++r)
        rows << grid.rowTexts(r);
    return rows;
}

// Runs `inspect` on the modal display the click opens, then closes it with its "&Close" button.
void inspectModalDisplay(QPushButton* opener, const std::function<void(ProfileDisplayForm&)>& inspect)
{
    // The opener's click() does not return while the display runs modally, so the inspection is
    // queued first as a zero-delay timer. It then runs inside the display's own event loop, where
    // activeModalWidget() is the display.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* display = qobject_cast<ProfileDisplayForm*>(QApplication::activeModalWidget());
        QVERIFY(display);
        seen = true;
        inspect(*display);
        // Command1 closes the display, which ends its modal loop and lets opener->click() return.
        child<QPushButton>(*display, "Command1")->click();
    });
    opener->click();
    // seen stays false when the click opened no modal dialog: without a nested event loop, the
    // queued timer has not run by this point.
    QVERIFY(seen);
}

// Three charts, each given as old code, optional new code and title. They are out of old-code
// order, one has no new code and one has an empty title, so the display tests can check sorting
// and blank cells.
void addCharts(ProfilesFixture& f)
{
    f.addCharts({
        {"02.0002", std::nullopt, "BANK CHARGES"},
        {"01.0001", "021030401", LongTitle},
        {"03.0003", "011020301", ""},
    });
}

} // namespace

class TestProfileForms : public QObject {
    Q_OBJECT

private slots:
    void chartDisplayRowByRow()
    {
        ProfilesFixture f;
        addCharts(f);
        ChartsProfile profile(f.services());
        ChartDisplayFrm display(profile, {ChartRowOption::AllRows, true, true}, f.dialogs);
        display.show();

        const GridModel& grid = display.grid();
        QCOMPARE(display.windowTitle(), QStringLiteral("Display of Charts of Account"));
        QVERIFY(grid.isVisible());
        QCOMPARE(grid.rowTexts(0), (QStringList{"S/No", "Old Code  New Code", "Chart Title"}));
        // Widths are in twips; the title column's 5000 is the width that the 41-character wrap
        // above is measured against.
        QCOMPARE((QList<int>{grid.colWidth(0), grid.colWidth(1), grid.colWidth(2)}), (QList<int>{700, 2500, 5000}));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid.colAlignmentFixed(c), GridModel::Alignment::Left);
        // Sorted by old code; a chart without a new code shows eleven blanks; an empty title an empty cell.
        QCOMPARE(dataRows(grid), (QList<QStringList>{
                                     {"1", "01.0001  02-103-0401", LongTitleCell},
                                     {"2", "02.0002             ", "BANK CHARGES\r\n"},
                                     {"3", "03.0003  01-102-0301", ""},
                                 }));
        // Every data row keeps a height of 255, including row 1, although its title cell holds two
        // lines.
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(grid.rowHeight(r), 255);
        QVERIFY(!f.cursor.isBusy());

        child<QPushButton>(display, "Command1")->click();
        QVERIFY(display.isHidden());
        QVERIFY(!grid.isVisible());
    }

    void chartDisplayFollowsTheReportFormsSelection()
    {
        ProfilesFixture f;
        addCharts(f);
        // A new code of one blank. Under Option5 it is listed beside 02.0002, whose new code is
        // null, so a code of only blanks counts as no code and both rows show eleven blanks.
        f.addCharts({{"04.0004", " ", "BLANK CODE"}});
        PChartFrm form(f.services());
        child<QRadioButton>(form, "Option5")->click();  // "Blank Chart Codes Only"
        inspectModalDisplay(child<QPushButton>(form, "Command2"), [](ProfileDisplayForm& display) {
            QCOMPARE(dataRows(display.grid()), (QList<QStringList>{
                                                   {"1", "02.0002             ", "BANK CHARGES\r\n"},
                                                   {"2", "04.0004             ", "BLANK CODE\r\n"},
                                               }));
        });

        // An empty selection: the header and one empty row.
        child<QRadioButton>(form, "Option4")->click();
        // The rows are deleted through a separate connection after the form was built. The second
        // display therefore shows that the selection is read from the database on each click, not
        // when the form loads.
        auto file = db::Connection::open(f.state.MainDbPath);
        file->execute(QStringLiteral("DELETE FROM Charts WHERE NewChartCode IS NOT NULL AND trim(NewChartCode) <> ''"));
        inspectModalDisplay(child<QPushButton>(form, "Command2"), [](ProfileDisplayForm& display) {
            // An empty selection gives two rows: the header and one row of empty cells, never a
            // grid without a data row.
            QCOMPARE(display.grid().rows(), 2);
            QCOMPARE(display.grid().rowTexts(1), (QStringList{"", "", ""}));
        });
    }

    void suppliersDisplayRowByRow()
    {
        ProfilesFixture f;
        // Suppliers given as code and title, out of code order. The leading blanks of S0001's
        // title and the empty title of S0003 check how the display trims and fills cells.
        f.addSuppliers({{"S0002", "P.O. BOX 12\r\nMAIN ROAD"}, {"S0001", "  KELO SUPPLIES LTD"}, {"S0003", ""}});
        f.state.ReportFontSize = 9;
        PSuppliersFrm form(f.services());
        // The report form's options do not apply to the display.
        child<QCheckBox>(form, "Check1")->setChecked(true);
        inspectModalDisplay(child<QPushButton>(form, "Command2"), [](ProfileDisplayForm& display) {
            const GridModel& grid = display.grid();
            QCOMPARE(display.windowTitle(), QStringLiteral("Suppliers Codes Display"));
            QCOMPARE(grid.rowTexts(0), (QStringList{"S/No", "Chart Code", "Chart Title"}));
            // The code column is 1000 twips wide here, against 2500 for the two codes of the
            // charts display.
            QCOMPARE(grid.colWidth(1), 1000);
            // The stored line breaks stay in the cell.
            QCOMPARE(dataRows(grid), (QList<QStringList>{
                                         {"1", "S0001", "KELO SUPPLIES LTD\r\n"},
                                         {"2", "S0002", "P.O. BOX 12\r\nMAIN ROAD\r\n"},
                                         {"3", "S0003", ""},
                                     }));
            QCOMPARE(grid.rowHeight(2), 255);
            QVERIFY(grid.isVisible());
        });
    }

    void chartFormAtLoad()
    {
        ProfilesFixture f;
        PChartFrm form(f.services());
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Charts of Accounts Report Form"));
        // Defaults at load: 89 title characters at 8 points, picked from the sizes 8 to 12.
        QCOMPARE(child<QLineEdit>(form, "Text3")->text(), QStringLiteral("89"));
        auto* combo = child<QComboBox>(form, "Combo1");
        QCOMPARE(combo->currentText(), QStringLiteral("8"));
        QStringList sizes;
        for (int i = 0; i < combo->count(); ++i)
            sizes << combo->itemText(i);
        QCOMPARE(sizes, (QStringList{"8", "9", "10", "11", "12"}));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
            QVERIFY2(!child<QRadioButton>(form, option)->isChecked(), option);
        QCOMPARE(child<QPushButton>(form, "Command4")->text(), QStringLiteral("Split NewChart"));

        // Check2 is shown only while the sort is by new code.
        auto* check1 = child<QCheckBox>(form, "Check1");
        auto* check2 = child<QCheckBox>(form, "Check2");
        QVERIFY(!check1->isChecked());
        QVERIFY(check2->isChecked());
        QVERIFY(check2->isVisible());
        check1->click();
        QVERIFY(!check2->isVisible());
        check1->click();
        QVERIFY(check2->isVisible());
    }

    void suppliersFormAtLoad()
    {
        ProfilesFixture f;
        // ReportFontSize is 9, yet the combo shows 10 below, so the suppliers form's default size
        // does not come from that setting.
        f.state.ReportFontSize = 9;
        PSuppliersFrm form(f.services());
        QCOMPARE(form.windowTitle(), QStringLiteral("Suppliers Report form"));
        QCOMPARE(child<QComboBox>(form, "Combo1")->currentText(), QStringLiteral("10"));
        QCOMPARE(child<QLineEdit>(form, "Text3")->text(), QStringLiteral("65"));
        QCOMPARE(child<QCheckBox>(form, "Check1")->text(), QStringLiteral("Surpress Address Break?"));
        QVERIFY(!child<QCheckBox>(form, "Check1")->isChecked());
    }

    void boxesWarnAsTheUserTypes()
    {
        ProfilesFixture f;
        PChartFrm form(f.services());
        auto* text3 = child<QLineEdit>(form, "Text3");
        // Emptying the box to type a new number warns at once; the number then passes.
        f.dialogs.expectMessage(QStringLiteral("No of Character in Title must be numeric and integer"));
        text3->clear();
        QTest::keyClicks(text3, QStringLiteral("40"));
        QVERIFY(f.dialogs.allAnswered());

        auto* combo = child<QComboBox>(form, "Combo1");
        // The text is set before any message is expected, so setting it alone must not run the
        // check; the check runs when focus leaves the combo.
        combo->setCurrentText(QStringLiteral("x"));
        f.dialogs.expectMessage(QStringLiteral("Font size must be numeric and integer"));
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        // The FocusOut event is sent straight to the combo, since the widget never had real
        // keyboard focus in this test.
        QApplication::sendEvent(combo, &leaving);
        QVERIFY(f.dialogs.allAnswered());
        combo->setCurrentText(QStringLiteral("9"));
        QApplication::sendEvent(combo, &leaving);  // a number: no message
    }

    void printAndSplitFromTheChartForm()
    {
        ProfilesFixture f;
        // The fourth field gives empty split parts. The UPDATE then makes Chart1 to Chart3 NULL,
        // so the split has to fill them from the new code.
        f.addCharts({{"01.0001", "021030401", "SALARIES", QStringList{QString(), QString(), QString()}}});
        auto file = db::Connection::open(f.state.MainDbPath);
        file->execute(QStringLiteral("UPDATE Charts SET Chart1 = NULL, Chart2 = NULL, Chart3 = NULL"));
        PChartFrm form(f.services());
        child<QPushButton>(form, "Command4")->click();
        // Command4 splits new code 021030401 into 02, 103 and 0401, the same parts that the
        // display shows as 02-103-0401. f.rows joins the three columns with "|".
        QCOMPARE(f.rows("Charts", {"Chart1", "Chart2", "Chart3"}), QStringList{"02|103|0401"});

        child<QRadioButton>(form, "Option1")->click();
        child<QRadioButton>(form, "Option4")->click();
        child<QPushButton>(form, "Command1")->click();
        QStringList texts;
        for (const auto& t : f.printer.texts())
            texts << t.text;
        // The first six placed texts are skipped. From the report title on, the serial is
        // right-aligned in six characters, and with these two options the code column carries only
        // the old code, padded with two blanks.
        QCOMPARE(texts.mid(6), (QStringList{"CHARTS OF ACCOUNTS", "S/No", "OLD CODE", "TITLE", "     1", "01.0001  ",
                                            "SALARIES"}));
        // The form says where the report went.
        QCOMPARE(child<QLabel>(form, "StatusLine")->text(), QStringLiteral("Report printed to recording:RKOV 01 Charts of Accounts"));
    }

    // A print says where it went, or why nothing was printed.
    void printStatusSaysWhy_data()
    {
        QTest::addColumn<bool>("charts");  // the charts form, else the suppliers form
        QTest::addColumn<bool>("rows");     // one row to list
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("status");
        const QString pastTheEnd =
            QStringLiteral("Nothing printed: no page between the start and end page (1 pages laid out)");
        QTest::newRow("charts: none selected")
            << true << false << "" << "Nothing printed: no chart is in the chosen selection";
        QTest::newRow("charts: start page past the last") << true << true << "2" << pastTheEnd;
        QTest::newRow("charts: printed") << true << true << "" << "Report printed to recording:RKOV 01 Charts of Accounts";
        QTest::newRow("suppliers: none") << false << false << "" << "Nothing printed: there are no suppliers";
        QTest::newRow("suppliers: start page past the last") << false << true << "2" << pastTheEnd;
        QTest::newRow("suppliers: printed") << false << true << "" << "Report printed to recording:RKOV 01 Suppliers Codes";
    }
    void printStatusSaysWhy()
    {
        QFETCH(bool, charts);
        QFETCH(bool, rows);
        QFETCH(QString, startPage);
        QFETCH(QString, status);
        ProfilesFixture f;
        if (rows && charts)
            f.addCharts({{"01.0001", "021030401", "SALARIES"}});
        else if (rows)
            f.addSuppliers({{QStringLiteral("S0001"), QStringLiteral("KELO STATIONERS")}});
        // Held as a QDialog so that both forms share the steps below; the controls carry the same
        // names on each form.
        std::unique_ptr<QDialog> form;
        if (charts)
            form = std::make_unique<PChartFrm>(f.services());
        else
            form = std::make_unique<PSuppliersFrm>(f.services());
        if (!startPage.isEmpty())
            child<QLineEdit>(*form, "Text1")->setText(startPage);
        child<QPushButton>(*form, "Command1")->click();
        // No data row expects a message box: the reason for printing nothing is given only in the
        // status line.
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(child<QLabel>(*form, "StatusLine")->text(), status);
    }

    void databaseFailureIsShownAndNothingPrinted()
    {
        ProfilesFixture f;
        // MainDbPath is pointed at another file in the fixture directory, where the report's read
        // of the database fails.
        f.state.MainDbPath = f.dir.filePath(QStringLiteral("Kov1999.db"));
        PSuppliersFrm form(f.services());
        // The prefix is left empty so that any message is taken; what the message says is checked
        // below by the file name it must contain.
        f.dialogs.expectMessageStartingWith(QString());
        child<QPushButton>(form, "Command1")->click();
        QVERIFY(f.dialogs.allAnswered());
        QVERIFY(f.dialogs.shown().first().text.contains(QStringLiteral("Kov1999.db")));
        QVERIFY(f.printer.texts().isEmpty());
        // The busy cursor is restored on the failure path too.
        QVERIFY(!f.cursor.isBusy());
        QCOMPARE(child<QLabel>(form, "StatusLine")->text(),
                 QStringLiteral("Report incomplete: it stopped before anything was printed"));
    }

    void prevScreenHidesTheForm()
    {
        ProfilesFixture f;
        PSuppliersFrm form(f.services());
        form.show();
        child<QPushButton>(form, "Command3")->click();
        QVERIFY(form.isHidden());
    }
};

QTEST_MAIN(TestProfileForms)
#include "tst_profileforms.moc"
