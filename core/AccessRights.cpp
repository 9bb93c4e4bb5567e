/*
 * Turns the Tasks table into what a user may not use on the main window. compute clears the denial
 * state, reads Tasks with readTasks, and uses deniedEntries to pick the table entries whose rights
 * withhold the user's level. It passes them to deny, which marks DeniedTasks cells or records
 * codes and gathers the menu items and pictures to disable. deniesControl later checks a single
 * control against that state.
 */
#include "AccessRights.h"
#include "db/TableAccess.h"

namespace talvern {

namespace {

// Entries mark their DeniedTasks cell by default; the File entries that pass false are recorded by
// code in deny instead.
TaskAccessEntry entry(const char* code, QStringList menuItems = {}, QString picture = {}, bool marksCell = true)
{
    return TaskAccessEntry{QString::fromLatin1(code), std::move(menuItems), std::move(picture), marksCell};
}

QString item(const char* array, int index)
{
    return AccessRights::controlName(QString::fromLatin1(array), index);
}

// Tasks whose code is recognised but whose denial changes nothing.
TaskAccessEntry inert(const char* code)
{
    // With no controls and no cell, deny neither marks nor records these codes, which also keeps
    // "0A0", whose middle character has no digit value, out of the cell indexing.
    return entry(code, {}, {}, false);
}

std::vector<TaskAccessEntry> buildTable()
{
    std::vector<TaskAccessEntry> t{
        entry("000", {item("Db", 0)}),
        entry("001", {item("Db", 1)}),
        entry("002", {item("Db", 2)}),
        entry("003", {item("Db", 3)}),
        entry("004"),
        entry("010", {item("File", 1)}, item("Image0", 1), false),
        entry("020", {item("File", 2)}, item("Image0", 2), false),
        entry("030", {item("File", 3)}, item("Image0", 3), false),
        entry("040", {item("DataDefinitions", 0)}),
        entry("041", {item("DataDefinitions", 1)}),
        entry("042", {item("DataDefinitions", 2)}),
        entry("043"),
        entry("044"),
        entry("050", {item("Control", 0)}),
        entry("051"),
        entry("060", {item("File", 6)}, {}, false),
        entry("100", {item("Create", 0)}),
        entry("101", {item("Create", 1)}),
        entry("102", {item("Create", 2)}),
        entry("103"),
        entry("104"),
        // The profiles submenu opens the same maintenance as 110 and 111, so it goes with them.
        entry("110", {item("DataProf", 0)}),
        entry("111", {item("DataRef", 1), item("DataProf", 1)}),
        entry("112", {item("DataRef", 2)}),
    };
    for (const char* code : {"113", "114", "115", "116", "117", "118", "120", "121", "122", "123", "130", "131",
                             "300", "301", "302", "303", "310", "311", "340", "341", "342", "343", "350"})
        t.push_back(entry(code));
    for (const char* code : {"070", "080", "090", "0A0", "140", "150", "200", "201", "320", "330"})
        t.push_back(inert(code));
    return t;
}

} // namespace

bool AccessRights::grants(const QString& accessCodes, int level)
{
    // With "1010", levels 0 and 2 are granted, level 1 is not, and level 4 lies past the end and
    // is denied.
    return level >= 0 && level < accessCodes.size() && accessCodes.at(level) == u'1';
}

QString AccessRights::controlName(const QString& array, int index)
{
    return array + u'_' + QString::number(index);
}

const std::vector<TaskAccessEntry>& AccessRights::table()
{
    // Built on the first call only and never changed afterwards, so the entry pointers passed
    // between deniedEntries, deny and their callers stay valid.
    static const std::vector<TaskAccessEntry> t = buildTable();
    return t;
}

std::vector<const TaskAccessEntry*> AccessRights::deniedEntries(int accessLevel, const std::vector<TaskRow>& rows)
{
    std::vector<const TaskAccessEntry*> denied;
    for (const TaskRow& row : rows) {
        if (accessLevel < 0)
            continue;
        if (grants(row.AccessCodes_Tc, accessLevel))
            continue;
        // Every entry with exactly the row's code is taken; a code the table lacks denies nothing,
        // and a repeated row repeats its entries, which deny's removeDuplicates absorbs.
        for (const TaskAccessEntry& e : table()) {
            if (e.code == row.TaskCode_Tc)
                denied.push_back(&e);
        }
    }
    return denied;
}

AccessDenials AccessRights::deny(Kov1State& state, const std::vector<const TaskAccessEntry*>& entries)
{
    AccessDenials denials;
    for (const TaskAccessEntry* e : entries) {
        denials.menuItems << e->menuItems;
        if (!e->picture.isEmpty())
            denials.pictures << e->picture;
        if (e->marksCell) {
            // Code "112" marks DeniedTasks[1][1][2]; in the table only all-digit codes have
            // marksCell set.
            const int a = e->code.at(0).digitValue(), b = e->code.at(1).digitValue(), c = e->code.at(2).digitValue();
            state.DeniedTasks[a][b][c] = 1;
        } else if (!e->menuItems.isEmpty() || !e->picture.isEmpty()) {
            state.DeniedUncelledCodes << e->code;
        }
    }
    state.DeniedUncelledCodes.removeDuplicates();
    denials.menuItems.removeDuplicates();
    denials.pictures.removeDuplicates();
    return denials;
}

AccessDenials AccessRights::compute(Kov1State& state, Dialogs& dialogs)
{
    // Cleared before the early return so the system login or level 0 keeps no denial from an
    // earlier computation.
    state.DeniedTasks = {};
    state.DeniedUncelledCodes.clear();
    if (state.isSystemLogin() || state.AccessLevel == 0)
        return {};

    std::vector<TaskRow> rows;
    try {
        rows = readTasks(state.MainDbPath);
    } catch (const db::DbError& e) {
        dialogs.inform(QStringLiteral("The Tasks table could not be read (") + e.displayText() + QStringLiteral(");") +
                       state.NewLine + QStringLiteral("every task is denied to you."));
        // Every entry, inert ones included, goes to deny, so the returned lists name every control
        // the table holds.
        std::vector<const TaskAccessEntry*> all;
        for (const TaskAccessEntry& e2 : table())
            all.push_back(&e2);
        return deny(state, all);
    }
    return deny(state, deniedEntries(state.AccessLevel, rows));
}

bool AccessRights::deniesControl(const Kov1State& state, const QString& control, const QString& taskCode)
{
    // Checks the recorded code first, then every entry naming the control as a menu item or
    // picture; one denied entry is enough.
    if (!taskCode.isEmpty() && state.isDenied(taskCode))
        return true;
    for (const TaskAccessEntry& e : table()) {
        if ((e.menuItems.contains(control) || e.picture == control) && state.isDenied(e.code))
            return true;
    }
    return false;
}

std::vector<TaskRow> AccessRights::readTasks(const QString& mainDbPath)
{
    db::TableAccess tasks;
    tasks.Open(mainDbPath, QStringLiteral("Tasks"));
    std::vector<TaskRow> rows;
    // MoveNext runs after a failed row as well, so one bad row neither stops the loop nor drops
    // the rows after it.
    while (!tasks.EndOfSet()) {
        try {
            rows.push_back(
                TaskRow{tasks.FieldText(QStringLiteral("TaskCode_Tc")), tasks.FieldText(QStringLiteral("AccessCodes_Tc"))});
        } catch (const db::DbError&) {
            // A row that cannot be read grants and denies nothing.
        }
        tasks.MoveNext();
    }
    return rows;
}

} // namespace talvern
