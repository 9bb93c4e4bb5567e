/*
 * Turns computed access denials into disabled controls on the main window, finding each control by
 * object name.
 */
#include "ApplyAccessRights.h"
#include <QAction>
#include <QWidget>

namespace talvern {

void ApplyAccessRights(QWidget& mainWindow, Kov1State& state, Dialogs& dialogs)
{
    disableDeniedControls(mainWindow, AccessRights::compute(state, dialogs));
}

void disableDeniedControls(QWidget& mainWindow, const AccessDenials& denials)
{
    // findChildren searches the whole tree, so every control bearing a denied name is disabled,
    // while a name matching nothing has no effect.
    for (const QString& name : denials.menuItems) {
        for (QAction* action : mainWindow.findChildren<QAction*>(name)) {
            // Hidden menu items are left enabled.
            if (action->isVisible())
                action->setEnabled(false);
        }
    }
    for (const QString& name : denials.pictures) {
        for (QWidget* picture : mainWindow.findChildren<QWidget*>(name)) {
            // Before the window is first shown, "visible" means it will show with the window.
            if (picture->isVisibleTo(&mainWindow))
                picture->setEnabled(false);
        }
    }
}

} // namespace talvern
