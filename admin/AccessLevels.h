#pragma once
#include "core/Kov1State.h"
#include "platform/Dialogs.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace talvern {

// One task on the access-level page: its code and title as stored, a tick per access level 0 to
// 9, and which ticks the user may not change.
struct AccessRow {
    QString code;
    QString title;
    std::array<bool, 10> ticks{};
    std::array<bool, 10> locked{};

    // The AccessCodes_Tc text the ticks stand for: "1" ticked, "0" not, level 0 first.
    QString accessCodes() const;
};

// The pages of Tasks ten at a time and their saving, for the access-level form. Each query is
// over the tasks whose SubSys is "0" or the current subsystem, in code order compared as text;
// every code reaches SQL as a parameter. Reading throws db::DbError.
class AccessLevels {
public:
    static constexpr int PageRows = 10;

    AccessLevels(Kov1State& state, Dialogs& dialogs);

    // The page from a start code: codes from it on, or that code alone (whatever its SubSys).
    std::vector<AccessRow> page(const QString& startCode, bool thatCodeOnly);
    // The up to ten tasks after a code, and the up to ten just before one (in ascending order).
    std::vector<AccessRow> after(const QString& lastCode);
    std::vector<AccessRow> before(const QString& firstCode);

    // Writes the page's rows: an unknown code is added, an empty title deletes the task (a task
    // of the menus excepted), a changed title or set of ticks is stored. Stops at the first
    // database failure, shown with ", Error Number = ". Returns the counts line of the rows done.
    QString save(const std::vector<AccessRow>& rows);

    static QString countsLine(int additions, int modifications, int deletions);
    // The boxes of a level that cannot be changed on any row: levels 0 and 9, and the user's own
    // level unless he is the system login or level 0.
    bool columnLocked(int level) const;

private:
    std::vector<AccessRow> read(const QString& where, std::vector<QString> parameters, const QString& order, bool reversed);
    // May the user store these ticks over a task stored with `stored`?
    bool mayStore(const QString& stored, const QString& wanted) const;

    Kov1State& state_;
    Dialogs& dialogs_;
};

} // namespace talvern
