/*
 * Builds a font key from name, size and bold flag, such as "Courier New/10/b".
 */
#include "TextMeasure.h"

namespace talvern {

QString TextMeasure::fontKey() const
{
    return printer_->fontName() + QLatin1Char('/') + QString::number(printer_->fontSize())
           + (printer_->fontBold() ? QLatin1String("/b") : QLatin1String("/"));
}

} // namespace talvern
