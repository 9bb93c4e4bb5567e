#pragma once
#include "core/EndProgram.h"
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/PrinterDevice.h"
#include <functional>

class QWidget;

namespace talvern {

// What the main window, every task form and every report work with: the session's state, the
// person's dialogs, the clock that dates pages and records, the pointer and the printer. endProgram
// ends the program through the main window, which then does nothing more; a form that calls it
// returns at once. Tests hand in recording stand-ins.
struct TaskContext {
    Kov1State& state;
    Dialogs& dialogs;
    const Clock& clock;
    Cursor& cursor;
    PrinterDevice& printer;
    EndProgram endProgram;
    QWidget* parent = nullptr;
    // A task without a form of its own says how it ended on the main window's status bar; empty
    // where no main window is behind the task.
    std::function<void(const QString&)> showTaskEnd = {};
};

} // namespace talvern
