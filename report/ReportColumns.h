#pragma once
#include "platform/GridModel.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <span>

namespace talvern {

// One column of a report, declared once. From it the kit derives where the column's texts stand on
// paper, what the report needs of the paper's width, where the heading's right-hand texts end, and
// the column's cells, header and widths in the grid.
struct ReportColumn {
    int Chars = 0;   // on paper as wide as a run of so many "X" at the report's font
    QString Sample{};  // measured in place of the run of "X" when given (a column of digits)
    int Gap = 0;     // twips after the column, before the next one
    int Indent = 0;  // where the column's texts start, past the column's x
    // The grid: the caption's lines (the header shows them one under the other) and the width of each
    // of the column's grid cells in twips (0 keeps the grid's own). No width: the column stays off
    // the grid. A column of several cells goes on in the next cell at each of GridBreaks, a
    // character position between two fields of its text; a word standing across a break is not
    // cut but kept whole in the cell before.
    QStringList Caption{};
    QList<int> GridWidths{};
    QList<int> GridBreaks{};
    GridModel::Alignment CaptionAlignment = GridModel::Alignment::Left;
    // The characters of the column's texts in the grid, where they are more than Chars (a line that
    // runs on past its printed column, or a column the page places by character positions); 0: Chars.
    // The grid's cells are as wide as these characters cut at GridBreaks, or as their caption lines.
    int GridChars = 0;

    int gridCells() const { return GridWidths.isEmpty() ? 0 : int(GridBreaks.size()) + 1; }
};

// The Loc No column of every listing: as wide as the seven characters of the Loc No it prints, so
// with the gap after it no Loc No runs into the line beside it.
ReportColumn LocNoColumn(QStringList caption, int gridWidth, int gap);
constexpr int LocNoChars = 7;

// Where a grid break at `at` falls in `text`: moved past a word it would cut, never past the end.
template <class Text>
qsizetype GridBreakIn(const Text& text, qsizetype at)
{
    const qsizetype size = qsizetype(text.size());
    at = std::clamp<qsizetype>(at, 0, size);
    while (at > 0 && at < size && text[at - 1] != u' ' && text[at] != u' ')
        ++at;
    return at;
}

// `text` cut at `breaks` into breaks.size() + 1 pieces written to `cells`; a break that would cut a
// word moves past it, and a break past the end gives empty pieces.
void SplitAtGridBreaks(QStringView text, const QList<int>& breaks, std::span<QStringView> cells);

// The grid header cells of a column: each caption line cut at the column's breaks, the pieces of
// one cell joined by "\r\n".
QStringList GridCaptionCells(const ReportColumn& column);

// The width in characters of each of a column's grid cells: its characters (GridChars, or Chars) from
// one break to the next, or the longest of its caption pieces when that is more.
QList<int> GridCellChars(const ReportColumn& column);

} // namespace talvern
