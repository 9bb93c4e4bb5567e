#pragma once
#include "core/EndProgram.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/PrinterDevice.h"
#include <QString>

class QWidget;

namespace talvern {

// A task the main window asks for: which form (or computation) and what it is handed.
struct TaskRequest {
    QString form;      // "ChartFrm", "EditForm", "ComputeTriabalance", ...
    QString caption;   // the task as the menu names it
    QString argument;  // the edit form's Command2 caption ("&Edit" or "&Load"); else ""
};

// What a task form may use. endProgram ends the program through the main window, which then
// does nothing more; a form that calls it returns at once.
struct TaskContext {
    Kov1State& state;
    Dialogs& dialogs;
    const Clock& clock;
    Cursor& cursor;
    PrinterDevice& printer;
    EndProgram endProgram;
    QWidget* parent = nullptr;
};

// Opens the task form of a request modally and returns when it closes. The main window opens
// every task through this, so tests can record what opened and later subsystems plug in.
class FormOpener {
public:
    virtual ~FormOpener() = default;
    virtual void open(const TaskRequest& request, const TaskContext& context) = 0;
};

} // namespace talvern
