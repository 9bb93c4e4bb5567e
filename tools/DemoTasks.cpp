/*
 * Supplies the demo's fixed task table: each entry pairs a three-character task code and a title
 * with an access string. The table is built once on the first call to demoTasks and returned by
 * reference, and its access strings come from the named constants above it.
 */
#include "DemoTasks.h"

namespace talvern::admin {

namespace {

// Access strings, level 0 first.
constexpr const char* Everyone = "1111111111";
// Each string is a run of ones from level 0 followed by zeros, so each constant covers a
// contiguous set of levels: SystemOnly level 0, Administration 0-1, Maintenance 0-2, Reference
// 0-3, Processing 0-4, DataEntry 0-6, and Everyone all ten.
constexpr const char* SystemOnly = "1000000000";
constexpr const char* Administration = "1100000000";
constexpr const char* Maintenance = "1110000000";
constexpr const char* Reference = "1111000000";
constexpr const char* Processing = "1111100000";
constexpr const char* DataEntry = "1111111000";

} // namespace

const std::vector<DemoTask>& demoTasks()
{
    // A function-local static, so it is built on the first call and the returned reference stays
    // valid for the program's life; entries are kept in code order, grouped by the first character
    // of the code.
    static const std::vector<DemoTask> tasks = {
        {"000", "Backup Database", Maintenance},
        {"001", "Restore Database", Maintenance},
        {"002", "Pack Database", Maintenance},
        {"003", "Select Database", Maintenance},
        {"004", "Initialize Database", SystemOnly},
        {"010", "Set Font", Everyone},
        {"020", "Printer Setup", Everyone},
        {"030", "Set System Variables", SystemOnly},
        {"040", "Define Users", Administration},
        {"041", "Assign Tasks to Access Levels", Administration},
        {"042", "Define Tasks", SystemOnly},
        {"043", "Set Score Grades", SystemOnly},
        {"044", "Set GPA Ranges", SystemOnly},
        {"050", "Audit Trail", Maintenance},
        {"051", "Altered Results", Maintenance},
        {"060", "Load Help Messages", Administration},
        {"070", "Reserved (File menu)", Everyone},
        {"080", "Reserved (File menu)", Everyone},
        {"090", "Reserved (File menu)", Everyone},
        {"0A0", "Reserved (File menu)", Everyone},
        {"100", "Edit Data", DataEntry},
        {"101", "Load Data / Edit Runs", DataEntry},
        {"102", "Edit Check", DataEntry},
        {"103", "Data Creation (spare)", DataEntry},
        {"104", "Data Creation (spare)", DataEntry},
        {"110", "Charts of Accounts", Reference},
        {"111", "Suppliers Codes", Reference},
        {"112", "Faculties/Units", Reference},
        {"113", "Departments", Reference},
        {"114", "Profiles (spare)", Reference},
        {"115", "Profiles (spare)", Reference},
        {"116", "Profiles (spare)", Reference},
        {"117", "Profiles (spare)", Reference},
        {"118", "Profiles (spare)", Reference},
        {"120", "Processing (spare)", Processing},
        {"121", "Processing (spare)", Processing},
        {"122", "Processing (spare)", Processing},
        {"123", "Processing (spare)", Processing},
        {"130", "Processing (spare)", Processing},
        {"131", "Processing (spare)", Processing},
        {"140", "Reserved (Data menu)", Everyone},
        {"150", "Reserved (Data menu)", Everyone},
        {"200", "Reserved", Everyone},
        {"201", "Reserved", Everyone},
        {"300", "Profile Report 1", DataEntry},
        {"301", "Profile Report 2", DataEntry},
        {"302", "Profile Report 3", DataEntry},
        {"303", "Profile Report 4", DataEntry},
        {"310", "Transactions Report 1", DataEntry},
        {"311", "Transactions Report 2", DataEntry},
        {"320", "Reserved (Reports menu)", Everyone},
        {"330", "Reserved (Reports menu)", Everyone},
        {"340", "Reports (spare)", DataEntry},
        {"341", "Reports (spare)", DataEntry},
        {"342", "Reports (spare)", DataEntry},
        {"343", "Reports (spare)", DataEntry},
        {"350", "Reports (spare)", DataEntry},
    };
    return tasks;
}

} // namespace talvern::admin
