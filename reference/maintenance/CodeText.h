#pragma once
#include "reference/BlankText.h"
#include <QString>

namespace talvern {

// The text followed by seven blanks, cut to width: how list lines line up their columns.
inline QString padCut(const QString& text, int width)
{
    return (text + QString(7, QLatin1Char(' '))).left(width);
}

} // namespace talvern
