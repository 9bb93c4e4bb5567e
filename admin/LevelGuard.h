#pragma once
#include "core/AccessRights.h"
#include "core/Kov1State.h"
#include <QString>
#include <vector>

namespace talvern {

// What a logged-in user may hand out on the administration forms, so nobody raises his own rights.
// Only "1" grants a task to a level where the user's own rights are judged, while anything but "0"
// counts as granting where a level he hands out is judged: an odd or missing character never
// tips a decision towards more rights.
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

    static bool grants(const QString& accessCodes, int level);      // the character is "1"
    static bool mayGrant(const QString& accessCodes, int level);    // the character is not "0"

private:
    const Kov1State& editor_;
    std::vector<TaskRow> tasks_;
};

} // namespace talvern
