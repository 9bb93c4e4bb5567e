#pragma once
#include <QString>
#include <optional>

namespace talvern {

// The whole number a text box holds, read as the program's numeric test and integer conversion
// read it: blanks around the number are allowed, a fraction is rounded to the nearest whole number
// with halves going to the even one. nullopt when the text is not numeric (the empty text included).
// Numbers beyond the int range are held at its ends, so a huge start page is simply never reached.
std::optional<int> wholeNumberFromText(const QString& text);

} // namespace talvern
