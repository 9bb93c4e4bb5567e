#include "PrinterFonts.h"
#include <algorithm>
#include <QFontInfo>
#include <cmath>

namespace talvern {

namespace {
// Bounds the width cache: a long report prints many distinct amounts, each measured once.
constexpr qsizetype maxCachedWidths = 50000;

// Printable Latin-1, where every glyph of a fixed-pitch font has the same advance.
bool isPlainLatin1(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
    });
}
} // namespace

PrinterFonts::Entry::Entry(const QFont& font)
    : plain_(font), underlined_(font), metrics_(font), height_(static_cast<int>(std::lround(metrics_.height()))),
      ascent_(metrics_.ascent())
{
    underlined_.setUnderline(true);
    if (QFontInfo(font).fixedPitch())
        fixedAdvance_ = metrics_.horizontalAdvance(QLatin1Char('M'));
}

int PrinterFonts::Entry::width(const QString& text)
{
    // Report lines are mostly fixed-pitch Latin-1: counting is exact there and needs no shaping.
    if (fixedAdvance_ > 0 && isPlainLatin1(text))
        return static_cast<int>(std::lround(fixedAdvance_ * static_cast<double>(text.size())));
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd())
        return *found;
    if (widths_.size() >= maxCachedWidths)
        widths_.clear();
    const int twips = static_cast<int>(std::lround(metrics_.horizontalAdvance(text)));
    widths_.insert(text, twips);
    return twips;
}

QString PrinterFonts::familyFor(const QString& name)
{
    static const std::pair<QLatin1StringView, QLatin1StringView> substitutes[] = {
        {QLatin1StringView("Courier New"), QLatin1StringView("Liberation Mono")},
        {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
    };
    for (const auto& [windows, liberation] : substitutes)
        if (name.compare(windows, Qt::CaseInsensitive) == 0)
            return liberation;
    return name;
}

PrinterFonts::Entry& PrinterFonts::entry(const QString& name, double points, bool bold, bool italic)
{
    Key key{name, std::max(1, static_cast<int>(std::lround(points * 20.0))), bold, italic};
    if (last_ && key == lastKey_)
        return *last_;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries_.end()) {
        const QString family = familyFor(name);
        QFont font(family);
        font.setPixelSize(key.twips);
        font.setBold(bold);
        font.setItalic(italic);
        // Measured as the old printer did: unhinted, unkerned advances.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        if (family == QLatin1StringView("Liberation Mono"))
            font.setStyleHint(QFont::TypeWriter);
        entries_.emplace_back(key, std::make_unique<Entry>(font));
        it = std::prev(entries_.end());
    }
    last_ = it->second.get();
    lastKey_ = std::move(key);
    return *last_;
}

} // namespace talvern
