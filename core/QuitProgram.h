#pragma once
#include "EndProgram.h"

namespace talvern {

// The program's way out, from anywhere, modal forms included: every event loop returns, and
// whatever a form was half way through editing is dropped, not saved, as its record sources close.
EndProgram quitProgram();

} // namespace talvern
