/*
 * Reads a text box as a whole number through the C locale, so the decimal point is "." whatever
 * the regional settings.
 */
#include "NumericText.h"
#include <QLocale>
#include <climits>
#include <cmath>

namespace talvern {

std::optional<int> wholeNumberFromText(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
    // "3e12" rounds to 3000000000, past INT_MAX, and comes back as INT_MAX.
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

} // namespace talvern
