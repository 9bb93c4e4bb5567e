#pragma once
#include "platform/PrinterDevice.h"
#include <QHash>
#include <memory>
#include <vector>

namespace talvern {

// TextWidth and TextHeight of the printer, remembered per font (name, size, bold, italic) so a
// report run measures each text once: a report asks for the same "MTH201", page texts and runs of
// "X" on every page. Underline and orientation do not change a measure and are not part of the key.
class TextMeasureCache {
public:
    int textWidth(const PrinterDevice& printer, const QString& text);
    int textHeight(const PrinterDevice& printer, const QString& text);
    void clear();

private:
    struct FontMeasures {
        QString name;
        double size = 0;
        bool bold = false;
        bool italic = false;
        QHash<QString, int> widths;
        QHash<QString, int> heights;
    };
    FontMeasures& measuresFor(const PrinterDevice& printer);

    std::vector<std::unique_ptr<FontMeasures>> fonts_;
    FontMeasures* current_ = nullptr;
};

} // namespace talvern
