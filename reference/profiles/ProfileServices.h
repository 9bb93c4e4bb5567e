#pragma once
#include "core/Kov1State.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/PrinterDevice.h"

namespace talvern {

// What a profile report or display works with: the program's state (the main database, the company
// name, WrappedLines), the person's dialogs, the pointer, the printer and the clock.
struct ProfileServices {
    Kov1State& state;
    Dialogs& dialogs;
    Cursor& cursor;
    PrinterDevice& printer;
    const Clock& clock;
};

} // namespace talvern
