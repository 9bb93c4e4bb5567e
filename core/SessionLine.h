#pragma once
#include "Kov1State.h"
#include <QString>

namespace talvern {

// The main window's status line: the process period and who is signed in, so a user who chose
// the wrong month sees it on every screen of the session. A user's name that cannot be read is
// left out and the user code shown alone.
QString SessionLine(const Kov1State& state);

} // namespace talvern
