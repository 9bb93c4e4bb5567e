#pragma once
#include <vector>

namespace talvern::admin {

struct DemoTask {
    const char* TaskCode_Tc;
    const char* TaskTitle_Tc;
    const char* AccessCodes_Tc;  // one "1" (granted) or "0" (denied) per access level 0 to 9
};

// Access levels of the demo users.
inline constexpr const char* AccountantLevel = "1";
inline constexpr const char* OperatorLevel = "5";

// Every task code the main window knows, with access for the demo: level 0 everything; the
// accountant (level 1) all but defining tasks and initialising databases; the operators (level 5)
// data entry, the reports and their own settings, but no maintenance.
const std::vector<DemoTask>& demoTasks();

} // namespace talvern::admin
