#pragma once
#include "ProcessPeriod.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace talvern {

// Program-wide state the forms exchange, with the names the rest of the system uses.
// One instance is owned by the application and handed to what needs it; tests make a fresh one.
struct Kov1State {
    // Process period and database paths (set by SetInitialVariables). The trial balance alone
    // changes the period afterwards: its previous run, to the run of the last period computed.
    ProcessPeriod Period;
    QString AppDir;                 // the data directory, with its trailing separator
    QString MainDbPath;             // Kov<year>.db
    QString DataDbPath;             // DATN<year>.db
    QString MergedDbPath;           // MDAN<year>.db

    // Logged-in user.
    QString CurrentUserCode;        // SystemLoginCode for the system login
    std::int16_t AccessLevel = 0;
    std::int16_t SubSystemNo = 0;
    // DeniedTasks[a][b][c] is 1 when the task with code digits a, b, c is denied.
    std::array<std::array<std::array<std::int16_t, 9>, 9>, 4> DeniedTasks{};
    // Denied task codes that mark no cell ("010" Set Font, "060" Load Help Messages, ...): the main
    // window still refuses to run them, whatever asks.
    QStringList DeniedUncelledCodes;

    // Audit stamp.
    QString CurrentTaskCode;
    std::int32_t TaskStartDate = 0; // yyyymmdd; 0 when none
    QString TaskStartTime;          // HH:mm:ss; "" when none
    // How often LogTaskCompletion has finished a task: a task form kept open between showings
    // (the task form) is dropped once a later task has finished.
    std::uint32_t TasksCompleted = 0;

    // Report settings.
    QString ReportCompanyName;
    QString ReportFontName;
    std::int16_t ReportFontSize = 0;

    // Shared scratch values.
    QString NewLine;                // "\r\n"
    QString MessageText;
    std::int16_t EditMode = 0;      // 0 none, 1 add, 2 modify, 3 delete
    bool KeyIsValid = false;
    bool ClearingFields = false;
    QStringList MonthNames;         // "All", "January".."December" once LoadLookupTables has run

    static inline const QString SystemLoginCode = QStringLiteral("000");
    bool isSystemLogin() const { return CurrentUserCode == SystemLoginCode; }

    bool isDenied(const QString& taskCode) const
    {
        if (DeniedUncelledCodes.contains(taskCode))
            return true;
        if (taskCode.size() != 3)
            return false;
        const int a = taskCode[0].digitValue(), b = taskCode[1].digitValue(), c = taskCode[2].digitValue();
        if (a < 0 || a > 3 || b < 0 || b > 8 || c < 0 || c > 8)
            return false;
        return DeniedTasks[a][b][c] == 1;
    }
};

} // namespace talvern
