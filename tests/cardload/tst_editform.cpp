/*
 * GUI tests drive EditForm through EditRunFixture, which supplies operator rows, card files, a
 * printer and scripted dialogs. Each test builds a fixture, calls makeForm (optionally with the
 * Command2 caption that picks edit or load mode), then looks up child widgets by object name. Some
 * tests start runs with operator and data-type list indices. They check the initial list contents,
 * layout under resizing, mode-dependent visibility, status-line behaviour, closing, print mode and
 * a refused load.
 */
#include "EditRunFixture.h"
#include "tests/platform/WholeCaptions.h"
#include <QFontInfo>
#include <QLabel>

using namespace talvern;

class TestEditForm : public QObject {
    Q_OBJECT
private slots:
    // The load lists the data-entry operators in UserCode_U order (not "000", not other user types),
    // trimmed names joined by one blank, their codes in the hidden List3 in step.
    void loadFillsTheLists()
    {
        // Rows are code, user code, first name, last name and user type. The "000" row and the
        // type "2" row must be left out, and " OKO " with " BEN  CAL " shows that only the outer
        // blanks are trimmed.
        EditRunFixture f({{"105", "E5", " OKO ", " BEN  CAL ", "1"},
                          {"000", "SY", "SYSTEM", "USER", "1"},
                          {"102", "B2", "ADA", "LOVE", "1"},
                          {"103", "C3", "CLERK", "NOT OPERATOR", "2"},
                          {"101", "A1", "ZED", "", "1"}});
        EditForm& form = f.makeForm();
        auto texts = [](QListWidget* list) {
            QStringList out;
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
            return out;
        };
        // ZED has an empty last name, so joining with one blank leaves a trailing blank; the order
        // follows user codes A1, B2 and E5, not the row order.
        QCOMPARE(texts(f.control<QListWidget>("List1")), (QStringList{"ZED ", "ADA LOVE", "OKO BEN  CAL"}));
        // List3 must stay index-aligned with List1, because the entry at a given row is the code
        // of the operator shown at that row.
        QCOMPARE(texts(f.control<QListWidget>("List3")), (QStringList{"A1", "B2", "E5"}));
        QVERIFY(!f.control<QListWidget>("List3")->isVisible());
        QCOMPARE(texts(f.control<QListWidget>("List2")),
                 (QStringList{"R - Cash Transaction (Receipt)", "P - Cash Transaction (Payment)",
                              "J - Cash Transaction (Journal)", "V - CRIV", "S - Salary Breakdown",
                              "U - Invalid Data Type"}));
        QCOMPARE(f.control<QListWidget>("List1")->selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(f.control<QListWidget>("List2")->selectionMode(), QAbstractItemView::MultiSelection);
        auto* combo = f.control<QComboBox>("Combo1");
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->itemText(0), QStringLiteral("8"));
        QCOMPARE(combo->itemText(4), QStringLiteral("12"));
        // The combo offers the values 8 to 12 and starts on the middle one.
        QCOMPARE(combo->currentText(), QStringLiteral("10"));
        QVERIFY(f.control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!f.control<QRadioButton>("Option2")->isChecked());
        QVERIFY(!f.control<QCheckBox>("Check1")->isChecked());
        QVERIFY(!f.control<QCheckBox>("Check2")->isChecked());
        QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("JUNE 2026"));
        QCOMPARE(f.control<QLabel>("Label3")->text(), QStringLiteral("     "));
        QCOMPARE(form.windowTitle(), QStringLiteral("Edit Form"));
        QVERIFY(!f.control<QWidget>("MSFlexGrid1")->isVisible());
        QVERIFY(!f.control<QWidget>("Command1")->isVisible());
        QCOMPARE(f.control<QPushButton>("Command3")->text(), QStringLiteral("Prev. Screen"));
        QCOMPARE(f.control<QPushButton>("Command1")->text(), QStringLiteral("&Close Display"));
        QCOMPARE(f.control<QCheckBox>("Check2")->text(),
                 QStringLiteral("Initialize database for selected Data Type(s) for  Month?"));
        QCOMPARE(f.control<QLabel>("Label4")->text(), QStringLiteral("(Leave blank to print to the last page))"));
    }

    // At the form's size and the default font, in the month with the longest name, with operators
    // named as long as the demo's, and in load mode (Check2 shown).
    void everyCaptionShowsWhole()
    {
        EditRunFixture f({{"101", "Z1", "OYELARAN", "BOLA OBI ADEYEMI"}, {"102", "Y2", "DANJUMA", "ADA NKEM"}});
        // Month "09" is set before makeForm so the label is built with the longest month name, the
        // worst case for fitting.
        f.state.Period.month = QStringLiteral("09");
        EditForm& form = f.makeForm(QStringLiteral("&Load"));
        // Caption clipping can only be measured once the window is shown and laid out, so the test
        // waits for exposure first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(714, 460));
        QCOMPARE(f.control<QLabel>("Label11")->text(), QStringLiteral("SEPTEMBER 2026"));
        // cutCaptions lists every caption that does not fit its widget, and the failure message
        // prints them one per line.
        const QStringList cut = cutCaptions(form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The edit run's display: card images in a fixed-pitch font; a maximised form gives its room to
    // the grid and keeps the buttons and the status line below it.
    void displayGridIsFixedPitchAndFollowsTheForm()
    {
        EditRunFixture f;
        EditForm& form = f.makeForm();
        auto* grid = f.control<QAbstractItemView>("MSFlexGrid1");
        QVERIFY(QFontInfo(grid->font()).fixedPitch());
        QVERIFY(!QFontInfo(f.control<QLabel>("Label1")->font()).fixedPitch());

        const QRect drawnGrid = grid->geometry();
        const QPoint drawnButton = f.control<QPushButton>("Command2")->pos();
        form.resize(form.width() + 300, form.height() + 200);
        // QTRY_COMPARE keeps retrying because the relayout after a resize may happen only once
        // pending events run; the grid must take all the extra width and height.
        QTRY_COMPARE(grid->geometry(), drawnGrid.adjusted(0, 0, 300, 200));
        // The button keeps its x position and moves down by exactly the added height, so it stays
        // below the grid.
        QCOMPARE(f.control<QPushButton>("Command2")->pos(), drawnButton + QPoint(0, 200));
        // The status line widens by the same 300 pixels the form gained.
        QCOMPARE(f.control<QLabel>("Label3")->width(), 712 + 300);
        // Never below the size it was drawn at.
        form.resize(300, 200);
        // Shrinking below the drawn size is clamped back to it, so the form has a minimum size
        // equal to its design size.
        QCOMPARE(form.size(), QSize(714, 460));
    }

    void activateShowsCheck2ByMode_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("check2");
        QTest::newRow("edit") << "&Edit" << false;
        QTest::newRow("load") << "&Load" << true;
        // Only the exact caption "&Edit" hides Check2, and any other text, even "Edit", leaves it
        // shown.
        QTest::newRow("edit without ampersand leaves it") << "Edit" << true;
    }

    void activateShowsCheck2ByMode()
    {
        QFETCH(QString, caption);
        QFETCH(bool, check2);
        EditRunFixture f;
        EditForm& form = f.makeForm(caption);
        QCOMPARE(form.command2Caption(), caption);
        QCOMPARE(f.control<QWidget>("Check2")->isVisible(), check2);
    }

    void listClickEmptiesTheStatusLine_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("operators") << "List1";
        QTest::newRow("data types") << "List2";
    }

    void listClickEmptiesTheStatusLine()
    {
        QFETCH(QString, list);
        EditRunFixture f;
        // One receipt card in file "AB" gives the run exactly one card to read, which produces the
        // counts in the status line below.
        f.writeCardFile("AB", {editcards::receipt()});
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0}});
        auto* status = f.control<QLabel>("Label3");
        // The run's progress line gives way to what it did.
        QCOMPARE(status->text(), QStringLiteral("Edit run ended: 1 card read, 1 valid, 0 rejected"));
        auto* w = f.control<QListWidget>(qPrintable(list));
        // The click goes to the viewport at the centre of the first item's rectangle, so it lands
        // on a real item rather than the list's frame.
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(0)).center());
        QCOMPARE(status->text(), QString());
    }

    void prevScreenReturns()
    {
        EditRunFixture f;
        EditForm& form = f.makeForm();
        QTest::mouseClick(f.control<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // Prev. Screen closes the dialog with an accepted result, not a rejected one.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // With "Print" chosen the close button does nothing, even after a display run.
    void closeDisplayInPrintModeDoesNothing()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {editcards::receipt("R0001", "01", "099999999")});
        EditForm& form = f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0}, .display = true});
        // Option1 is selected after the run, so the close button is pressed in print mode while
        // the grid is still up.
        f.control<QRadioButton>("Option1")->setChecked(true);
        QTest::mouseClick(f.control<QPushButton>("Command1"), Qt::LeftButton);
        // The grid still showing and the display title staying in place both prove the click
        // changed nothing.
        QVERIFY(form.grid().isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Data Types Edit Screen"));
    }

    // Without a writer to store through, "&Load" says so and reads nothing.
    void loadWithoutWriterIsRefused()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {editcards::receipt("R0001", "01", "099999999")});
        f.makeForm(QStringLiteral("&Load"));
        // The expected message is registered before the run so the scripted dialog can answer it
        // when it appears.
        f.dialogs.expectMessage(QStringLiteral("The load run is not available."));
        f.run({.operators = {0}, .dataTypes = {0}});
        // No printed text shows that nothing was read or processed after the refusal.
        QCOMPARE(f.printer.texts().size(), 0);
    }
};

QTEST_MAIN(TestEditForm)
#include "tst_editform.moc"
