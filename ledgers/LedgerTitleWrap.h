#pragma once
#include "core/db/HashMap.h"
#include "report/TextMeasure.h"
#include <QStringList>

namespace talvern {

// The title wrap of the general ledger and the fund and budget report: a title broken into lines no
// wider than Width (twips, measured at the printer's current font as the report left it).
//
// A line ends where its text first gets wider than Width: at the last blank so far (the blank is
// dropped, other blanks stay), else before the character that passed the width, followed by "-".
// The last piece is never cut, even when only its last character passes. An empty text gives one
// empty line. A text needs as many lines as it needs, and the wrap ends for any width: when not even
// one character fits, the line takes that character.
//
// The profile reports wrap by rules of their own (report/ProfileWrap.h); the two families are kept
// apart on purpose: at a width of 8 "X", "ABC DEFGH" is one line here and two lines there.
class LedgerTitleWrap {
public:
    explicit LedgerTitleWrap(TextMeasure measure) : measure_(measure) {}

    // Both names of the old screen do the same: they return WrappedLines, the first at index 0 (the
    // count of lines is its size).
    QStringList WrapTextToWidth(int Width, const QString& Text);
    QStringList WrapTextToPrinterWidth(int Width, const QString& Text) { return WrapTextToWidth(Width, Text); }

private:
    // 1-based position of the first prefix text.left(i), i < text.size(), wider than width; 0 when
    // none is (the line then runs to the end of the text).
    qsizetype firstOverflow(const QString& text, int width);
    // Forgets the cached widths when the printer's font has changed since they were measured.
    void checkFont();
    double charWidth(QChar c);

    TextMeasure measure_;
    // Character widths of the font they were measured in, so a title costs one pass and a check.
    db::HashMap<char16_t, double> widths_;
    QString widthsFont_;
};

} // namespace talvern
