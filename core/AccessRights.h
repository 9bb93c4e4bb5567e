#pragma once
#include "Kov1State.h"
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace talvern {

// Which task disables what on the main window, and which DeniedTasks cell it marks.
// Menu items are QActions and pictures are widgets, found by objectName: the control-array name
// and index joined by "_" ("Db_0", "Image0_1"); see controlName().
struct TaskAccessEntry {
    QString code;
    QStringList menuItems;
    QString picture;
    bool marksCell = false; // the cell is DeniedTasks[a][b][c] for the code's digits a, b, c
};

// One row of Tasks as the access rights read it.
struct TaskRow {
    QString TaskCode_Tc;
    QString AccessCodes_Tc;
};

// What a user may not use on the main window.
struct AccessDenials {
    QStringList menuItems;
    QStringList pictures;
};

class AccessRights {
public:
    static QString controlName(const QString& array, int index);
    static const std::vector<TaskAccessEntry>& table();

    // True when AccessCodes_Tc grants the task to the level: only a "1" at the level's position does.
    // A blank, a stray character or a missing position denies, as the access-level form shows it
    // unticked, so a damaged right never opens a task.
    static bool grants(const QString& accessCodes, int level);

    // The entries of the table that the rows deny to an access level: the level's character of
    // AccessCodes_Tc is anything but "1", and the code is one of the table's, exactly.
    static std::vector<const TaskAccessEntry*> deniedEntries(int accessLevel, const std::vector<TaskRow>& rows);

    // Resets DeniedTasks; for a restricted user reads Tasks of the main database, marks the cells of
    // the denied tasks and returns what to disable. The system login and level 0 are never
    // restricted. When Tasks cannot be read at all, the user is told so and every task is denied.
    static AccessDenials compute(Kov1State& state, Dialogs& dialogs);
    // Marks the cells and collects the controls of the given entries.
    static AccessDenials deny(Kov1State& state, const std::vector<const TaskAccessEntry*>& entries);

    // True when the control, or the task code it records, belongs to a task denied to the user:
    // the main window then runs nothing, whichever menu item, picture or list item asked.
    static bool deniesControl(const Kov1State& state, const QString& control, const QString& taskCode);

    // Reads TaskCode_Tc and AccessCodes_Tc of every row; a row that fails to read is passed over.
    // Throws db::DbError when the table cannot be opened.
    static std::vector<TaskRow> readTasks(const QString& mainDbPath);
};

} // namespace talvern
