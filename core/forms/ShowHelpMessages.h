#pragma once
#include "FormOpener.h"
#include <QList>

namespace talvern {

// Shows the help texts with the given numbers from Vemo.hlp in the screen report viewer, modally,
// under the caption. A missing file gives a message and no viewer. Throws db::DbError when the
// file cannot be read.
void ShowHelpMessages(const TaskContext& context, const QString& caption, const QList<int>& helpNumbers);

} // namespace talvern
