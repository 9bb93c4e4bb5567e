#pragma once
#include <QString>

namespace talvern {

// Codes and titles are padded with blanks only: line breaks and other white space are part of the
// text and stay.

// Codes compare without their trailing blanks: a code picked from a list arrives padded.
inline QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The text without leading and trailing blanks.
inline QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' '))
        ++first;
    return withoutTrailingBlanks(text.mid(first));
}

} // namespace talvern
