/*
 * Drives the ChartFrm and SupplierFrm maintenance dialogs through their real widgets, found by
 * object name and worked with QTest key and mouse events, against a MainDbFixture database.
 * Helpers find a control or stop the run, read the text of the five widget kinds the forms use,
 * and open either form. Opened bundles a form with the state and scripted dialogs it holds
 * references to. The tests cover captions, lookups by code, searches, saves stamped with the
 * current user code 007, deletes, clearing, the status label and focus moves. Database failures
 * must show exactly one scripted message and leave the table unchanged.
 */
#include "MaintenanceFixture.h"
#include "core/Kov1State.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reference/forms/ChartFrm.h"
#include "reference/forms/SupplierFrm.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using talvern::ChartFrm;
using talvern::Kov1State;
using talvern::ScriptedDialogs;
using talvern::SupplierFrm;

namespace {

Kov1State stateFor(const QString& mainDbPath)
{
    Kov1State state;
    state.MainDbPath = mainDbPath;
    // Saved rows end with this user code, which is how the tests tell rows written by the form
    // from rows written by the fixture.
    state.CurrentUserCode = QStringLiteral("007");
    return state;
}

template <class Widget>
Widget* control(QWidget& form, const char* name)
{
    auto* w = form.findChild<Widget*>(QString::fromLatin1(name));
    // A misspelt or missing name stops the whole run with the name, instead of failing later on a
    // null pointer.
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void typeInto(QWidget* widget, const QString& text)
{
    // Focus is set first so that the form's focus-change handlers on the previous widget run, as
    // they would for a user.
    widget->setFocus();
    QTest::keyClicks(widget, text);
}

void replaceTitle(QWidget& form, const QString& text)
{
    auto* title = control<QPlainTextEdit>(form, "Text1");
    title->setFocus();
    // selectAll makes the keystrokes replace the existing title instead of adding to it.
    title->selectAll();
    QTest::keyClicks(title, text);
}

void click(QWidget& form, const char* button)
{
    QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
}

void clickListLine(QListWidget* list, int row)
{
    // Item clicks are delivered to the viewport, so the click goes to the centre of the row's
    // rectangle there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QString text(QWidget& form, const char* name)
{
    QWidget* w = control<QWidget>(form, name);
    // The combo is tested before the line edit. findChild returns the named combo itself, whose
    // current text is what the form shows.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    // qFatal does not return, so no value is needed after it.
    qFatal("no text for %s", name);
}

std::unique_ptr<QDialog> openForm(const QString& kind, Kov1State& state, ScriptedDialogs& dialogs)
{
    // Any kind other than "chart" opens the supplier form.
    if (kind == "chart")
        return std::make_unique<ChartFrm>(state, dialogs);
    return std::make_unique<SupplierFrm>(state, dialogs);
}

// A form opened on a main database, with the state and the scripted dialogs it was given.
template <class Form>
struct Opened {
    // state is built before form and dialogs is default-built before it, because members
    // initialise in declaration order. Moving form above them would hand it references to unbuilt
    // objects.
    explicit Opened(const QString& mainDbPath) : state(stateFor(mainDbPath)), form(state, dialogs) {}
    bool showActive()
    {
        form.show();
        // Key events and focus only behave as for a user once the window is active, so tests check
        // this before typing.
        return QTest::qWaitForWindowActive(&form);
    }

    Kov1State state;
    ScriptedDialogs dialogs;
    Form form;
};

} // namespace

class TestMaintenanceForms : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // Both forms share these four buttons, giving eight rows, followed by five form-specific
        // labels.
        const QList<std::pair<const char*, const char*>> common{
            {"Command1", "&Save"}, {"Command3", "&Delete"}, {"Command4", "&Clear"}, {"Command2", "&Previous Screen"}};
        for (const char* form : {"chart", "supplier"}) {
            for (const auto& [name, caption] : common)
                QTest::addRow("%s %s", form, name) << form << name << caption;
        }
        QTest::newRow("chart Label2") << "chart" << "Label2" << "New Chart Code";
        QTest::newRow("chart Label1") << "chart" << "Label1" << "Old Chart Code";
        QTest::newRow("chart Label3") << "chart" << "Label3" << "Chart Title:";
        QTest::newRow("supplier Label1") << "supplier" << "Label1" << "Supplier Code";
        QTest::newRow("supplier Label3") << "supplier" << "Label3" << "Supplier Title:";
    }
    void captions()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        MainDbFixture db;
        Kov1State state = stateFor(db.path);
        ScriptedDialogs dialogs;
        const std::unique_ptr<QDialog> dialog = openForm(form, state, dialogs);
        // Both forms carry the same window title.
        QCOMPARE(dialog->windowTitle(), "Charts of Accounts");
        QCOMPARE(text(*dialog, control.toLatin1().constData()), caption);
    }

    void chartLookUpSaveAndStatus()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Old title");
        db.addChart("01.0002", "010010002", "Other");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo2");
        QCOMPARE(combo->count(), 2);
        // A combo line is the new code padded to ten characters, a dash, then the title. The code
        // list starts with no current text.
        QCOMPARE(combo->itemText(0), "010010001 -Old title     ");
        QCOMPARE(combo->currentText(), "");

        typeInto(combo, "010010001");
        // Leaving the combo with a whole new code typed looks up its row and fills in the old code
        // and the title.
        control<QLineEdit>(form, "Text3")->setFocus();
        QCOMPARE(text(form, "Text3"), "01.0001");
        QCOMPARE(text(form, "Text1"), "Old title");

        replaceTitle(form, "Changed title");
        click(form, "Command1");
        QCOMPARE(text(form, "Label5"), "Chart of Account Title saved with New Code:- 010010001 and Old code:- 01.0001");
        QCOMPARE(text(form, "Combo2"), "");
        QCOMPARE(text(form, "Text1"), "");
        QCOMPARE(text(form, "Text3"), "");
        QCOMPARE(QApplication::focusWidget(), combo);
        // Saving an existing row clears every box and returns focus to the combo. The list still
        // has two lines because the row was updated, not added.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(db.charts(), (QStringList{"01.0001|010010001|Changed title|007", "01.0002|010010002|Other|"}));

        // The status stays until the old code changes.
        QTest::keyClicks(control<QLineEdit>(form, "Text3"), "0");
        QCOMPARE(text(form, "Label5"), "");
    }

    void chartNewRowJoinsTheCodeList()
    {
        MainDbFixture db;
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        typeInto(control<QComboBox>(form, "Combo2"), "ab0020002");
        typeInto(control<QLineEdit>(form, "Text3"), "ab.0002");
        replaceTitle(form, "First line");
        QTest::keyClick(control<QPlainTextEdit>(form, "Text1"), Qt::Key_Return);
        QTest::keyClicks(control<QPlainTextEdit>(form, "Text1"), "Second line");
        click(form, "Command1");
        // Codes are stored upper-cased, and the title's line break is stored as CRLF. The row gets
        // user code 007.
        QCOMPARE(db.charts(), QStringList{"AB.0002|AB0020002|First line\r\nSecond line|007"});
        auto* combo = control<QComboBox>(form, "Combo2");
        QCOMPARE(combo->count(), 1);
        // The new row joins the code list as typed, in lower case, so the count goes from 0 to 1.
        QCOMPARE(combo->itemText(0), "ab0020002 -First line\r\nSecond line");
    }

    void chartOldCodeWithEnter()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "Old style");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* oldCode = control<QLineEdit>(form, "Text3");
        // Six typed characters alone find nothing. Enter reformats them as 01.1234, with the dot
        // after two characters, and then looks up the old code.
        typeInto(oldCode, "011234");
        QCOMPARE(text(form, "Text1"), "");
        QTest::keyClick(oldCode, Qt::Key_Return);
        QCOMPARE(text(form, "Text3"), "01.1234");
        QCOMPARE(text(form, "Text1"), "Old style");
        QCOMPARE(text(form, "Combo2"), "");
    }

    void chartPickedCodeLineFindsItsRow()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "Seven characters");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo2");
        combo->setFocus();
        combo->setCurrentIndex(0);
        // Picking a whole padded line, not a typed code, still finds the row from the code at the
        // line's start.
        QCOMPARE(combo->currentText(), "01.1234   -Seven characters     ");
        control<QLineEdit>(form, "Text3")->setFocus();
        QCOMPARE(text(form, "Text1"), "Seven characters");
        replaceTitle(form, "Renamed");
        click(form, "Command1");
        QCOMPARE(db.charts(), QStringList{"01.1234|01.1234|Renamed|007"});
    }

    void chartSearchPickAndDelete()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "First");
        // Two rows share one code, so a delete must pick the row the user clicked, not the first
        // match.
        db.addChart("01.1234", "01.1234", "Second");
        db.addChart("", "020010001", "Elsewhere");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* search = control<QLineEdit>(form, "Text2");
        auto* list = control<QListWidget>(form, "List1");
        typeInto(search, "011234");
        QCOMPARE(QApplication::focusWidget(), search);
        // Enter reformats the search as 01.1234 and lists the titles of matching rows in stored
        // order. Focus then moves to the list.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(text(form, "Text2"), "01.1234");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), "First");
        QCOMPARE(list->item(1)->text(), "Second");

        // Clicking the second line loads that row. The delete then removes "Second" only, and
        // "First" and "Elsewhere" stay.
        clickListLine(list, 1);
        QCOMPARE(text(form, "Combo2"), "01.1234");
        QCOMPARE(text(form, "Text1"), "Second");
        click(form, "Command3");
        QCOMPARE(text(form, "Label5"), "New Chart Code:- 01.1234 Deleted");
        QCOMPARE(text(form, "Combo2"), "");
        QCOMPARE(db.rows("Charts", {"ChartTitle"}), (QStringList{"First", "Elsewhere"}));
    }

    void chartSeventhSearchCharacterRunsTheSearch()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "Found");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* list = control<QListWidget>(form, "List1");
        // The seventh character runs the search by itself, with no Enter, and moves focus to the
        // list.
        typeInto(control<QLineEdit>(form, "Text2"), "01.1234");
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), "Found");
    }

    void chartPickAfterLookUpActsOnTheClickedRow()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "Listed");
        db.addChart("", "020010001", "Looked up");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* list = control<QListWidget>(form, "List1");
        typeInto(control<QLineEdit>(form, "Text2"), "01.1234");
        QCOMPARE(list->count(), 1);
        // This lookup through the combo loads a different row than the one listed.
        typeInto(control<QComboBox>(form, "Combo2"), "020010001");
        control<QPlainTextEdit>(form, "Text1")->setFocus();
        QCOMPARE(text(form, "Text1"), "Looked up");

        // The click replaces the looked-up row, so the delete removes "Listed" and leaves "Looked
        // up".
        clickListLine(list, 0);
        QCOMPARE(text(form, "Combo2"), "01.1234");
        QCOMPARE(text(form, "Text1"), "Listed");
        click(form, "Command3");
        QCOMPARE(db.rows("Charts", {"ChartTitle"}), QStringList{"Looked up"});
    }

    void chartDeleteAfterClearDoesNothing()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Stays");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        typeInto(control<QComboBox>(form, "Combo2"), "010010001");
        // Clear empties all boxes, so the following delete has no row: it shows no status and the
        // table is unchanged.
        click(form, "Command4");
        QCOMPARE(text(form, "Combo2"), "");
        QCOMPARE(text(form, "Text1"), "");
        QCOMPARE(text(form, "Text3"), "");
        click(form, "Command3");
        QCOMPARE(text(form, "Label5"), "");
        QCOMPARE(db.charts(), QStringList{"01.0001|010010001|Stays|"});
    }

    void chartDatabaseErrorShowsOneMessage()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Protected");
        // Every DELETE on Charts now fails with this message.
        db.failWrites("Charts", "DELETE", "1", "the file refused the delete");
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        typeInto(control<QComboBox>(form, "Combo2"), "010010001");
        control<QPlainTextEdit>(form, "Text1")->setFocus();
        opened.dialogs.expectMessage("the file refused the delete");
        // The failed delete shows the message once, keeps the boxes filled and leaves the row in
        // place.
        click(form, "Command3");
        QVERIFY(opened.dialogs.allAnswered());
        QCOMPARE(text(form, "Combo2"), "010010001");
        QCOMPARE(text(form, "Text1"), "Protected");
        QCOMPARE(db.charts(), QStringList{"01.0001|010010001|Protected|"});
    }

    void missingDatabaseShowsOneMessage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("chart") << "chart";
        QTest::newRow("supplier") << "supplier";
    }
    void missingDatabaseShowsOneMessage()
    {
        QFETCH(QString, form);
        QTemporaryDir dir;
        Kov1State state = stateFor(dir.filePath("Kov2024.db"));
        ScriptedDialogs dialogs;
        // An empty prefix accepts any message text. The checks below require exactly one message,
        // naming the missing file.
        dialogs.expectMessageStartingWith("");
        const std::unique_ptr<QDialog> dialog = openForm(form, state, dialogs);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown().first().text.contains("Kov2024.db"));
        // findChild returns the first combo found. The form still opens, with an empty list.
        QCOMPARE(dialog->findChild<QComboBox*>()->count(), 0);
    }

    void previousScreenHidesTheForm()
    {
        MainDbFixture db;
        Opened<ChartFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        click(form, "Command2");
        QVERIFY(!form.isVisible());
        // Previous Screen hides the dialog with an Accepted result instead of rejecting it.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void supplierOpeningCutsAndLists()
    {
        MainDbFixture db;
        db.addSupplier("SUP0012", "First");
        db.addSupplier("SUP0099", "Second");
        db.addSupplier("ONE", "Once", "D");
        Opened<SupplierFrm> opened(db.path);
        auto& form = opened.form;
        // Opening cuts codes to five characters and leaves a D in the last field of the cut rows.
        // ONE was added with D, yet ends with that field empty.
        QCOMPARE(db.suppliers(), (QStringList{"SUP00|First||D", "SUP00|Second||D", "ONE|Once||"}));
        auto* combo = control<QComboBox>(form, "Combo1");
        QCOMPARE(combo->count(), 3);
        // Both SUP00 rows stay as separate lines, and ONE comes first although it was added last.
        QCOMPARE(combo->itemText(0), "ONE     -Once");
        QCOMPARE(combo->currentText(), "");
    }

    void supplierFailedOpeningLeavesTheTable()
    {
        MainDbFixture db;
        db.addSupplier("AAAAAAA", "Cut first");
        db.addSupplier("ZZZZZ11", "Shared after the cut");
        db.addSupplier("ZZZZZ22", "Shared after the cut");
        // The trigger refuses any update that sets Tag1 to D, which the opening pass does for cut
        // rows.
        db.failWrites("Suppliers", "UPDATE", "NEW.Tag1 = 'D'", "disk refused the mark");
        const QStringList before = db.suppliers();
        Kov1State state = stateFor(db.path);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("disk refused the mark");
        {
            // The form is destroyed at the end of this block, before the table is read back.
            SupplierFrm form(state, dialogs);
            QCOMPARE(control<QComboBox>(form, "Combo1")->count(), 0);
        }
        // The table matches its earlier state exactly, so the cutting of AAAAAAA was undone along
        // with the refused mark.
        QCOMPARE(db.suppliers(), before);
    }

    void supplierSevenCharactersMoveOnAndSaveFive()
    {
        MainDbFixture db;
        Opened<SupplierFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo1");
        typeInto(combo, "SUP001");
        QCOMPARE(QApplication::focusWidget(), combo);
        // Six characters keep focus in the combo, and the seventh moves it to the title box.
        QTest::keyClicks(combo, "2");
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(form, "Text1"));
        QTest::keyClicks(control<QPlainTextEdit>(form, "Text1"), "Kelo Stores");
        click(form, "Command1");
        // Only the first five characters, SUP00, are saved and listed, with user code 007. The
        // boxes are then cleared and focus returns to the combo.
        QCOMPARE(text(form, "Label5"), "Suppliers Title saved with Code:- SUP00");
        QCOMPARE(text(form, "Combo1"), "");
        QCOMPARE(text(form, "Text1"), "");
        QCOMPARE(QApplication::focusWidget(), combo);
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), "SUP00   -Kelo Stores");
        QCOMPARE(db.suppliers(), QStringList{"SUP00|Kelo Stores|007|"});

        // Any key in the code box empties the title and the status.
        control<QPlainTextEdit>(form, "Text1")->setPlainText("typed");
        QTest::keyClicks(combo, "X");
        QCOMPARE(text(form, "Text1"), "");
        QCOMPARE(text(form, "Label5"), "");
    }

    void longLinesShowWholeAndPickedFromTheirCode_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("chart") << "chart" << "Combo2";
        QTest::newRow("supplier") << "supplier" << "Combo1";
    }
    void longLinesShowWholeAndPickedFromTheirCode()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        const QString longTitle = QStringLiteral("DEPARTMENT OF AGRICULTURAL ECONOMICS AND EXTENSION, RESEARCH FARM");
        MainDbFixture db;
        if (form == QLatin1String("chart")) {
            db.addChart("01.0001", "01.0001", "Short");
            db.addChart("01.1234", "01.1234", longTitle);
        } else {
            db.addSupplier("AB", "Short");
            db.addSupplier("CD", longTitle);
        }
        Kov1State state = stateFor(db.path);
        ScriptedDialogs dialogs;
        const std::unique_ptr<QDialog> dialog = openForm(form, state, dialogs);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* combo = control<QComboBox>(*dialog, box.toLatin1().constData());
        QCOMPARE(combo->count(), 2);
        QVERIFY(combo->itemText(1).contains(longTitle));

        // The drop-down list is as wide as its longest line, and shows it unelided.
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(list->isVisible());
        // The popup must be at least as wide as the widest line, or the long title would be
        // elided.
        QVERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0),
                 qPrintable(QStringLiteral("list %1 wide, longest line %2")
                                .arg(list->viewport()->width())
                                .arg(list->sizeHintForColumn(0))));

        // Picking the long line leaves the box showing its start, where the code is.
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QVERIFY(combo->currentText().contains(longTitle));
        // After the pick the cursor sits at 0, so the box shows the start of the line, where the
        // code is.
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
    }

    void supplierPickFromTheList()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Short code");
        db.addSupplier("CD", "Picked");
        Opened<SupplierFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo1");
        typeInto(combo, "AB");
        // Down moves to the next line, CD, which loads its title and moves focus on, with no Enter
        // or mouse click.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), "CD      -Picked");
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(form, "Text1"));
        QCOMPARE(text(form, "Text1"), "Picked");
    }

    void supplierEnterMovesOnAndLooksUp()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Found");
        Opened<SupplierFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo1");
        typeInto(combo, "ab");
        // Lower-case ab finds AB. The lookup adds no line to the list, so the count stays at 1.
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(form, "Text1"));
        QCOMPARE(text(form, "Text1"), "Found");
        QCOMPARE(combo->count(), 1);
    }

    void supplierUnchangedSaveShowsNothing()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Same");
        Opened<SupplierFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        typeInto(control<QComboBox>(form, "Combo1"), "AB");
        // Saving an unchanged title shows no status, keeps the boxes filled, and leaves the row
        // without a user code.
        click(form, "Command1");
        QCOMPARE(text(form, "Label5"), "");
        QCOMPARE(text(form, "Combo1"), "AB");
        QCOMPARE(text(form, "Text1"), "Same");
        QCOMPARE(db.suppliers(), QStringList{"AB|Same||"});
    }

    void supplierDeleteAndDeleteAfterClear()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Going");
        db.addSupplier("CD", "Staying");
        Opened<SupplierFrm> opened(db.path);
        QVERIFY(opened.showActive());
        auto& form = opened.form;
        auto* combo = control<QComboBox>(form, "Combo1");
        typeInto(combo, "AB");
        click(form, "Command3");
        // The delete clears the code box, returns focus to it, and shows its status with the
        // deleted code.
        QCOMPARE(text(form, "Label5"), "Old Chart Code:- AB Deleted");
        QCOMPARE(text(form, "Combo1"), "");
        QCOMPARE(QApplication::focusWidget(), combo);

        typeInto(combo, "CD");
        click(form, "Command4");
        QCOMPARE(text(form, "Label5"), "");
        QCOMPARE(text(form, "Text1"), "");
        // After Clear, the delete shows nothing and CD stays.
        click(form, "Command3");
        QCOMPARE(text(form, "Label5"), "");
        QCOMPARE(db.suppliers(), QStringList{"CD|Staying||"});
    }
};

// QTEST_MAIN builds the application needed for the widgets and runs every private slot. The moc
// include supplies the Q_OBJECT code for this class.
QTEST_MAIN(TestMaintenanceForms)
#include "tst_maintenanceforms.moc"
