/*
 * Reads the Tasks table a page at a time into rows of ten level ticks for the access-level form,
 * and writes edited rows back. page, after and before each build a WHERE condition, its parameters
 * and an order clause and hand them to read. read queries, decodes each task's AccessCodes_Tc text
 * into ticks and marks the boxes the user may not change. save walks the rows and adds, deletes or
 * updates each task by code, with mayStore deciding whether changed ticks may be written. It
 * returns the line built by countsLine.
 */
#include "AccessLevels.h"
#include "LevelGuard.h"
#include "TaskMaintenance.h"
#include "core/db/TableAccess.h"
#include <algorithm>

namespace talvern {

namespace {
// Levels run from 0 to 9, one for each entry of AccessRow's ten-element arrays; columnLocked locks
// both ends.
constexpr int FirstLevel = 0;
constexpr int LastLevel = 9;
const QString NotAllowed = QStringLiteral("Not allowed to perform the specified task");
} // namespace

// Builds one character per level in array order. For example, ticks at levels 1 and 3 only give
// "0101000000".
QString AccessRow::accessCodes() const
{
    QString codes;
    for (const bool tick : ticks)
        codes += tick ? u'1' : u'0';
    return codes;
}

AccessLevels::AccessLevels(Kov1State& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {}

// Parameters are bound as text, in order, to the ? marks of where. order is appended directly
// after the condition, and the row count is capped at PageRows. When reversed is set, the rows are
// flipped after reading, so a query run in descending order comes back ascending.
std::vector<AccessRow> AccessLevels::read(const QString& where, std::vector<QString> parameters, const QString& order,
                                          bool reversed)
{
    std::vector<db::Value> values;
    for (const QString& p : parameters)
        values.push_back(db::text(p));
    db::TableAccess tasks;
    tasks.Open(state_.MainDbPath,
               QStringLiteral("Select * from Tasks where %1%2 limit %3").arg(where, order).arg(PageRows), values);
    // One guard serves the whole page; its editorDenied answer on a task's stored codes locks
    // every box of that row.
    const LevelGuard guard(state_, {});
    std::vector<AccessRow> rows;
    for (; !tasks.EndOfSet(); tasks.MoveNext()) {
        AccessRow row;
        row.code = tasks.FieldText(QStringLiteral("TaskCode_Tc"));
        row.title = tasks.FieldText(QStringLiteral("TaskTitle_Tc"));
        const QString codes = tasks.FieldText(QStringLiteral("AccessCodes_Tc"));
        // Only "1" ticks a box: an odd or missing character shows as denied, as it is saved.
        const bool rowLocked = guard.editorDenied(codes);
        // A box is locked when its row or its level's column is locked, so either reason alone
        // keeps the user from changing it.
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            row.ticks[level] = AccessRights::grants(codes, level);
            row.locked[level] = rowLocked || columnLocked(level);
        }
        rows.push_back(row);
    }
    if (reversed)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

namespace {
// Matches tasks common to every subsystem (SubSys '0') and those of the subsystem bound to its ?
// mark.
QString subSystemCondition()
{
    return QStringLiteral("(SubSys = '0' or SubSys = ?)");
}
} // namespace

// With thatCodeOnly, the one code is fetched with no subsystem filter and no order. Otherwise the
// page starts at startCode itself, inclusive.
std::vector<AccessRow> AccessLevels::page(const QString& startCode, bool thatCodeOnly)
{
    if (thatCodeOnly)
        return read(QStringLiteral("TaskCode_Tc = ?"), {startCode}, {}, false);
    return read(QStringLiteral("TaskCode_Tc >= ? and ") + subSystemCondition(),
                {startCode, QString::number(state_.SubSystemNo)}, QStringLiteral(" order by TaskCode_Tc"), false);
}

std::vector<AccessRow> AccessLevels::after(const QString& lastCode)
{
    return read(QStringLiteral("TaskCode_Tc > ? and ") + subSystemCondition(),
                {lastCode, QString::number(state_.SubSystemNo)}, QStringLiteral(" order by TaskCode_Tc"), false);
}

// Reads downward from just below firstCode, and read then reverses the rows. For example, with
// codes A to Z and firstCode M, it reads L down to C and returns C to L.
std::vector<AccessRow> AccessLevels::before(const QString& firstCode)
{
    return read(QStringLiteral("TaskCode_Tc < ? and ") + subSystemCondition(),
                {firstCode, QString::number(state_.SubSystemNo)}, QStringLiteral(" order by TaskCode_Tc desc"), true);
}

// Levels 0 and 9 are locked for everyone. The user's own level is locked as well unless the guard
// reports him unrestricted.
bool AccessLevels::columnLocked(int level) const
{
    return level == FirstLevel || level == LastLevel || (!LevelGuard(state_, {}).unrestricted() && level == state_.AccessLevel);
}

// For example, (1, 2, 0) gives "1 Addition(s), 2 Modification(s), and 0 Deletion(s) effected".
QString AccessLevels::countsLine(int additions, int modifications, int deletions)
{
    return QString::number(additions) + QStringLiteral(" Addition(s), ") + QString::number(modifications) +
           QStringLiteral(" Modification(s), and ") + QString::number(deletions) + QStringLiteral(" Deletion(s) effected");
}

// Only new grants are checked, so removing a tick is never refused here. For example, a restricted
// user at level 3 going from "0000000000" to "0001000000" is refused, because level 3 is his own.
bool AccessLevels::mayStore(const QString& stored, const QString& wanted) const
{
    const LevelGuard guard(state_, {});
    if (guard.unrestricted())
        return true;
    // Refused: any level newly granted a task the user is denied, or his own level newly granted anything.
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const bool newlyGranted = AccessRights::grants(wanted, level) && !AccessRights::grants(stored, level);
        if (newlyGranted && (guard.editorDenied(stored) || level == state_.AccessLevel))
            return false;
    }
    return true;
}

// Rows with a blank code are skipped. A code with no stored task is added with SubSys "0". An
// empty title deletes the task unless TaskMaintenance reports it as a menu task. Otherwise, the
// title (compared ignoring case) and the codes are written only when either differs and mayStore
// allows it.
QString AccessLevels::save(const std::vector<AccessRow>& rows)
{
    int additions = 0, modifications = 0, deletions = 0;
    QString line;
    try {
        for (const AccessRow& row : rows) {
            if (!row.code.trimmed().isEmpty()) {
                const QString wanted = row.accessCodes();
                db::TableAccess tasks;
                tasks.Open(state_.MainDbPath, QStringLiteral("Select * from Tasks where TaskCode_Tc = ?"),
                           {db::text(row.code)});
                if (tasks.EndOfSet()) {
                    tasks.AddNew();
                    tasks.SetFieldText(QStringLiteral("TaskCode_Tc"), row.code);
                    tasks.SetFieldText(QStringLiteral("TaskTitle_Tc"), row.title);
                    tasks.SetFieldText(QStringLiteral("AccessCodes_Tc"), wanted);
                    tasks.SetFieldText(QStringLiteral("SubSys"), QStringLiteral("0"));
                    tasks.Update();
                    ++additions;
                } else if (row.title.isEmpty()) {
                    if (TaskMaintenance::isMenuTask(row.code)) {
                        dialogs_.inform(TaskMaintenance::menuTaskMessage(row.code));
                    } else {
                        tasks.Delete();
                        ++deletions;
                    }
                } else {
                    const QString stored = tasks.FieldText(QStringLiteral("AccessCodes_Tc"));
                    const bool changed = tasks.FieldText(QStringLiteral("TaskTitle_Tc")).compare(row.title, Qt::CaseInsensitive) != 0 ||
                                         stored != wanted;
                    if (changed && !mayStore(stored, wanted)) {
                        dialogs_.inform(NotAllowed);
                    } else if (changed) {
                        tasks.Edit();
                        tasks.SetFieldText(QStringLiteral("TaskTitle_Tc"), row.title);
                        tasks.SetFieldText(QStringLiteral("AccessCodes_Tc"), wanted);
                        tasks.Update();
                        ++modifications;
                    }
                }
            }
            // The line is refreshed after every row, so when a database error ends the loop it
            // still holds the counts of the rows done before it.
            line = countsLine(additions, modifications, deletions);
        }
    } catch (const db::DbError& e) {
        dialogs_.inform(e.message() + QStringLiteral(", Error Number = ") + QString::number(e.number()));
    }
    return line;
}

} // namespace talvern
