/*
 * Adds three users at access levels 3, 5 and 1 and two tasks to AdminFixture's files. A test can
 * then add audit rows of a user, a task, start and finish dates and times.
 */
#pragma once
#include "AdminFixture.h"

// Users and audit rows for the tasks-performed report.
struct AuditFixture : AdminFixture {
    AuditFixture()
    {
        addUser("001", "Okafor", "3");
        addUser("002", "Bamidele", "5");
        addUser("003", "Adeyemi", "1");
        addTask("040", "Define Users", "1111111111");
        addTask("050", "Audit Trail", "1111111111");
    }

    // Dates are yyyymmdd numbers, such as 20260602, stored as their decimal text; times default to
    // 09:00:00 and 09:05:00.
    void addAudit(const QString& user, const QString& task, int start, int finish, const QString& startTime = "09:00:00",
                  const QString& finishTime = "09:05:00")
    {
        files.execute(QStringLiteral("INSERT INTO Audit (UserCode_At, TaskCode_At, StartDate_At, FinishDate_At, "
                                     "StartTime_At, FinishTime_At) VALUES (?, ?, ?, ?, ?, ?)"),
                      {user, task, QString::number(start), QString::number(finish), startTime, finishTime});
    }
};
