#pragma once
#include "core/forms/TaskFormRegistry.h"

namespace talvern {

// Registers every task form that exists so far; the others open a placeholder.
void registerTaskForms(TaskFormRegistry& forms);

} // namespace talvern
