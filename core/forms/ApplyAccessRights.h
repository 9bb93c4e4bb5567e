#pragma once
#include "core/AccessRights.h"

class QWidget;

namespace talvern {

// Run once by the main window's load: computes DeniedTasks for the logged-in user and disables the
// denied menu items (QActions) and pictures (widgets), found by objectName, that are visible.
// A control the window lacks is passed over.
void ApplyAccessRights(QWidget& mainWindow, Kov1State& state, Dialogs& dialogs);

// The widget half: disables what the denials name.
void disableDeniedControls(QWidget& mainWindow, const AccessDenials& denials);

} // namespace talvern
