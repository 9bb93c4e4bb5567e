/*
 * Drives CheckForm through its real widgets, offscreen, the way an operator would. Each test
 * builds a Form, which joins the fixture's year directory to a recording printer, scripted
 * dialogs, a cursor and a fixed clock, all handed to the CheckForm through its TaskContext.
 * Controls are found by object name, clicked with QTest, and judged by their captions, their
 * visibility, the grid's rows, the printed texts and the status line. The form moves between two
 * states: ready, with Check and Prev. Screen shown, and displaying, with Close Display and the
 * grid shown. Vouchers must be added before Check is clicked, because the click is what reads
 * KovData.
 */
#include "EditCheckFixture.h"
#include "editcheck/forms/CheckForm.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/platform/WholeCaptions.h"
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace talvern;

// The form driven through its real controls, offscreen.
class TestCheckForm : public QObject {
    Q_OBJECT

    struct Form : EditCheckFixture {
        // The form is declared last, so the fixture's state and these four parts are built before
        // it and destroyed after it.
        RecordingPrinter printer;
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        FixedClock clock;
        CheckForm form{TaskContext{state, dialogs, clock, cursor, printer, {}}};

        // A missing name stops the whole run with qFatal rather than handing back null, so a
        // renamed control fails at the lookup instead of crashing later.
        template <typename W>
        W* control(const char* name)
        {
            W* w = form.findChild<W*>(QString::fromLatin1(name));
            if (!w)
                qFatal("no control %s", name);
            return w;
        }
        QPushButton* button(const char* name) { return control<QPushButton>(name); }
        // isVisibleTo(&form) judges visibility relative to the form, so it works even on a form
        // that was never shown, as in printStaysReady.
        bool shown(const char* name) { return control<QWidget>(name)->isVisibleTo(&form); }
        void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
        void choose(const char* option) { control<QRadioButton>(option)->click(); }
        // Each grid row becomes its cell texts joined by "|": a row of three empty cells gives
        // "||".
        QStringList gridRows()
        {
            QStringList rows;
            for (int r = 0; r < form.grid().rows(); ++r)
                rows.append(form.grid().rowTexts(r).join(QLatin1Char('|')));
            return rows;
        }
        // Both predicates check all four controls, so a half-switched form, with both button sets
        // showing, fails both.
        bool ready() { return shown("Command2") && shown("Command3") && !shown("Command1") && !shown("MSFlexGrid1"); }
        bool displaying() { return !shown("Command2") && !shown("Command3") && shown("Command1") && shown("MSFlexGrid1"); }
    };

private slots:
    void controlsAtLoad()
    {
        Form f;
        QCOMPARE(f.form.objectName(), QStringLiteral("CheckForm"));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Check Form"));
        QCOMPARE(f.control<QLabel>("Label10")->text(), QStringLiteral("Processing Month:- "));
        // The month's name in capitals and the year, taken from the fixture's period of 2026 and
        // "06".
        QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("JUNE 2026"));
        QCOMPARE(f.control<QLabel>("Label2")->text(), QStringLiteral("Data Type"));
        QCOMPARE(f.control<QLabel>("Label6")->text(), QStringLiteral("Report Mode"));
        QStringList types;
        for (int i = 0; i < f.control<QListWidget>("List2")->count(); ++i)
            types << f.control<QListWidget>("List2")->item(i)->text();
        QCOMPARE(types, QStringList({"R - Cash Transaction (Receipt)", "P - Cash Transaction (Payment)",
                                     "J - Cash Transaction (Journal)", "V - CRIV", "S - Salary Breakdown"}));
        QCOMPARE(f.control<QListWidget>("List2")->selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(f.control<QRadioButton>("Option1")->text(), QStringLiteral("Print"));
        QVERIFY(f.control<QRadioButton>("Option1")->isChecked());
        QCOMPARE(f.control<QRadioButton>("Option2")->text(), QStringLiteral("Display"));
        QCOMPARE(f.button("Command2")->text(), QStringLiteral("&Check"));
        QCOMPARE(f.button("Command3")->text(), QStringLiteral("Prev. Screen"));
        QCOMPARE(f.button("Command1")->text(), QStringLiteral("&Close Display"));
        QVERIFY(f.form.findChild<QWidget*>(QStringLiteral("Frame1")));
        QVERIFY(f.ready());
        // 7830 x 3435 twips at 15 twips a pixel and two lines for the status line; the buttons where
        // the form places them.
        QCOMPARE(f.form.size(), QSize(522, 269));
        // The status line stays empty until a check has run.
        QCOMPARE(f.control<QLabel>("StatusLine")->text(), QString());
        QCOMPARE(f.button("Command2")->geometry(), QRect(147, 186, 52, 22));
    }

    // September has the longest name in the fixture's month list, so its label is the longest
    // month caption the form can show.
    void everyCaptionShowsWhole()
    {
        Form f;
        f.state.Period.month = QStringLiteral("09");
        // A second form is built from the same parts after the month changes; f.form itself keeps
        // June.
        CheckForm september(TaskContext{f.state, f.dialogs, f.clock, f.cursor, f.printer, {}});
        september.show();
        QVERIFY(QTest::qWaitForWindowExposed(&september));
        // cutCaptions lists every caption that does not fit; the failure message prints them one
        // per line.
        const QStringList cut = cutCaptions(september);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void displayThenCloseOnlyWhileDisplaySelected()
    {
        Form f;
        // Batch 01 gets a Receipt on 15 June and a Payment on 1 June with DR/CR "1"; batch 03 gets
        // one Salary voucher. All three are in run 1 of June.
        f.add({{"01", "100.00"}, {"01", "100.00", 20260601, "1", "P", "1"}, {"03", "2.50", 20260620, "1", "S"}});
        f.form.show();
        f.choose("Option2");
        f.click("Command2");
        QVERIFY(f.displaying());
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Edit Check (June 2026)"));
        QCOMPARE(f.control<QWidget>("MSFlexGrid1")->pos(), QPoint(0, 0));
        // The caption row comes first, then an always-empty row. Batch 2, which has no vouchers,
        // still gets a blank row. TOTAL sums 100 + 100 + 2.50 = 202.50 over 3 vouchers.
        const QStringList rows{"Batch No|No in Batch|Total Amount", "||", " 1|    2|         200.00", "  |     |",
                               " 3|    1|           2.50", "TOTAL|    3|         202.50"};
        QCOMPARE(f.gridRows(), rows);
        QCOMPARE(f.printer.texts().size(), 0);

        // "&Close Display" does nothing once "Print" is chosen again.
        f.choose("Option1");
        // QPushButton::click() is used here, not the mouse click, while Print is chosen; the grid
        // must stay up.
        f.button("Command1")->click();
        QVERIFY(f.displaying());
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Edit Check (June 2026)"));

        // Only with Display chosen again does Close Display return the form to ready, with the
        // "Edit Check Form" title.
        f.choose("Option2");
        f.click("Command1");
        QVERIFY(f.ready());
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Edit Check Form (June 2026)"));

        // The data types chosen in the list make no difference.
        f.control<QListWidget>("List2")->item(3)->setSelected(true);
        // Item 3 of List2, "V - CRIV", is now selected, yet the rows match the first run.
        f.click("Command2");
        QCOMPARE(f.gridRows(), rows);
        QVERIFY(f.dialogs.shown().isEmpty());
    }

    // The display of more batches than the screen has room for: the form grows as far as the screen
    // allows, the grid stays inside it, so its scroll bar reaches the last batches and the TOTAL row;
    // its lines are in a fixed-pitch font.
    void displayKeepsItsLastRowReachable()
    {
        Form f;
        for (int batch = 1; batch <= 60; ++batch) {
            // rightJustified(2, '0') gives the batch texts "01" to "60".
            const QByteArray number = QByteArray::number(batch).rightJustified(2, '0');
            f.add({{number.constData(), "10.00"}});
        }
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // The size before the run is the load size; the display may grow the form from there.
        QCOMPARE(f.form.size(), QSize(522, 269));
        f.choose("Option2");
        f.click("Command2");
        QVERIFY(f.displaying());

        auto* grid = f.control<QTableView>("MSFlexGrid1");
        QVERIFY(QFontInfo(grid->font()).fixedPitch());
        // The grid must lie wholly inside the form's own rectangle, which is why its scroll bar is
        // needed.
        QVERIFY(QRect(QPoint(0, 0), f.form.size()).contains(grid->geometry()));
        QVERIFY(grid->verticalScrollBar()->isVisible());
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        // After scrolling to the end, the TOTAL row (the model's last row) must lie within the
        // viewport.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        const QModelIndex total = grid->model()->index(grid->model()->rowCount() - 1, 0);
        QCOMPARE(total.data().toString(), QStringLiteral("TOTAL"));
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(total)));
        // Close Display sits below the grid rather than on top of it.
        QVERIFY(f.button("Command1")->geometry().top() >= grid->geometry().bottom());
    }

    void printStaysReady()
    {
        // The form is never shown and Option1, Print, is checked at load, so Check prints.
        Form f;
        f.add({{"02", "7.00"}});
        f.click("Command2");
        QVERIFY(f.ready());
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Edit Check (June 2026)"));
        // The amount is right-justified to 15 characters: "7.00" gets 11 leading spaces.
        QCOMPARE(f.printer.texts().last().text, QStringLiteral("           7.00"));
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(!f.cursor.isBusy());
        // The form says where the check went.
        QCOMPARE(f.control<QLabel>("StatusLine")->text(), QStringLiteral("Report printed to recording:EditCheck"));
        // A display says nothing of printing.
        f.choose("Option2");
        // A display run clears the status line that the earlier print set.
        f.click("Command2");
        QCOMPARE(f.control<QLabel>("StatusLine")->text(), QString());
    }

    // A print says where it went, or why nothing was printed.
    void printStatusSaysWhy_data()
    {
        // Each entry is "batch=amount", for example "01=5.00".
        QTest::addColumn<QStringList>("batches");  // "batch=amount"
        QTest::addColumn<QString>("error");        // the message a failure shows, or empty
        QTest::addColumn<QString>("status");
        // Batch 00 does not count as numbered 1 or more, so vouchers only in batch 00 print
        // nothing, the same as no vouchers at all.
        const QString none = QStringLiteral("Nothing printed: the period has no vouchers in a batch numbered 1 or more");
        QTest::newRow("no vouchers") << QStringList{} << "" << none;
        QTest::newRow("batch 00 only") << QStringList{"00=5.00", "00=1.00"} << "" << none;
        QTest::newRow("batch 01") << QStringList{"01=5.00"} << "" << "Report printed to recording:EditCheck";
        // A batch text that is not a number stops the run with an error dialog. Nothing reaches
        // the printer, so the status says the report is incomplete.
        QTest::newRow("a batch number that is not one")
            << QStringList{"AB=1.00"} << "The Batch No \"AB\" of a loaded voucher is not a number, Error No = 3421"
            << "Report incomplete: it stopped before anything was printed";
    }
    void printStatusSaysWhy()
    {
        QFETCH(QStringList, batches);
        QFETCH(QString, error);
        QFETCH(QString, status);
        Form f;
        for (const QString& batch : batches) {
            // The QByteArrays keep the Latin-1 bytes alive until add has stored them, because
            // Voucher holds raw pointers.
            const QByteArray number = batch.section(QLatin1Char('='), 0, 0).toLatin1();
            const QByteArray amount = batch.section(QLatin1Char('='), 1).toLatin1();
            f.add({{number.constData(), amount.constData()}});
        }
        // The error dialog is scripted only for rows that expect one; allAnswered then confirms
        // every scripted message was in fact shown.
        if (!error.isEmpty())
            f.dialogs.expectMessage(error);
        f.click("Command2");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.control<QLabel>("StatusLine")->text(), status);
    }

    void failureIsShownAndTheFormStaysReady()
    {
        Form f;
        // The same faulty batch text as above, this time in Display mode.
        f.add({{"AB", "1.00"}});
        f.dialogs.expectMessage(QStringLiteral("The Batch No \"AB\" of a loaded voucher is not a number, Error No = 3421"));
        f.choose("Option2");
        f.click("Command2");
        // After the error the display never opens: Check and Prev. Screen are back and the cursor
        // is idle.
        QVERIFY(f.ready());
        QVERIFY(!f.cursor.isBusy());
    }

    void prevScreenReturns()
    {
        Form f;
        f.form.show();
        // Prev. Screen hides the form and ends it as rejected.
        f.click("Command3");
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.form.result(), int(QDialog::Rejected));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestCheckForm)
#include "tst_checkform.moc"
