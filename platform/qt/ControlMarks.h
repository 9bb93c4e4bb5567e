#pragma once
#include <QString>
#include <QStringView>
#include <array>

class QFont;

namespace talvern {

// The marks a grid draws for the control characters its cells hold. The grid stores a control
// character as its control picture (U+2400 + its code, delete as U+2421), which many fixed-pitch
// fonts cannot draw: each picture is shown as the first of its candidates the font has a glyph for,
// chosen once for the font. After the picture come the marks the old PC screens showed for these
// codes (a tab as "»"), then "¤", then "?".
class ControlMarks {
public:
    // Every picture as it is.
    ControlMarks();
    explicit ControlMarks(const QFont& font);

    // The mark shown for a control character (0 to 0x1F, or 0x7F).
    QChar markFor(char16_t control) const;
    // `text` with each control picture as its mark.
    QString shown(const QString& text) const;

private:
    static constexpr int Count = 0x21;  // 0x00 to 0x1F, then delete
    std::array<QChar, Count> marks_;
    bool pictures_ = true;  // every mark is its picture: a text is shown as it is
};

} // namespace talvern
