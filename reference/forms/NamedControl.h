#pragma once
#include <QString>

namespace talvern {

// A control given its form's name as objectName, so tests and readers find it by that name.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace talvern
