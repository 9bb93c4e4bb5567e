/*
 * Maintains the task list. An editable combo holds the list lines, which logic_.load fills once in
 * the constructor. Every edit of the code goes to logic_.codeChanged. Leaving the code box runs
 * LookUpTask, which fills the title when the task exists. Save, Enter in the title and Delete all
 * call SaveTask, with Delete first setting state_.EditMode to 3. SaveTask passes the code, title
 * and message text to logic_.save, then applies the returned Outcome to the list, the fields and
 * the focus. TaskFrmKeeper keeps one form and rebuilds it whenever state.TasksCompleted has moved
 * since that form was made.
 */
#include "TaskFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "reference/forms/MaintenanceForm.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace talvern {

TaskFrm::TaskFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), dialogs_(dialogs),
      logic_(state, dialogs), TaskCd(named(new QComboBox(this), "TaskCd")),
      TaskName(named(new QLineEdit(this), "TaskName")), Del(named(new QPushButton(QStringLiteral("&Delete"), this), "Del")),
      Save(named(new QPushButton(QStringLiteral("&Save"), this), "Save")),
      ClearData(named(new QPushButton(QStringLiteral("&Clear Data"), this), "ClearData")),
      Mode(named(new QPushButton(QStringLiteral("&Prev Screen"), this), "Mode")), Message(named(new QLabel(this), "Message"))
{
    setWindowTitle(QStringLiteral("Create/Modify Task Profile"));
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(192, 255, 255); } * { font-weight: bold; }"));
    // NoInsert keeps Enter from adding the typed code as a list line, and removing the completer
    // stops list lines being suggested while typing.
    TaskCd->setEditable(true);
    TaskCd->setInsertPolicy(QComboBox::NoInsert);
    TaskCd->setCompleter(nullptr);
    TaskCd->setMinimumContentsLength(40);
    TaskCd->setStyleSheet(QStringLiteral("color: blue"));
    TaskCd->installEventFilter(this);
    TaskName->setMaxLength(40);
    TaskName->setStyleSheet(QStringLiteral("color: blue"));
    // Delete stays disabled until a look-up finds the task.
    Del->setEnabled(false);
    // Enter in the title saves; no button is the default.
    for (QPushButton* b : {Del, Save, ClearData, Mode})
        b->setAutoDefault(false);
    Message->setAlignment(Qt::AlignCenter);
    Message->setStyleSheet(QStringLiteral("color: rgb(192, 0, 192)"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(namedLabel("Label1", QStringLiteral("Task Code:"), this), 0, 0);
    grid->addWidget(TaskCd, 0, 1);
    grid->addWidget(namedLabel("Label2", QStringLiteral("TaskTitle:"), this), 1, 0);
    grid->addWidget(TaskName, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Del, Save, ClearData, Mode})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(Message, 3, 0, 1, 2);

    connect(TaskCd, &QComboBox::editTextChanged, this, [this](const QString& text) { codeChanged(text); });
    // Picking a list line moves straight on to the title.
    connect(TaskCd, &QComboBox::activated, this, [this] { TaskName->setFocus(); });
    connect(TaskName, &QLineEdit::textChanged, this, [this] { logic_.titleChanged(); });
    connect(TaskName, &QLineEdit::returnPressed, this, [this] { SaveTask(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveTask(); });
    connect(Del, &QPushButton::clicked, this, [this] {
        state_.EditMode = 3;
        SaveTask();
    });
    connect(ClearData, &QPushButton::clicked, this, [this] { ClearTaskFields(); });
    connect(Mode, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    CentreForm(*this);
    QStringList lines;
    // The list is filled only if the load succeeded. Signals are blocked so codeChanged does not
    // run. Adding items to an empty combo makes the first one current, so the edit text is cleared
    // afterwards.
    if (guarded(dialogs_, [&] { lines = logic_.load(); })) {
        const QSignalBlocker quiet(TaskCd);
        TaskCd->addItems(lines);
        TaskCd->setEditText(QString());
    }
}

void TaskFrm::codeChanged(const QString& text)
{
    // logic_ is told of every text, including ones the form sets itself, so its state follows the
    // box.
    const TaskMaintenance::CodeText rule = logic_.codeChanged(text);
    // Only typing moves on or is refused; a text the form sets itself goes by quietly.
    if (!TaskCd->hasFocus())
        return;
    if (rule == TaskMaintenance::CodeText::MoveOn) {
        TaskName->setFocus();
    } else if (rule == TaskMaintenance::CodeText::Refused) {
        dialogs_.inform(QStringLiteral("Task Code should be three digits"));
        TaskCd->setFocus();
    }
}

// The edit mode is reset to 0 and Delete is disabled before anything else, so an empty code leaves
// both that way. The box is rewritten only when codeOf changes the text.
void TaskFrm::LookUpTask()
{
    state_.EditMode = 0;
    Del->setEnabled(false);
    if (TaskCd->currentText().isEmpty())
        return;
    const QString code = TaskMaintenance::codeOf(TaskCd->currentText());
    if (code != TaskCd->currentText())
        TaskCd->setEditText(code);
    if (const std::optional<QString> title = logic_.lookUp(code)) {
        Del->setEnabled(true);
        TaskName->setText(*title);
    }
}

// MessageText is cleared first so that checksFailed reflects only this save. The look-up resets
// EditMode to 0; a delete request whose look-up left mode 2 is set back to 3.
void TaskFrm::SaveTask()
{
    state_.MessageText.clear();
    const int modeOnEntry = state_.EditMode;
    if (logic_.entryState() == 1) {
        LookUpTask();
        if (modeOnEntry == 3 && state_.EditMode == 2)
            state_.EditMode = 3;
    }
    QString status = Message->text();
    TaskMaintenance::Outcome outcome;
    const QString code = TaskMaintenance::codeOf(TaskCd->currentText());
    // If save throws, the message, list and fields stay as they were.
    if (!guarded(dialogs_, [&] { outcome = logic_.save(code, TaskName->text(), status); }))
        return;
    Message->setText(status);
    const bool checksFailed = !state_.MessageText.isEmpty();
    if (!outcome.addedListLine.isEmpty())
        addListLine(outcome.addedListLine);
    // For a deletion, the fields are cleared only when the deleted code is also found and removed
    // from the list.
    if (outcome.stored || (!outcome.deletedCode.isEmpty() && removeListLine(outcome.deletedCode)))
        ClearTaskFields();
    // If no check failed and a button holds the focus, the focus stays on that button.
    if (!checksFailed && isCommandButton(focusWidget()))
        return;
    if (outcome.focus == TaskMaintenance::Outcome::Focus::Code)
        TaskCd->setFocus();
    else if (outcome.focus == TaskMaintenance::Outcome::Focus::Title)
        TaskName->setFocus();
}

// The focus move and the KeyIsValid reset happen only when the focus is not on a command button.
void TaskFrm::ClearTaskFields()
{
    Del->setEnabled(false);
    TaskCd->setEditText(QString());
    TaskName->clear();
    if (!isCommandButton(focusWidget())) {
        TaskCd->setFocus();
        state_.KeyIsValid = false;
    }
}

// Adding an item to an empty combo would replace the typed text, so the text is saved and put back
// with signals blocked.
void TaskFrm::addListLine(const QString& line)
{
    const QString text = TaskCd->currentText();
    const QSignalBlocker quiet(TaskCd);
    TaskCd->addItem(line);
    TaskCd->setEditText(text);
}

// Removes only the first line whose code matches, keeping the typed text. It returns false when no
// line matches.
bool TaskFrm::removeListLine(const QString& code)
{
    for (int i = 0; i < TaskCd->count(); ++i) {
        if (TaskMaintenance::codeOf(TaskCd->itemText(i)) == code) {
            const QString text = TaskCd->currentText();
            const QSignalBlocker quiet(TaskCd);
            TaskCd->removeItem(i);
            TaskCd->setEditText(text);
            return true;
        }
    }
    return false;
}

// The look-up runs without consuming the event, so the focus change still goes through.
bool TaskFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TaskCd && isFocusLeaving(event))
        LookUpTask();
    return QDialog::eventFilter(watched, event);
}

TaskFrmKeeper::~TaskFrmKeeper()
{
    unload();
}

// For example, a form made when TasksCompleted was 5 is deleted and rebuilt once it reads 6, so
// its list is loaded again. Otherwise the same form, with its fields, is shown again.
void TaskFrmKeeper::show(Kov1State& state, Dialogs& dialogs, QWidget* parent)
{
    if (form_ && state.TasksCompleted != loadedAt_)
        unload();
    if (!form_) {
        form_ = new TaskFrm(state, dialogs, parent);
        loadedAt_ = state.TasksCompleted;
    }
    form_->exec();
}

void TaskFrmKeeper::unload()
{
    // Deleting a null pointer does nothing, so unload can run when no form exists.
    delete form_.data();
    form_.clear();
}

} // namespace talvern
