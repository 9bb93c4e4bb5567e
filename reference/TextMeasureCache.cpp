/*
 * Remembers the printer's text widths and heights for each font, so each text is measured at most
 * once per font. measuresFor finds or creates the entry for the printer's current font, and both
 * measures look the text up there before asking the printer.
 */
#include "TextMeasureCache.h"

namespace talvern {

namespace {
bool sameFont(const QString& name, double size, bool bold, bool italic, const PrinterDevice& printer)
{
    return size == printer.fontSize() && bold == printer.fontBold() && italic == printer.fontItalic()
           && name == printer.fontName();
}
} // namespace

TextMeasureCache::FontMeasures& TextMeasureCache::measuresFor(const PrinterDevice& printer)
{
    // Checked first, so repeated calls at an unchanged font skip the scan of fonts_.
    if (current_ && sameFont(current_->name, current_->size, current_->bold, current_->italic, printer))
        return *current_;
    for (const auto& f : fonts_) {
        if (sameFont(f->name, f->size, f->bold, f->italic, printer)) {
            current_ = f.get();
            return *current_;
        }
    }
    // A new font starts with empty tables; entries stay until clear.
    auto added = std::make_unique<FontMeasures>();
    added->name = printer.fontName();
    added->size = printer.fontSize();
    added->bold = printer.fontBold();
    added->italic = printer.fontItalic();
    current_ = added.get();
    // unique_ptr keeps each FontMeasures at a fixed address, so current_ stays valid while fonts_
    // grows.
    fonts_.push_back(std::move(added));
    return *current_;
}

int TextMeasureCache::textWidth(const PrinterDevice& printer, const QString& text)
{
    QHash<QString, int>& widths = measuresFor(printer).widths;
    const auto found = widths.constFind(text);
    if (found != widths.constEnd())
        return *found;
    // On a miss the printer is asked once and its answer is kept, zero included.
    const int width = printer.textWidth(text);
    widths.insert(text, width);
    return width;
}

int TextMeasureCache::textHeight(const PrinterDevice& printer, const QString& text)
{
    QHash<QString, int>& heights = measuresFor(printer).heights;
    const auto found = heights.constFind(text);
    if (found != heights.constEnd())
        return *found;
    const int height = printer.textHeight(text);
    heights.insert(text, height);
    return height;
}

void TextMeasureCache::clear()
{
    // current_ points into fonts_, so it must be cleared with it.
    fonts_.clear();
    current_ = nullptr;
}

} // namespace talvern
