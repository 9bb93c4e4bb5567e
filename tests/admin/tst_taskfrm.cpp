/*
 * Exercises the task code form from end to end. Each test builds an AdminFixture with seeded task
 * rows and opens a TaskFrm over the fixture's state and scripted dialogs. It then types and clicks
 * as a user would and checks the stored rows, the focused box, the form's Message line and
 * state.EditMode. Any message a test provokes must first be queued with expectMessage, and
 * allAnswered proves that each queued message was shown. One test calls TaskMaintenance directly
 * to hand save a four-character code without the form, and the last uses TaskFrmKeeper to see when
 * a hidden form is reused.
 */
#include "AdminFixture.h"
#include "admin/TaskMaintenance.h"
#include "admin/forms/TaskFrm.h"
#include "core/TaskStamp.h"
#include <QTimer>

using namespace talvern;

namespace {

// The confirmation that both Del and a later Save in delete mode show; the tests answer it No
// first and Yes on the second asking.
const Message deleteQuestion{"Delete Record? Please Confirm.", "Delete Confirmation", MessageButtons::YesNo,
                             MessageIcon::Question};

void typeCode(TaskFrm& form, const QString& code)
{
    auto* box = control<QComboBox>(form, "TaskCd");
    // Focusing the box before typing matters: the key clicks go through the form's own key
    // handling, which checks each character and moves focus on at the third digit.
    box->setFocus();
    QTest::keyClicks(box, code);
}

} // namespace

class TestTaskFrm : public QObject {
    Q_OBJECT
private slots:
    void saveChecks_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Every row fails validation. All of a row's problems arrive in one Ok message, each ended
        // by \r\n, and focus goes to a box named by the row; with both code and title wrong that
        // is TaskCd.
        QTest::newRow("empty form") << "" << "" << "Task Code is not valid\r\nTask Name should not be blank\r\n"
                                    << "TaskCd";
        // A quote sends focus to the code box, not the title box where it was typed.
        QTest::newRow("quote in the title") << "070" << "Bob's task" << "Quote not allowed in data\r\n" << "TaskCd";
        QTest::newRow("two digits") << "07" << "Short" << "Task Code is not valid\r\n" << "TaskCd";
        // A valid new code with a blank title fails only on the title, so focus lands on TaskName.
        QTest::newRow("title blank when adding") << "070" << "" << "Task Name should not be blank\r\n" << "TaskName";
    }
    void saveChecks()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AdminFixture f;
        f.addTask("041", "Assign", "1111111111");
        TaskFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        typeCode(form, code);
        typeInto(form, "TaskName", title);
        // The message has no title, one Ok button and no icon; queuing it before Save lets
        // allAnswered prove it was shown.
        f.dialogs.expectMessage(Message{message, QString(), MessageButtons::Ok, MessageIcon::None}, MessageAnswer::Ok);
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        // Whatever the failure, the seeded row stays the only row and is unchanged.
        QCOMPARE(f.tasks(), QStringList{"041|Assign|1111111111"});
        QCOMPARE(focusName(), focus);
    }

    void aThreeDigitCodeIsAddedAsTyped()
    {
        AdminFixture f;
        f.addTask("041", "Assign", "1111111111");
        TaskFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        typeCode(form, "042");
        QCOMPARE(focusName(), QStringLiteral("TaskName"));  // the third digit moves on
        // EditMode 1 follows a code not found in the table, and Del stays disabled while adding.
        QCOMPARE(f.state.EditMode, 1);
        QVERIFY(!control<QPushButton>(form, "Del")->isEnabled());
        QTest::keyClicks(control<QLineEdit>(form, "TaskName"), "Tasks");
        // Return in the name box saves without any dialog.
        QTest::keyClick(control<QLineEdit>(form, "TaskName"), Qt::Key_Return);
        QVERIFY(f.dialogs.allAnswered());
        // The new row holds access codes 1000000000 and SubSys 0, though only the code and the
        // title were entered.
        QCOMPARE(f.rows("Tasks", {"TaskCode_Tc", "TaskTitle_Tc", "AccessCodes_Tc", "SubSys"}).last(),
                 QStringLiteral("042|Tasks|1000000000|0"));
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Task Code record added = 042"));
        auto* list = control<QComboBox>(form, "TaskCd");
        // After an add, the list gains a "code - title" item, both boxes clear, and focus returns
        // to the code box for the next entry.
        QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("042 - Tasks"));
        QCOMPARE(textOf(form, "TaskCd"), QString());
        QCOMPARE(textOf(form, "TaskName"), QString());
        QCOMPARE(focusName(), QStringLiteral("TaskCd"));
    }

    // Older rows may hold four characters, but a new task never gets such a code, however it reached the box.
    void aFourDigitCodeIsNeverAdded()
    {
        AdminFixture f;
        f.addTask("041", "Assign", "1111111111");
        TaskMaintenance tasks(f.state, f.dialogs);
        // A four-character code absent from the table still leads to add mode, so nothing in the
        // lookup stops it.
        QCOMPARE(tasks.lookUp(TaskMaintenance::codeOf(QStringLiteral("0700"))), std::nullopt);
        QCOMPARE(f.state.EditMode, 1);
        f.dialogs.expectMessage(QStringLiteral("Task Code is not valid\r\n"));
        QString status;
        // The save itself refuses the length even in add mode, and its outcome points focus back
        // at the code.
        const TaskMaintenance::Outcome outcome = tasks.save(QStringLiteral("0700"), QStringLiteral("Long"), status);
        QVERIFY(f.dialogs.allAnswered());
        QVERIFY(outcome.focus == TaskMaintenance::Outcome::Focus::Code);
        QCOMPARE(f.tasks(), QStringList{"041|Assign|1111111111"});
    }

    void aLetterIsRefused()
    {
        AdminFixture f;
        TaskFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // A letter is refused as it is typed, before any save, and EditMode stays 0 because no
        // code was looked up.
        f.dialogs.expectMessage("Task Code should be three digits");
        typeCode(form, "a");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("TaskCd"));
        QCOMPARE(f.state.EditMode, 0);
    }

    void anOldFourCharacterRowIsRenamedAndDeleted()
    {
        AdminFixture f;
        f.addTask("0420", "Old four", "1000000000");
        f.addTask("077", "Other", "1000000000");
        TaskFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        // Item 0 is the four-character row: older codes stay pickable, and picking one fills both
        // boxes and enables Del.
        pick(form, "TaskCd", 0);
        QCOMPARE(textOf(form, "TaskCd"), QStringLiteral("0420"));
        QCOMPARE(textOf(form, "TaskName"), QStringLiteral("Old four"));
        QVERIFY(control<QPushButton>(form, "Del")->isEnabled());
        control<QLineEdit>(form, "TaskName")->setText("Renamed");
        // Modifying an existing four-character row passes, though a new code of that length would
        // be refused.
        click(form, "Save");
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Task Code record modified = 0420"));
        QCOMPARE(f.tasks(), (QStringList{"0420|Renamed|1000000000", "077|Other|1000000000"}));

        pick(form, "TaskCd", 0);
        f.dialogs.expectMessage(deleteQuestion, MessageAnswer::No);
        // Answering No does not leave delete mode: EditMode 3 makes the next Save ask the same
        // question again.
        click(form, "Del");
        QCOMPARE(f.state.EditMode, 3);
        f.dialogs.expectMessage(deleteQuestion, MessageAnswer::Yes);  // asked again by the next save
        click(form, "Save");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.tasks(), QStringList{"077|Other|1000000000"});
        QCOMPARE(textOf(form, "Message"), QStringLiteral("Last Task Code Deleted = 0420"));
        // Only the 077 item remains in the list, and the code box is cleared.
        QCOMPARE(control<QComboBox>(form, "TaskCd")->count(), 1);
        QCOMPARE(textOf(form, "TaskCd"), QString());
    }

    void aMenuTaskIsNeverDeleted()
    {
        AdminFixture f;
        f.addTask("040", "Define Users", "1000000000");
        TaskFrm form(f.state, f.dialogs);
        QVERIFY(showActive(form));
        pick(form, "TaskCd", 0);
        f.dialogs.expectMessage("Task 040 is used by the menus; it cannot be deleted");
        // Task 040 is refused before any confirmation: only the refusal message is queued, and the
        // row stays.
        click(form, "Del");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(f.tasks(), QStringList{"040|Define Users|1000000000"});
    }

    void prevScreenOnlyHidesUntilATaskCompletes()
    {
        AdminFixture f;
        f.addTask("041", "Assign", "1111111111");
        // The keeper holds one form across show calls; loaded() reports whether a form is being
        // kept.
        TaskFrmKeeper keeper;
        QString seen;
        // Shows the form, notes the code box and types into it, then leaves by Prev Screen.
        const auto showAndLeave = [&](const QString& typed) {
            // show runs a modal loop, so the checks are queued on a zero timer and run once the
            // form is the active modal widget; clicking Mode ends the loop.
            QTimer::singleShot(0, [&seen, typed] {
                QWidget* shown = QApplication::activeModalWidget();
                QVERIFY(shown);
                seen = textOf(*shown, "TaskCd");
                control<QComboBox>(*shown, "TaskCd")->setEditText(typed);
                click(*shown, "Mode");
            });
            keeper.show(f.state, f.dialogs, nullptr);
        };
        // The first show loads a form, and the keeper keeps it after Prev Screen.
        showAndLeave("04");
        QVERIFY(keeper.loaded());
        showAndLeave("05");
        // The second show finds the text the first one typed, so the form was hidden, not rebuilt.
        QCOMPARE(seen, QStringLiteral("04"));  // the same form, as it was left
        // A later task finishes and is logged.
        f.state.CurrentTaskCode = "041";
        // A task stamped as started and logged as completed five seconds later is what makes the
        // keeper drop the kept form.
        stampTaskStart(f.state, f.clock);
        f.clock.advanceSeconds(5);
        LogTaskCompletion(f.state, f.clock);
        showAndLeave("06");
        // The third show starts from an empty code box because the form was loaded anew.
        QCOMPARE(seen, QString());
        // unload releases the kept form, and loaded() then turns false.
        keeper.unload();
        QVERIFY(!keeper.loaded());
    }
};

QTEST_MAIN(TestTaskFrm)
#include "tst_taskfrm.moc"
