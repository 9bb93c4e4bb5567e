#pragma once
#include "platform/PrinterDevice.h"
#include <QString>

namespace talvern {

// How wide a text prints at the printer's current font: what a word wrap asks of the page. The
// report kit hands it out (ReportPageLayout::Measure()), so a report that wraps its titles holds a
// measure, never the printer. A small value: copies measure on the same printer.
class TextMeasure {
public:
    explicit TextMeasure(const PrinterDevice& printer) : printer_(&printer) {}

    // Whole twips, the printer's own measure of the whole text.
    int textWidth(const QString& text) const { return printer_->textWidth(text); }
    // Names the font the widths are measured in (name, size and bold): it differs whenever a width may.
    QString fontKey() const;

private:
    const PrinterDevice* printer_;
};

} // namespace talvern
