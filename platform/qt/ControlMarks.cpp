/*
 * Picks, for each control slot (0x00 to 0x1F, then delete), a character the grid font can draw:
 * the Unicode control picture, else the old PC mark, else "¤", else "?". shown() then swaps
 * control pictures in a text for these marks and returns the text unchanged when the font drew
 * every picture.
 */
#include "ControlMarks.h"
#include <QFont>
#include <QFontMetrics>
#include <algorithm>

namespace talvern {

namespace {

constexpr char16_t FirstPicture = 0x2400;
constexpr char16_t LastPicture = 0x241F;
constexpr char16_t DeletePicture = 0x2421;
constexpr int DeleteSlot = 0x20;

// The old PC screens' marks for 0x01 to 0x1F and for delete (last), a tab's hollow circle made "»"; "¤"
// for NUL, which they left blank. Each one distinct, none a blank.
constexpr char16_t PcMarks[]{
    0x00A4, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x00BB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x2302,
};

// Slots 0 to 0x1F map to U+2400 to U+241F; slot 0x20 is delete, whose picture U+2421 is not next
// in line.
constexpr char16_t pictureOf(int slot) { return slot == DeleteSlot ? DeletePicture : char16_t(FirstPicture + slot); }

// The slot of a control picture; -1 for any other character.
constexpr int slotOfPicture(char16_t c)
{
    if (c >= FirstPicture && c <= LastPicture)
        return c - FirstPicture;
    return c == DeletePicture ? DeleteSlot : -1;
}

} // namespace

ControlMarks::ControlMarks()
{
    for (int i = 0; i < Count; ++i)
        marks_[std::size_t(i)] = QChar(pictureOf(i));
}

ControlMarks::ControlMarks(const QFont& font)
{
    const QFontMetrics metrics(font);
    for (int i = 0; i < Count; ++i) {
        const char16_t candidates[]{pictureOf(i), PcMarks[i], 0x00A4};
        const auto drawn = std::find_if(std::begin(candidates), std::end(candidates),
                                        [&](char16_t c) { return metrics.inFontUcs4(c); });
        marks_[std::size_t(i)] = QChar(drawn == std::end(candidates) ? u'?' : *drawn);
        // pictures_ stays true only while every slot's first candidate was drawable; one fallback
        // turns on substitution in shown().
        pictures_ &= drawn == std::begin(candidates);
    }
}

QChar ControlMarks::markFor(char16_t control) const
{
    // Delete (0x7F) reads slot 0x20; a control below 0x20 reads its own slot, e.g. ESC (0x1B)
    // reads slot 27.
    return marks_[std::size_t(control == 0x7F ? DeleteSlot : std::min<int>(control, DeleteSlot))];
}

QString ControlMarks::shown(const QString& text) const
{
    if (pictures_)
        return text;
    const auto first = std::find_if(text.begin(), text.end(), [](QChar c) { return slotOfPicture(c.unicode()) >= 0; });
    if (first == text.end())
        return text;
    // A copy is made only once a picture is found, and the replacement starts at that first
    // picture.
    QString out = text;
    for (qsizetype i = first - text.begin(); i < out.size(); ++i)
        if (const int slot = slotOfPicture(out[i].unicode()); slot >= 0)
            out[i] = marks_[std::size_t(slot)];
    return out;
}

} // namespace talvern
