#pragma once
#include <functional>

namespace talvern {

// What "end the program" means: the application quits its event loops; tests record the call.
// Whoever calls it returns at once and does nothing further.
using EndProgram = std::function<void()>;

} // namespace talvern
