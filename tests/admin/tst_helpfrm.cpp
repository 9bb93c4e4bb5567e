/*
 * Qt Test cases that drive the help maintenance form, and in one case HelpMaintenance directly,
 * against a Help table that HelpFixture creates and seeds in the fixture's data directory. The
 * form and the fixture share one state object, so tests read EditMode and KeyIsValid from it to
 * see what a typed, picked or refused number did. The helpers below stand in for a user: they
 * choose a mode with the radio buttons and OK, type into the number combo box and the text box,
 * and read both boxes back. Each test chooses a mode before typing a number, and helpRows reads
 * the table back to check what a save changed.
 */
#include "AdminFixture.h"
#include "admin/HelpMaintenance.h"
#include "admin/forms/HelpFrm.h"
#include "admin/forms/UserFrm.h"
#include "core/db/DatabaseFiles.h"
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace talvern;

namespace {

// The confirmation expected before any delete, on both the help and the user form; answering No
// keeps the row, Yes removes it.
const Message deleteQuestion{"Delete Record? Please Confirm.", "Delete Confirmation", MessageButtons::YesNo,
                             MessageIcon::Question};

// A help file in the data directory holding these numbered texts, in this order.
struct HelpFixture : AdminFixture {
    // The default numbers are not in numeric order (10, 5, 12), so tests can tell file order from
    // sorted order: the list shows "10" first and "12" last.
    explicit HelpFixture(const QList<QPair<int, QString>>& texts = {{10, "Ten"}, {5, "Five"}, {12, "Twelve"}})
    {
        // The help file must exist before the inserts below, which open it by path().
        db::DatabaseFiles::createHelpFile(path());
        for (const auto& [number, text] : texts)
            execute(QStringLiteral("INSERT INTO Help (HelpNo, HelpText) VALUES (?, ?)"), {db::number(number), db::text(text)});
    }
    // Derived from the data directory alone; a plain AdminFixture never creates this file, which
    // is how the missing-file test gets its refusal.
    QString path() const { return db::DatabaseFiles::helpMaintenancePath(files.dataDir()); }
    // Each call opens its own TableAccess on the Help table, so rows inserted here are in the file
    // before any form is built.
    void execute(const QString& sql, std::vector<db::Value> parameters = {}) const
    {
        db::TableAccess help;
        help.Open(path(), QStringLiteral("Help"));
        help.Execute(sql, std::move(parameters));
    }
    // Every row as "number|text", in the table's order.
    QStringList helpRows() const
    {
        db::TableAccess help;
        // Ordering by rowid gives insertion order: a modified row keeps its place, and an added
        // row comes last.
        help.Open(path(), QStringLiteral("SELECT * FROM Help ORDER BY rowid"));
        QStringList rows;
        for (; !help.EndOfSet(); help.MoveNext())
            rows << help.FieldText(QStringLiteral("HelpNo")) + u'|' + help.FieldText(QStringLiteral("HelpText"));
        return rows;
    }
};

// Chooses a mode with "&OK": "AddOpt", "ModifyOpt", "DeleteOpt", or "" for none.
void chooseMode(HelpFrm& form, const char* option)
{
    // An empty option checks no radio button but still clicks OK, to show that OK alone leaves the
    // current mode in place.
    if (*option)
        control<QRadioButton>(form, QString::fromLatin1(option))->setChecked(true);
    click(form, "OK");
}

// The combo box gets the focus first so the key clicks reach it; each keystroke can set off a
// look-up, as the tests below show at the second character.
void typeNumber(HelpFrm& form, const QString& text)
{
    auto* box = control<QComboBox>(form, "HelpN");
    box->setFocus();
    QTest::keyClicks(box, text);
}

QString helpText(HelpFrm& form)
{
    return control<QPlainTextEdit>(form, "HText")->toPlainText();
}

void typeText(HelpFrm& form, const QString& text)
{
    auto* box = control<QPlainTextEdit>(form, "HText");
    box->setFocus();
    QTest::keyClicks(box, text);
}

// Gives -1 when the number is not in the list, which shows that a save does not refill it.
int row(HelpFrm& form, const QString& number)
{
    return control<QComboBox>(form, "HelpN")->findText(number);
}

} // namespace

class TestHelpFrm : public QObject {
    Q_OBJECT
private slots:
    // Before a mode is chosen, only the mode frame and its OK button show; the entry widgets stay
    // hidden until OK.
    void opensInTheModeLayoutWithTheNumbers()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Help Form"));
        auto* list = control<QComboBox>(form, "HelpN");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("10"));
        QCOMPARE(list->itemText(2), QStringLiteral("12"));
        QVERIFY(control<QGroupBox>(form, "Frame1")->isVisible());
        QVERIFY(control<QPushButton>(form, "OK")->isVisible());
        for (const char* hidden : {"Save", "ClearData", "Mode", "HelpN", "HText", "Message", "Label6"})
            QVERIFY2(!control<QWidget>(form, QString::fromLatin1(hidden))->isVisible(), hidden);
    }

    // Modes are numbered 1 for Add, 2 for Modify and 3 for Delete; 0 means no mode was ever
    // chosen.
    void modesSetTitleCaptionAndText_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("editable");
        QTest::newRow("add") << "AddOpt" << 1 << "Help MESSAGES FORM  -  Add Records" << "&Save" << true;
        QTest::newRow("modify") << "ModifyOpt" << 2 << "Help MESSAGES FORM  -  Modify Records" << "Save &Changes" << true;
        QTest::newRow("delete") << "DeleteOpt" << 3 << "Help MESSAGES FORM  -  Delete Records" << "&Delete" << false;
        // With no option, EditMode stays 0, the title and caption stay empty, and the text box
        // stays editable.
        QTest::newRow("none chosen, no mode ever") << "" << 0 << "" << "" << true;
    }
    void modesSetTitleCaptionAndText()
    {
        QFETCH(QString, option);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(bool, editable);
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, qPrintable(option));
        QCOMPARE(f.state.EditMode, mode);
        QCOMPARE(textOf(form, "Label6"), title);
        QCOMPARE(control<QPushButton>(form, "Save")->text(), caption);
        // Negating isReadOnly lets the column say "editable": only Delete makes the text
        // read-only.
        QCOMPARE(!control<QPlainTextEdit>(form, "HText")->isReadOnly(), editable);
        QVERIFY(!control<QGroupBox>(form, "Frame1")->isVisible());
        QVERIFY(control<QComboBox>(form, "HelpN")->isVisible());
        // OK hands the focus to the number box in every case, even with no mode.
        QCOMPARE(focusName(), QStringLiteral("HelpN"));
    }

    // Going back to the mode frame hides the number box but keeps what was typed; OK with no new
    // choice keeps Add, so the entry survives.
    void selectModeKeepsTheEntry()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        typeNumber(form, "7");
        typeText(form, "Seven");
        click(form, "Mode");
        QVERIFY(control<QGroupBox>(form, "Frame1")->isVisible());
        QVERIFY(!control<QComboBox>(form, "HelpN")->isVisible());
        QVERIFY(control<QLabel>(form, "Label6")->isVisible());
        chooseMode(form, "");  // no option chosen: the mode stays
        QCOMPARE(f.state.EditMode, 1);
        QCOMPARE(textOf(form, "HelpN"), QStringLiteral("7"));
        QCOMPARE(helpText(form), QStringLiteral("Seven"));
    }

    // "12" is already in the file, so the look-up at the second character refuses it, keeps the
    // focus in the number box and leaves KeyIsValid false; "31" is new, so the focus moves on to
    // the text.
    void addLooksUpTheSecondCharacter()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        f.dialogs.expectMessage(QStringLiteral("Help No Already exists; Correct or Leave blank to proceed"));
        typeNumber(form, "12");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("HelpN"));
        QVERIFY(!f.state.KeyIsValid);

        click(form, "ClearData");
        typeNumber(form, "31");
        QCOMPARE(focusName(), QStringLiteral("HText"));
        typeText(form, "Thirty-one");
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.helpRows().last(), QStringLiteral("31|Thirty-one"));
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Help No record added = 31"));
        QCOMPARE(textOf(form, "HelpN"), QString());
        QCOMPARE(helpText(form), QString());
        QVERIFY(!f.state.KeyIsValid);
        // The list is filled once, at load.
        QCOMPARE(row(form, "31"), -1);
        // Each save needs a fresh look-up.
        typeText(form, "Again");
        // The successful save cleared KeyIsValid, so this save refuses without a new look-up and
        // the table keeps its four rows.
        f.dialogs.expectMessage(QStringLiteral("Help No is not valid\r\n"));
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.helpRows().size(), 4);
    }

    // A one-character number is not looked up while typing; Return sets off the look-up, which
    // refuses "5" and keeps the focus.
    void otherLengthsAreLookedUpOnEnterOrLeaving()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        typeNumber(form, "5");
        QCOMPARE(focusName(), QStringLiteral("HelpN"));
        f.dialogs.expectMessage(QStringLiteral("Help No Already exists; Correct or Leave blank to proceed"));
        QTest::keyClick(control<QComboBox>(form, "HelpN"), Qt::Key_Return);
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("HelpN"));

        click(form, "ClearData");
        // A longer number passes two characters on its way: refused there, it can be typed on.
        f.dialogs.expectMessage(QStringLiteral("Help No Already exists; Correct or Leave blank to proceed"));
        // At "12" the look-up refuses; the "3" is still typed, so the box ends up holding "123"
        // with KeyIsValid false.
        typeNumber(form, "123");
        QVERIFY(f.dialogs.allAnswered());
        QVERIFY(!f.state.KeyIsValid);
        control<QPlainTextEdit>(form, "HText")->setFocus();  // leaving the box looks the number up
        // "123" is not in the file, so leaving the box accepts it and the focus may move to the
        // text.
        QVERIFY(f.state.KeyIsValid);
        QCOMPARE(focusName(), QStringLiteral("HText"));
    }

    void aNumberInTheFileThenSaveAnswersNotValid()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        typeNumber(form, "5");
        // The click takes the focus first: the look-up refuses quietly and Save answers for it.
        f.dialogs.expectMessage(QStringLiteral("Help No is not valid\r\n"));
        // setPlainText fills the text without moving the focus, so the number box is still focused
        // and only the Save click takes the focus from it.
        control<QPlainTextEdit>(form, "HText")->setPlainText(QStringLiteral("Dup"));
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.helpRows().size(), 3);
    }

    void aSaveWithNothingShowsBothLines()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        // With neither a valid number nor any text, both faults go in one message, with an Ok
        // button and no title or icon.
        f.dialogs.expectMessage(Message{"Help No is not valid\r\nHelpText should not be blank\r\n", {}, MessageButtons::Ok,
                                        MessageIcon::None},
                                MessageAnswer::Ok);
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // After the refusal, the focus stays on Save rather than going back to a box.
        QCOMPARE(focusName(), QStringLiteral("Save"));
    }

    void aNumberThatIsNotWholeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Both samples have two characters, so the look-up runs on the second keystroke; this
        // message has no trailing line break, unlike the one from Save.
        QTest::newRow("letters") << "ab";
        QTest::newRow("fraction") << "1.";
    }
    void aNumberThatIsNotWholeIsRefused()
    {
        QFETCH(QString, typed);
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        f.dialogs.expectMessage(QStringLiteral("Help No is not valid"));
        typeNumber(form, typed);
        QVERIFY(f.dialogs.allAnswered());
        QVERIFY(!f.state.KeyIsValid);
        QCOMPARE(focusName(), QStringLiteral("HelpN"));
    }

    void modifyPicksAndStores()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "ModifyOpt");
        // In Modify, picking a listed number loads its text and marks the key valid.
        pick(form, "HelpN", row(form, "5"));
        QCOMPARE(helpText(form), QStringLiteral("Five"));
        QVERIFY(f.state.KeyIsValid);
        // Typing is not the way to a number here: it empties both boxes.
        typeNumber(form, "1");
        QCOMPARE(textOf(form, "HelpN"), QString());
        QCOMPARE(helpText(form), QString());
        QVERIFY(!f.state.KeyIsValid);

        pick(form, "HelpN", row(form, "5"));
        control<QPlainTextEdit>(form, "HText")->setFocus();
        control<QPlainTextEdit>(form, "HText")->setPlainText(QStringLiteral("Five, revised"));
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // Modify rewrites the row in place, so its position in rowid order is unchanged.
        QCOMPARE(f.helpRows(), (QStringList{"10|Ten", "5|Five, revised", "12|Twelve"}));
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Help No record modified = 5"));
        QCOMPARE(textOf(form, "HelpN"), QString());
    }

    // "44" is accepted for Add, but after switching to Modify the save refuses, because the
    // acceptance belongs to the mode it was made in.
    void aNumberAcceptedForAddIsNotAcceptedForModify()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        typeNumber(form, "44");
        QVERIFY(f.state.KeyIsValid);
        typeText(form, "Forty-four");
        click(form, "Mode");
        chooseMode(form, "ModifyOpt");
        f.dialogs.expectMessage(QStringLiteral("Help No is not valid\r\n"));
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.helpRows().size(), 3);
    }

    // A save acts only on the number the look-up accepted, and only in the mode it was accepted for.
    void aSaveNeedsTheAcceptedNumberInItsMode_data()
    {
        QTest::addColumn<int>("lookUpMode");
        QTest::addColumn<int>("saveMode");
        QTest::addColumn<QString>("savedNumber");
        QTest::addColumn<QStringList>("rows");
        const QStringList untouched{"10|Ten", "5|Five", "12|Twelve"};
        QTest::newRow("modify accepted, saved as a delete") << 2 << 3 << "5" << untouched;
        QTest::newRow("delete accepted, saved as a modify") << 3 << 2 << "5" << untouched;
        QTest::newRow("number edited after the look-up") << 2 << 2 << "12" << untouched;
        QTest::newRow("the number looked up") << 2 << 2 << "5" << QStringList{"10|Ten", "5|Changed", "12|Twelve"};
    }
    // Calls HelpMaintenance without the form: load gives the three numbers, lookUp in one mode
    // accepts "5" and returns its text, and save runs in a second mode with a possibly different
    // number.
    void aSaveNeedsTheAcceptedNumberInItsMode()
    {
        QFETCH(int, lookUpMode);
        QFETCH(int, saveMode);
        QFETCH(QString, savedNumber);
        QFETCH(QStringList, rows);
        HelpFixture f;
        HelpMaintenance help(f.state, f.dialogs);
        QCOMPARE(help.load().size(), 3);
        f.state.EditMode = static_cast<std::int16_t>(lookUpMode);
        QCOMPARE(help.lookUp(QStringLiteral("5"), false), std::optional<QString>(QStringLiteral("Five")));
        f.state.EditMode = static_cast<std::int16_t>(saveMode);
        // Only the last row changes the table, so a change in the expected rows marks the one case
        // where the save is accepted.
        const bool accepted = rows != QStringList{"10|Ten", "5|Five", "12|Twelve"};
        if (!accepted)
            f.dialogs.expectMessage(QStringLiteral("Help No is not valid\r\n"));
        const HelpMaintenance::SaveOutcome outcome = help.save(savedNumber, QStringLiteral("Changed"), true);
        QVERIFY(f.dialogs.allAnswered());
        // A status is returned only when the save went through; a refused save returns none after
        // its message.
        QCOMPARE(outcome.status.has_value(), accepted);
        QCOMPARE(f.helpRows(), rows);
    }

    // In Delete, Return in the number box and the Save button both ask for confirmation; No keeps
    // the row and leaves the focus where the request came from.
    void deleteAsksThenRemovesTheFoundRow()
    {
        HelpFixture f;
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        chooseMode(form, "DeleteOpt");
        pick(form, "HelpN", row(form, "10"));
        QCOMPARE(helpText(form), QStringLiteral("Ten"));
        f.dialogs.expectMessage(deleteQuestion, MessageAnswer::No);
        QTest::keyClick(control<QComboBox>(form, "HelpN"), Qt::Key_Return);
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("HelpN"));
        QCOMPARE(f.helpRows().size(), 3);

        f.dialogs.expectMessage(deleteQuestion, MessageAnswer::No);
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("Save"));

        f.dialogs.expectMessage(deleteQuestion, MessageAnswer::Yes);
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // Yes removes only row 10; the other rows keep their order, and the message names the
        // deleted number.
        QCOMPARE(f.helpRows(), (QStringList{"5|Five", "12|Twelve"}));
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Help No record deleted = 10"));

        // Still in the list: picked again, it is no longer in the file.
        f.dialogs.expectMessage(QStringLiteral("Help No not in table; Correct  or Leave blank to proceed"));
        // The focus goes to the number box first so that picking the stale entry runs the look-up,
        // which now finds nothing.
        control<QComboBox>(form, "HelpN")->setFocus();
        pick(form, "HelpN", row(form, "10"));
        QVERIFY(f.dialogs.allAnswered());
    }

    // Without the help file, the form reports it once when built and leaves the list empty; every
    // later look-up repeats the same message.
    void aMissingFileIsReportedAtLoadAndLookUp()
    {
        AdminFixture f;
        const QString message = QStringLiteral("Please, put Pelmar.hlp file in directory:- ") + f.files.dataDir() +
                                QStringLiteral(" to activate help");
        f.dialogs.expectMessage(message);
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(control<QComboBox>(form, "HelpN")->count(), 0);
        QVERIFY(showActive(form));
        chooseMode(form, "AddOpt");
        f.dialogs.expectMessage(message);
        typeNumber(form, "12");
        QVERIFY(f.dialogs.allAnswered());
        f.dialogs.expectMessage(message);  // leaving the box looks the number up again
        // Typing into the text box takes the focus from the number box, and that look-up fails
        // again on the missing file.
        typeText(form, "Text");
        QVERIFY(f.dialogs.allAnswered());
        // The refusal put the focus back in the number box: the click leaves it, and it is looked up again.
        f.dialogs.expectMessage(message).expectMessage(QStringLiteral("Help No is not valid\r\n"));
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
    }

    // The mode is shared with the user and task forms: a Delete there leaves the help form in Delete.
    void aDeleteOnTheUserFormCarriesOver()
    {
        HelpFixture f;
        // Two users are needed so that the pick at index 1 selects one to delete.
        f.addUser("001", "Okafor", "3");
        f.addUser("002", "Bamidele", "5");
        {
            // The scope destroys the user form before the help form is built, so only the shared
            // state links them.
            UserFrm users(f.state, f.dialogs, f.clock, [] {});
            QVERIFY(showActive(users));
            pick(users, "UserCd", 1);
            f.dialogs.expectMessage(deleteQuestion, MessageAnswer::Yes);
            click(users, "Del");
            QVERIFY(f.dialogs.allAnswered());
        }
        HelpFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // OK without an option keeps the mode the user form left, which is Delete, so the title
        // and caption follow it.
        chooseMode(form, "");
        QCOMPARE(textOf(form, "Label6"), QStringLiteral("Help MESSAGES FORM  -  Delete Records"));
        QCOMPARE(control<QPushButton>(form, "Save")->text(), QStringLiteral("&Delete"));
    }
};

// QTEST_MAIN supplies main, creating the application object and running every private slot as a
// test; the moc include is needed because this class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestHelpFrm)
#include "tst_helpfrm.moc"
