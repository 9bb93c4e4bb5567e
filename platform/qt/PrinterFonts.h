#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace talvern {

// The printer's fonts, sized in twips so one font unit is one twip on every device. A font and its
// metrics are made once per (name, size, bold, italic), and each text is measured once per font:
// reports measure the same captions and amounts over and over.
class PrinterFonts {
public:
    class Entry {
    public:
        explicit Entry(const QFont& font);
        const QFont& font(bool underline) const { return underline ? underlined_ : plain_; }
        int width(const QString& text);
        int height() const { return height_; }
        double ascent() const { return ascent_; }
        // The text as glyphs placed one after the other, as the old printer set them: no shaping, no
        // kerning, and much quicker to paint than a string. Nothing when the font lacks a character,
        // so the caller paints the string and lets Qt find another font for it.
        std::optional<QGlyphRun> glyphRun(const QString& text, bool underline);

    private:
        quint32 latin1Glyph(char16_t c);

        QFont plain_;
        QFont underlined_;
        QFontMetricsF metrics_;
        QHash<QString, int> widths_;
        int height_;
        double ascent_;
        double fixedAdvance_ = 0; // the one advance of a fixed-pitch font, else 0
        QRawFont raw_;
        std::array<quint32, 256> latin1Glyphs_{}; // 0 until looked up
    };

    // The family painted for a font name: the metric-compatible Liberation fonts stand in for the
    // Windows fonts the reports name.
    static QString familyFor(const QString& name);

    Entry& entry(const QString& name, double points, bool bold, bool italic);

private:
    struct Key {
        QString name;
        int twips = 0;
        bool bold = false;
        bool italic = false;
        bool operator==(const Key&) const = default;
    };
    std::vector<std::pair<Key, std::unique_ptr<Entry>>> entries_;
    Entry* last_ = nullptr;
    Key lastKey_;
};

} // namespace talvern
