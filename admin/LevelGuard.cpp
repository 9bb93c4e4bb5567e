/*
 * Decides which access codes a restricted editor may hand out. The task rows are read once at
 * construction, or passed in, and are checked against each level asked for.
 */
#include "LevelGuard.h"

namespace talvern {

LevelGuard::LevelGuard(const Kov1State& editor) : editor_(editor)
{
    // An unrestricted editor never consults the tasks, so they are not read.
    if (!unrestricted())
        tasks_ = AccessRights::readTasks(editor.MainDbPath);
}

LevelGuard::LevelGuard(const Kov1State& editor, std::vector<TaskRow> tasks) : editor_(editor), tasks_(std::move(tasks))
{
}

bool LevelGuard::unrestricted() const
{
    return editor_.isSystemLogin() || editor_.AccessLevel == 0;
}

bool LevelGuard::mayGrant(const QString& accessCodes, int level)
{
    // A level outside the string counts as granting. With codes "1000", level 2 finds '0' and
    // gives false, and level 7 gives true.
    return !(level >= 0 && level < accessCodes.size() && accessCodes.at(level) == u'0');
}

bool LevelGuard::editorDenied(const QString& accessCodes) const
{
    return !unrestricted() && !AccessRights::grants(accessCodes, editor_.AccessLevel);
}

bool LevelGuard::mayHandOut(const QString& accessCode) const
{
    if (unrestricted())
        return true;
    // digitValue is -1 for a non-digit, so "A" passes. "0" is refused, and "3" is checked against
    // every task the editor is denied.
    const int level = accessCode.isEmpty() ? -1 : accessCode.at(0).digitValue();
    if (level < 0)
        return true;
    if (level == 0)
        return false;
    for (const TaskRow& task : tasks_) {
        if (editorDenied(task.AccessCodes_Tc) && mayGrant(task.AccessCodes_Tc, level))
            return false;
    }
    return true;
}

} // namespace talvern
