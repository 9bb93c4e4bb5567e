#pragma once
#include "core/TaskContext.h"
#include <QString>

namespace talvern {

// A task the main window asks for: which form (or computation) and what it is handed.
struct TaskRequest {
    QString form;      // "ChartFrm", "EditForm", "ComputeTriabalance", ...
    QString caption;   // the task as the menu names it
    QString argument;  // the edit form's Command2 caption ("&Edit" or "&Load"); else ""
};


// Opens the task form of a request modally and returns when it closes. The main window opens
// every task through this, so tests can record what opened and later subsystems plug in.
class FormOpener {
public:
    virtual ~FormOpener() = default;
    virtual void open(const TaskRequest& request, const TaskContext& context) = 0;
};

} // namespace talvern
