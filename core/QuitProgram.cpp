/*
 * Builds the exit action: drop unsaved record edits, then ask the application to exit.
 */
#include "QuitProgram.h"
#include "db/TableAccess.h"
#include <QCoreApplication>

namespace talvern {

EndProgram quitProgram()
{
    return [] {
        db::TableAccess::DropUnsavedEditsOnClose();
        QCoreApplication::exit(0);
    };
}

} // namespace talvern
