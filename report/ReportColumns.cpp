/*
 * Turns a ReportColumn into grid cells. Texts and captions are cut at the column's breaks, and
 * GridBreakIn moves a break past any word it would cut. Each cell's width in characters comes from
 * the breaks, or from its caption pieces when they are longer.
 */
#include "ReportColumns.h"
#include <vector>

namespace talvern {

ReportColumn LocNoColumn(QStringList caption, int gridWidth, int gap)
{
    ReportColumn column;
    column.Chars = LocNoChars;
    column.Gap = gap;
    column.Caption = std::move(caption);
    column.GridWidths = {gridWidth};
    return column;
}

void SplitAtGridBreaks(QStringView text, const QList<int>& breaks, std::span<QStringView> cells)
{
    qsizetype from = 0;
    for (qsizetype b = 0; b < breaks.size(); ++b) {
        // max(from, ...) keeps a piece from starting before the previous one ended. Example: in
        // "AB CDEF GH", break 4 moves to 7, giving "AB CDEF" and " GH".
        const qsizetype at = std::max(from, GridBreakIn(text, breaks[b]));
        cells[std::size_t(b)] = text.sliced(from, at - from);
        from = at;
    }
    cells[std::size_t(breaks.size())] = text.sliced(from);
}

QStringList GridCaptionCells(const ReportColumn& column)
{
    const int count = column.gridCells();
    QStringList cells(count);
    std::vector<QStringView> pieces(static_cast<std::size_t>(count));
    for (qsizetype line = 0; line < column.Caption.size(); ++line) {
        SplitAtGridBreaks(column.Caption[line], column.GridBreaks, pieces);
        for (int c = 0; c < count; ++c) {
            if (line > 0)
                cells[c] += QStringLiteral("\r\n");
            cells[c] += pieces[std::size_t(c)];
        }
    }
    return cells;
}

QList<int> GridCellChars(const ReportColumn& column)
{
    const int count = column.gridCells();
    const int chars = std::max(column.Chars, column.GridChars);
    QList<int> cells(count);
    int from = 0;
    for (int c = 0; c < count; ++c) {
        // The last cell runs to the column's characters. Example: 10 characters with break 4 give
        // cells of 4 and 6, before captions widen them.
        const int to = c < column.GridBreaks.size() ? std::max(from, column.GridBreaks[c]) : std::max(from, chars);
        cells[c] = to - from;
        from = to;
    }
    const QStringList captions = GridCaptionCells(column);
    for (int c = 0; c < count; ++c)
        for (const QString& line : captions[c].split(QStringLiteral("\r\n")))
            cells[c] = std::max(cells[c], int(line.size()));
    return cells;
}

} // namespace talvern
