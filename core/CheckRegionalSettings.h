#pragma once
#include "EndProgram.h"
#include "Kov1State.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace talvern {

// Checks that dates read and write day-first with a four-digit year. Accepted: takes the company
// name of the system-variables record into ReportCompanyName and clears the audit stamp; returns
// true. Not accepted: shows the regional-formats message, calls endProgram and returns false.
// Since the program formats dates itself the check fails only when the system date is unusable.
bool CheckRegionalSettings(Kov1State& state, const QString& companyName, const Clock& clock, Dialogs& dialogs,
                           const EndProgram& endProgram);

} // namespace talvern
