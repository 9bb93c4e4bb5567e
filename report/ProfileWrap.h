#pragma once
#include "core/Kov1State.h"
#include "platform/PrinterDevice.h"

namespace talvern {

// The word wrap of the profile reports and their grid displays: each routine breaks a title into
// lines no wider than Width (twips, measured with the printer's TextWidth at its current font) and
// leaves them in WrappedLines(1 to Count). The ledger reports wrap titles by other rules of their own;
// this family is named apart so the two never meet.
//
// Every routine ends for any width. When not even the first character of a line fits (a width
// narrower than one character, zero included) that character makes a line of its own, so nothing is
// lost or repeated. Lines beyond the bounds WrappedLines was made with are appended, never dropped.
class ProfileWrap {
public:
    ProfileWrap(Kov1State& state, const PrinterDevice& printer) : state_(state), printer_(printer) {}

    // The general form (the grid displays). Count is at least 1: an empty text gives one empty line.
    void WrapTextToWidth(int Width, int& Count, const QString& Text);
    // Supplier names and addresses: a carriage return ends a line, a line feed counts as a blank, and
    // every remainder is trimmed of blanks. Count is at least 1.
    void WrapLinesToPrinterWidth(int Width, int& Count, const QString& Text);
    // The charts report: breaks at the last blank, trims both sides of a break, and cuts a word longer
    // than the width before the character that does not fit (no hyphen). WrappedLines is made by the
    // caller; Count is 0 for an empty text.
    void WrapTitleToPrinterWidth(int Width, int& Count, const QString& Text);

    // WrappedLines(1 to Count) less the lines that hold nothing but blanks: what the reports print.
    QStringList nonBlankLines(int Count) const;

private:
    enum class WordCut { Hyphen, Plain };
    // 1-based position of the first character whose prefix text.left(P) is wider than width, looking
    // only at the first `limit` characters; 0 when they all fit.
    int firstOverflow(const QString& text, int limit, int width) const;
    // Splits a line that overflows at position P: at the last blank at or before P, else a cut.
    // Returns the remainder; `line` receives the line.
    static QString splitAtOverflow(const QString& text, int overflow, WordCut cut, bool trimBreak, QString& line);
    // Lines of the text until none is left, each broken where the width is passed.
    void wrapByWidth(int width, int& count, QString text, WordCut cut, bool trimBreak);
    void startLines();
    void storeLine(int index, const QString& line);

    Kov1State& state_;
    const PrinterDevice& printer_;
};

} // namespace talvern
