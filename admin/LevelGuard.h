#pragma once
#include "core/AccessRights.h"
#include "core/Kov1State.h"
#include <QString>
#include <vector>

namespace talvern {

// What a logged-in user may hand out on the administration forms, so nobody raises his own rights.
// The editor's own rights are read as the main window reads them (only "1" grants), while a level
// he hands out counts as holding a task wherever its character is not "0": an odd or missing
// character never tips a decision towards more rights.
class LevelGuard {
public:
    // The tasks as they stand; throws db::DbError when Tasks cannot be read.
    explicit LevelGuard(const Kov1State& editor);
    LevelGuard(const Kov1State& editor, std::vector<TaskRow> tasks);

    // The system login and level 0 are never restricted.
    bool unrestricted() const;
    // True when the editor may give a user this access code: level 0 only by the system login or a
    // level-0 user; another level only when it grants no task the editor's own level is denied.
    // A code that is not a digit grants nothing and passes.
    bool mayHandOut(const QString& accessCode) const;
    // True when the editor's own level is denied this task.
    bool editorDenied(const QString& accessCodes) const;

    static bool mayGrant(const QString& accessCodes, int level);    // the character is not "0"

private:
    const Kov1State& editor_;
    std::vector<TaskRow> tasks_;
};

} // namespace talvern
