/*
 * Pushes one wait override cursor when busy turns on and pops it when busy turns off, and the
 * destructor turns busy off.
 */
#include "QtCursor.h"
#include <QCursor>
#include <QGuiApplication>

namespace talvern {

QtCursor::~QtCursor() { setBusy(false); }

void QtCursor::setBusy(bool busy)
{
    // A repeated state does nothing, so each push is paired with exactly one pop.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace talvern
