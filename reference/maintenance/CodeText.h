#pragma once
#include <QString>

namespace talvern {

// The text followed by seven blanks, cut to width: how list lines line up their columns.
inline QString padCut(const QString& text, int width)
{
    return (text + QString(7, QLatin1Char(' '))).left(width);
}

// Codes compare without their trailing blanks: a code picked from a list arrives padded.
inline QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace talvern
