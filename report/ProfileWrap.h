#pragma once
#include "TextMeasure.h"
#include <QStringList>

namespace talvern {

// The word wrap of the profile reports and their grid displays: each routine breaks a title into
// lines no wider than Width (twips, measured at the printer's current font) and returns them,
// WrappedLines, the first at index 0 (the count of lines is its size). The ledger reports wrap titles
// by other rules of their own; this family is named apart so the two never meet.
//
// Every routine ends for any width. When not even the first character of a line fits (a width
// narrower than one character, zero included) that character makes a line of its own, so nothing is
// lost or repeated, and a text needs as many lines as it needs.
class ProfileWrap {
public:
    explicit ProfileWrap(TextMeasure measure) : measure_(measure) {}

    // The general form (the grid displays). At least one line: an empty text gives one empty line.
    QStringList WrapTextToWidth(int Width, const QString& Text) const;
    // Supplier names and addresses: a carriage return ends a line, a line feed counts as a blank, and
    // every remainder is trimmed of blanks. At least one line.
    QStringList WrapLinesToPrinterWidth(int Width, const QString& Text) const;
    // The charts report: breaks at the last blank, trims both sides of a break, and cuts a word longer
    // than the width before the character that does not fit (no hyphen). No line for an empty text.
    QStringList WrapTitleToPrinterWidth(int Width, const QString& Text) const;

    // The wrapped lines less those that hold nothing but blanks: what the reports print.
    static QStringList nonBlankLines(const QStringList& WrappedLines);

private:
    enum class WordCut { Hyphen, Plain };
    // 1-based position of the first character whose prefix text.left(P) is wider than width, looking
    // only at the first `limit` characters; 0 when they all fit.
    int firstOverflow(const QString& text, int limit, int width) const;
    // Splits a line that overflows at position P: at the last blank at or before P, else a cut.
    // Returns the remainder; `line` receives the line.
    static QString splitAtOverflow(const QString& text, int overflow, WordCut cut, bool trimBreak, QString& line);
    // Lines of the text until none is left, each broken where the width is passed.
    QStringList wrapByWidth(int width, QString text, WordCut cut, bool trimBreak) const;

    TextMeasure measure_;
};

} // namespace talvern
