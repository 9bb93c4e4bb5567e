/*
 * Applies the task form's rules to table Tasks of the main database through a MaintenanceSession.
 * codeChanged resets the mode on every edit of the code box. lookUp then sets EditMode 1 or 2 from
 * whether the code is found, leaving its row current. save checks the boxes against that mode and
 * the current row before adding, renaming or deleting. Deleting is refused for codes the menus
 * check.
 */
#include "TaskMaintenance.h"
#include "core/AccessRights.h"
#include "core/Kov1.h"

namespace talvern {

namespace {

const MaintenanceTable& tasksTable()
{
    // Built once and shared: key column TaskCode_Tc, text column TaskTitle_Tc, the other members
    // empty or zero.
    static const MaintenanceTable table{QStringLiteral("Tasks"), QStringLiteral("TaskCode_Tc"),
                                        QStringLiteral("TaskTitle_Tc"), {}, 0, {}, 0, {}};
    return table;
}

constexpr int OldCodeWidth = 4;

bool isTaskCode(const QString& code)
{
    // Exactly three characters, each a digit; IsAllDigits gives 1 for a match.
    return code.size() == TaskMaintenance::CodeWidth && IsAllDigits(code) == 1;
}

} // namespace

TaskMaintenance::TaskMaintenance(Kov1State& state, Dialogs& dialogs)
    : state_(state), dialogs_(dialogs), session_(tasksTable(), state.MainDbPath, {})
{
}

QString TaskMaintenance::listLine(const QString& code, const QString& title)
{
    return code + QStringLiteral(" - ") + title;
}

QStringList TaskMaintenance::load()
{
    // The listing reuses the session's own row access, so the session's current row is released
    // before the list query replaces it.
    db::TableAccess& tasks = session_.rows();
    session_.release();
    tasks.Open(state_.MainDbPath, QStringLiteral("Select * from Tasks order by TaskCode_Tc"));
    QStringList lines;
    for (; !tasks.EndOfSet(); tasks.MoveNext())
        lines << listLine(tasks.FieldText(QStringLiteral("TaskCode_Tc")), tasks.FieldText(QStringLiteral("TaskTitle_Tc")));
    return lines;
}

TaskMaintenance::CodeText TaskMaintenance::codeChanged(const QString& text)
{
    // Any edit drops the mode to 0, so save refuses until the code is looked up again.
    state_.EditMode = 0;
    entryState_ = 1;
    if (text.trimmed().isEmpty())
        return CodeText::Stays;
    // Only the first three characters are tested: "12" stays, "123" and "1234" move on, while
    // "12a" and "1a" are refused.
    if (IsAllDigits(text.left(CodeWidth)) == 1)
        return text.size() >= CodeWidth ? CodeText::MoveOn : CodeText::Stays;
    return CodeText::Refused;
}

QString TaskMaintenance::codeOf(const QString& text)
{
    // "001 - Title" gives "001"; "0012 - Title" gives "0012"; "00123" gives "0012".
    return text.section(u' ', 0, 0).left(OldCodeWidth);
}

std::optional<QString> TaskMaintenance::lookUp(const QString& code)
{
    state_.EditMode = 0;
    session_.release();
    if (code.isEmpty())
        return std::nullopt;
    // The quote check comes before any database access.
    if (ContainsQuote(code)) {
        dialogs_.inform(QStringLiteral("Quote not allowed in field"));
        return std::nullopt;
    }
    try {
        if (!session_.lookUp(code)) {
            state_.EditMode = 1;
            return std::nullopt;
        }
        state_.EditMode = 2;
        return session_.currentText(QStringLiteral("TaskTitle_Tc"));
    } catch (const db::DbError& e) {
        state_.EditMode = 0;
        session_.release();
        dialogs_.inform(e.displayText());
        return std::nullopt;
    }
}

bool TaskMaintenance::isMenuTask(const QString& code)
{
    const QString trimmed = code.trimmed();
    // The trimmed code is compared with the code of each entry in the main window's access table.
    for (const TaskAccessEntry& entry : AccessRights::table()) {
        if (entry.code == trimmed)
            return true;
    }
    return false;
}

QString TaskMaintenance::menuTaskMessage(const QString& code)
{
    return QStringLiteral("Task ") + code + QStringLiteral(" is used by the menus; it cannot be deleted");
}

TaskMaintenance::Outcome TaskMaintenance::save(const QString& code, const QString& title, QString& status)
{
    using Focus = Outcome::Focus;
    Outcome outcome;
    const int mode = state_.EditMode;
    QString& messages = state_.MessageText;
    messages.clear();
    bool codeFailed = false;
    // A quote in either box counts as a code failure, so the focus goes to the code box even when
    // only the title held it.
    if (ContainsQuote(code) || ContainsQuote(title)) {
        messages += QStringLiteral("Quote not allowed in data") + state_.NewLine;
        codeFailed = true;
    }
    // A new task takes the code as typed, and every code is three digits.
    if (code.isEmpty() || mode == 0 || (mode == 1 && !isTaskCode(code)) || (mode != 1 && !session_.hasCurrent())) {
        messages += QStringLiteral("Task Code is not valid") + state_.NewLine;
        codeFailed = true;
    }
    if (title.isEmpty())
        messages += QStringLiteral("Task Name should not be blank") + state_.NewLine;
    if (!messages.isEmpty()) {
        // A refused delete falls back to rename, with the row still current.
        if (state_.EditMode == 3)
            state_.EditMode = 2;
        dialogs_.inform(messages);
        // The focus goes to the code box after any code failure, to the title box after a blank
        // title when adding, and otherwise stays put.
        outcome.focus = codeFailed ? Focus::Code : (mode == 1 ? Focus::Title : Focus::None);
        return outcome;
    }

    switch (mode) {
    case 1:
        session_.release();
        // SubSys "0": the access-level form pages through such tasks only.
        session_.save({{QStringLiteral("TaskCode_Tc"), code},
                       {QStringLiteral("TaskTitle_Tc"), title},
                       {QStringLiteral("AccessCodes_Tc"), QStringLiteral("1000000000")},
                       {QStringLiteral("SubSys"), QStringLiteral("0")}},
                      {});
        session_.release();
        status = QStringLiteral("Last Task Code record added = ") + code;
        outcome.addedListLine = listLine(code, title);
        outcome.stored = true;
        break;
    case 2:
        session_.save({}, {{QStringLiteral("TaskTitle_Tc"), title}});
        session_.release();
        status = QStringLiteral("Last Task Code record modified = ") + code;
        outcome.stored = true;
        break;
    case 3:
        // After a delete attempt, whether refused, declined or done, the focus returns to the code
        // box.
        outcome.focus = Focus::Code;
        if (isMenuTask(code)) {
            dialogs_.inform(menuTaskMessage(code));
            break;
        }
        if (!dialogs_.askYesNo(QStringLiteral("Delete Record? Please Confirm."), QStringLiteral("Delete Confirmation")))
            break;
        // When deleteCurrent returns false, there is no status and no deletedCode; stored stays
        // false for every delete.
        if (session_.deleteCurrent(code)) {
            status = QStringLiteral("Last Task Code Deleted = ") + code;
            outcome.deletedCode = code;
        }
        break;
    default:
        break;
    }
    return outcome;
}

} // namespace talvern
