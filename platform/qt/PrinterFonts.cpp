/*
 * Keeps one Entry per (name, size in twips, bold, italic), holding the font, an underlined copy,
 * floating metrics and a raw font; a font's pixel size is set to its twips so one unit is one
 * twip. entry finds or creates an Entry, with a shortcut for the last key used. Entry::width
 * counts characters for fixed-pitch Latin-1 text and otherwise measures through a bounded cache.
 * glyphRun builds positioned glyphs for painting, or nothing when a character has no glyph.
 */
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
    // "é" (U+00E9) passes, while a tab or "€" (U+20AC) fails and falls back to measuring or
    // shaping.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
    });
}
} // namespace

// The height is rounded once to whole twips, and the ascent stays fractional.
PrinterFonts::Entry::Entry(const QFont& font)
    : plain_(font), underlined_(font), metrics_(font), height_(static_cast<int>(std::lround(metrics_.height()))),
      ascent_(metrics_.ascent())
{
    underlined_.setUnderline(true);
    raw_ = QRawFont::fromFont(font);
    // QFontInfo describes the font actually matched, so only a really fixed-pitch font gets a
    // single advance, taken from 'M'.
    if (QFontInfo(font).fixedPitch())
        fixedAdvance_ = metrics_.horizontalAdvance(QLatin1Char('M'));
}

// On the fast path, an advance of 120 twips makes "12.50" 5 × 120 = 600 twips.
int PrinterFonts::Entry::width(const QString& text)
{
    // Report lines are mostly fixed-pitch Latin-1: counting is exact there and needs no shaping.
    if (fixedAdvance_ > 0 && isPlainLatin1(text))
        return static_cast<int>(std::lround(fixedAdvance_ * static_cast<double>(text.size())));
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd())
        return *found;
    // A full cache is emptied outright rather than trimmed, and texts are measured again as they
    // recur.
    if (widths_.size() >= maxCachedWidths)
        widths_.clear();
    const int twips = static_cast<int>(std::lround(metrics_.horizontalAdvance(text)));
    widths_.insert(text, twips);
    return twips;
}

quint32 PrinterFonts::Entry::latin1Glyph(char16_t c)
{
    // An index of 0 means both "not looked up yet" and "no glyph", which glyphRun then rejects.
    // Only Latin-1 characters reach here, so c indexes within the 256 slots.
    quint32& glyph = latin1Glyphs_[c];
    if (glyph == 0) {
        const QChar ch(c);
        const QList<quint32> found = raw_.glyphIndexesForString(QString(ch));
        glyph = found.isEmpty() ? 0 : found.constFirst();
    }
    return glyph;
}

std::optional<QGlyphRun> PrinterFonts::Entry::glyphRun(const QString& text, bool underline)
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    // Glyphs sit at multiples of the one advance: 120 twips give x = 0, 120, 240.
    if (fixedAdvance_ > 0 && isPlainLatin1(text)) {
        glyphs.resize(text.size());
        positions.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            glyphs[i] = latin1Glyph(text[i].unicode());
            positions[i] = QPointF(fixedAdvance_ * static_cast<double>(i), 0);
        }
    } else {
        // Other text takes the raw font's own glyphs and advances, placed as a running sum with no
        // shaping or kerning.
        glyphs = raw_.glyphIndexesForString(text);
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
        positions.reserve(glyphs.size());
        QPointF at;
        for (const QPointF& advance : advances) {
            positions.append(at);
            at += advance;
        }
    }
    // A glyph count unlike the text's UTF-16 length, or any glyph 0, gives nothing, so the caller
    // paints the string instead.
    if (glyphs.size() != text.size() || glyphs.contains(0u))
        return std::nullopt;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(underline);
    return run;
}

QString PrinterFonts::familyFor(const QString& name)
{
    // Names match without regard to case, and any unlisted name is returned unchanged.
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
    // Points become twentieths of a point (10 points give 200 twips), at least 1.
    Key key{name, std::max(1, static_cast<int>(std::lround(points * 20.0))), bold, italic};
    // Repeated calls with the same key skip the search.
    if (last_ && key == lastKey_)
        return *last_;
    // A linear search. Entries are held by unique_ptr, so a returned reference stays valid as the
    // vector grows.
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
        // The typewriter hint makes a missing Liberation Mono fall back to another fixed-pitch
        // font.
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
