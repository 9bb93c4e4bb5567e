/*
 * Stores each grid row as one UTF-8 line of tab-joined cells, appended into large blocks, with a
 * RowSpan per row giving its block, offset and length; reading a cell scans that line for tabs and
 * decodes the slice. Every write goes through store and reserve, which append to the current block
 * and open a new one when it is full, so a changed row is written anew and its old bytes stay in
 * their block until clear. View notices go through begin/end helpers that stay silent while a fill
 * is open, so beginFill and endFill turn many inserts into one reset.
 */
#include "GridModel.h"
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace talvern {

namespace {
// Each new block is 4 MiB unless a single row needs more.
constexpr qsizetype blockSize = 4 * 1024 * 1024;

QList<QByteArray> splitRow(const QByteArray& row) { return row.split('\t'); }

// C0 controls and delete only; 0x80 to 0x9F are not treated as controls.
constexpr bool isControl(char16_t c) { return c < 0x20 || c == 0x7F; }

// Control characters and anything past ASCII: a text free of both is stored as its own bytes.
constexpr bool plainAscii(char16_t c) { return char16_t(c - 0x20) < 0x5F; }

// A setting of one column or row, kept for those set so far: `unset` for any other.
template <class T>
T settingAt(const std::vector<T>& values, int at, T unset)
{
    // Reading past what was set returns `unset` without growing the vector.
    return at >= 0 && at < static_cast<int>(values.size()) ? values[static_cast<size_t>(at)] : unset;
}

template <class T>
void setSettingAt(std::vector<T>& values, int at, T value, T unset)
{
    // Growing fills the gap with `unset`, so setting column 5 first leaves columns 0 to 4 at the
    // default.
    if (at >= static_cast<int>(values.size()))
        values.resize(static_cast<size_t>(at) + 1, unset);
    values[static_cast<size_t>(at)] = value;
}

// Cells joined by tabs, each as the grid shows it.
QString shownCells(QStringView tabSeparatedCells)
{
    QStringList cells;
    for (QStringView cell : tabSeparatedCells.split(u'\t'))
        cells.append(GridModel::shownText(cell));
    return cells.join(u'\t');
}
} // namespace

QString GridModel::shownText(QStringView text)
{
    QString shown = text.toString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        // A CR directly followed by LF is kept as a line break by stepping over both; a lone CR or
        // LF becomes its picture, e.g. LF (0x0A) becomes U+240A.
        if (c == u'\r' && i + 1 < shown.size() && shown.at(i + 1) == u'\n')
            ++i;
        else if (isControl(c))
            shown[i] = QChar(c == 0x7F ? char16_t(0x2421) : char16_t(0x2400 + c));
    }
    return shown;
}

QByteArray GridModel::rowBytes(int r) const
{
    const RowSpan& span = rows_[static_cast<size_t>(r)];
    // An empty row owns no bytes and its span stays all zero, so blocks_ is not touched; it may
    // not even hold a block yet.
    if (span.size == 0)
        return {};
    // fromRawData does not copy: the result points into the block and holds only as long as
    // blocks_ keeps that block, which is until clear.
    return QByteArray::fromRawData(blocks_[span.block].get() + span.offset, span.size);
}

char* GridModel::reserve(qsizetype bytes, RowSpan& span)
{
    // When the request does not fit what is left, the rest of the current block is abandoned; a 5
    // MiB row gets a 5 MiB block of its own.
    if (bytes > blockCapacity_ - blockUsed_) {
        // A row longer than a block gets a block of its own.
        blockCapacity_ = std::max(blockSize, bytes);
        blockUsed_ = 0;
        blocks_.push_back(allocateLargeBlock(static_cast<size_t>(blockCapacity_)));
    }
    // reserve does not advance blockUsed_; the caller adds the bytes it actually wrote, which may
    // be fewer than it reserved.
    span.block = static_cast<std::uint32_t>(blocks_.size() - 1);
    span.offset = static_cast<std::uint32_t>(blockUsed_);
    return blocks_.back().get() + blockUsed_;
}

GridModel::RowSpan GridModel::store(QStringView text)
{
    RowSpan span;
    if (text.isEmpty())
        return span;
    // Report lines are nearly always plain ASCII, whose UTF-8 is its own bytes.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        char* to = reserve(text.size(), span);
        for (const QChar c : text)
            *to++ = static_cast<char>(c.unicode());
        span.size = static_cast<std::uint32_t>(text.size());
        blockUsed_ += span.size;
        return span;
    }
    QStringEncoder encoder(QStringEncoder::Utf8);
    // requiredSpace is an upper bound; only the bytes appendToBuffer wrote are counted, so the
    // unused tail is free for the next row.
    char* start = reserve(encoder.requiredSpace(text.size()), span);
    const char* end = encoder.appendToBuffer(start, text);
    span.size = static_cast<std::uint32_t>(end - start);
    blockUsed_ += span.size;
    return span;
}

GridModel::RowSpan GridModel::store(const QByteArray& bytes)
{
    RowSpan span;
    if (bytes.isEmpty())
        return span;
    std::memcpy(reserve(bytes.size(), span), bytes.constData(), static_cast<size_t>(bytes.size()));
    span.size = static_cast<std::uint32_t>(bytes.size());
    blockUsed_ += span.size;
    return span;
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::beginReset()
{
    // During a fill the outermost reset already covers this change, so no reset of its own is
    // sent.
    if (!filling())
        beginResetModel();
}

void GridModel::endReset()
{
    if (!filling())
        endResetModel();
}

void GridModel::beginInsertAt(bool rows, int first, int last)
{
    if (filling())
        return;
    if (rows)
        beginInsertRows({}, first, last);
    else
        beginInsertColumns({}, first, last);
}

void GridModel::endInsertAt(bool rows)
{
    if (filling())
        return;
    if (rows)
        endInsertRows();
    else
        endInsertColumns();
}

void GridModel::growCols(int count)
{
    if (count <= cols_)
        return;
    beginInsertAt(false, cols_, count - 1);
    cols_ = count;
    endInsertAt(false);
}

void GridModel::beginFill()
{
    // Only the outermost beginFill starts a reset; an endFill at depth 0 is ignored, so it cannot
    // end a reset that was never begun.
    if (fillDepth_++ == 0)
        beginResetModel();
}

void GridModel::endFill()
{
    if (fillDepth_ > 0 && --fillDepth_ == 0)
        endResetModel();
}

void GridModel::setRows(int count)
{
    // Negative counts become 0; new rows are empty spans, and rows cut off leave their bytes in
    // the blocks until clear.
    count = std::max(count, 0);
    beginReset();
    rows_.resize(static_cast<size_t>(count));
    endReset();
}

void GridModel::setFixedRows(int count)
{
    // The fixed rows are shown apart from the others, so the view must read the grid again.
    beginReset();
    fixedRows_ = std::max(count, 0);
    endReset();
}

void GridModel::setCols(int count)
{
    beginReset();
    cols_ = std::max(count, 0);
    endReset();
}

QString GridModel::textMatrix(int r, int c) const
{
    // A column past the row's last tab reads as empty rather than failing.
    if (r < 0 || r >= rows() || c < 0)
        return {};
    const QByteArray line = rowBytes(r);
    int start = 0;
    // Skips c tabs: for "a\tb\tc" and c = 1 the scan starts at 2, just after the first tab, ends
    // at the second tab, and gives "b".
    for (int i = 0; i < c; ++i) {
        start = line.indexOf('\t', start);
        if (start < 0)
            return {};
        ++start;
    }
    int end = line.indexOf('\t', start);
    if (end < 0)
        end = line.size();
    return QString::fromUtf8(line.constData() + start, end - start);
}

QStringList GridModel::rowTexts(int r) const
{
    QStringList out;
    if (r < 0 || r >= rows())
        return out;
    for (const QByteArray& cell : splitRow(rowBytes(r)))
        out.append(QString::fromUtf8(cell));
    // Short rows are padded to the grid's column count, as the header promises.
    while (out.size() < cols_)
        out.append(QString());
    return out;
}

void GridModel::setTextMatrix(int r, int c, const QString& value)
{
    if (r < 0 || c < 0)
        return;
    // Writing past the last row appends empty rows up to r, announced as one insert.
    if (r >= rows()) {
        beginInsertAt(true, rows(), r);
        rows_.resize(static_cast<size_t>(r) + 1);
        endInsertAt(true);
    }
    growCols(c + 1);
    // The row is split, the cell replaced by its shown text, and the whole row stored again at the
    // block's end; the old copy stays unused.
    QList<QByteArray> cells = splitRow(rowBytes(r));
    while (cells.size() <= c)
        cells.append(QByteArray());
    cells[c] = shownText(value).toUtf8();
    rows_[static_cast<size_t>(r)] = store(cells.join('\t'));
    if (!filling())
        emit dataChanged(index(r, c), index(r, c));
}

void GridModel::addItem(const QString& tabSeparatedCells)
{
    const int r = rows();
    // The column count is the number of tabs plus one, so "a\tb" needs at least 2 columns.
    growCols(static_cast<int>(tabSeparatedCells.count(QLatin1Char('\t'))) + 1);
    beginInsertAt(true, r, r);
    // Tabs separate cells here, so only other control characters send the row through shownCells;
    // rows with non-ASCII text but no controls are stored as given.
    const bool plain = std::none_of(tabSeparatedCells.begin(), tabSeparatedCells.end(),
                                    [](QChar c) { return c != u'\t' && isControl(c.unicode()); });
    rows_.push_back(plain ? store(tabSeparatedCells) : store(shownCells(tabSeparatedCells)));
    endInsertAt(true);
}

void GridModel::appendRow(std::span<const QStringView> cells)
{
    // One byte per UTF-16 unit plus a tab between cells: cells "ab" and "c" give 4, which is
    // exactly the UTF-8 length when the row is printable ASCII.
    qsizetype size = cells.empty() ? 0 : qsizetype(cells.size()) - 1;
    for (QStringView cell : cells)
        size += cell.size();
    RowSpan span;
    if (size > 0) {
        // Printable ASCII is copied as it is; a control character or any character past ASCII sends
        // the row through shownText and the encoder instead.
        char* const start = reserve(size, span);
        char* to = start;
        bool plain = true;
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                *to++ = '\t';
            const char16_t* from = cells[c].utf16();
            const qsizetype n = cells[c].size();
            for (qsizetype i = 0; i < n; ++i) {
                plain &= plainAscii(from[i]);
                // Bytes are written before it is known whether the row is plain; if it is not,
                // blockUsed_ is left unchanged and the later store writes over them.
                to[i] = static_cast<char>(from[i]);
            }
            to += n;
        }
        if (plain) {
            span.size = static_cast<std::uint32_t>(size);
            blockUsed_ += size;
        } else {
            QStringList list;
            for (QStringView cell : cells)
                list.append(shownText(cell));
            span = store(list.join(QLatin1Char('\t')));
        }
    }
    // A row with no cells still makes the grid at least one column wide.
    growCols(std::max(static_cast<int>(cells.size()), 1));
    const int r = rows();
    beginInsertAt(true, r, r);
    rows_.push_back(span);
    endInsertAt(true);
}

void GridModel::addRow(const QStringList& cells)
{
    const std::vector<QStringView> views(cells.begin(), cells.end());
    appendRow(views);
}

void GridModel::clear()
{
    beginReset();
    rows_.clear();
    // The blocks are freed here and only here; column widths, character counts and alignments are
    // kept.
    blocks_.clear();
    blockUsed_ = blockCapacity_ = 0;
    rowHeights_.clear();
    row_ = col_ = 0;
    endReset();
}

// Columns with no width set are 960 twips wide.
int GridModel::colWidth(int c) const { return settingAt(colWidths_, c, 960); }

void GridModel::setColWidth(int c, int twips)
{
    if (c < 0)
        return;
    setSettingAt(colWidths_, c, twips, 960);
    emit layoutSettingsChanged();
}

int GridModel::colChars(int c) const { return settingAt(colChars_, c, 0); }

void GridModel::setColChars(int c, int chars)
{
    if (c < 0)
        return;
    setSettingAt(colChars_, c, std::max(chars, 0), 0);
    emit layoutSettingsChanged();
}

void GridModel::setRowHeight(int r, int twips)
{
    if (r < 0)
        return;
    // Rows past the last height set use defaultRowHeight_, 240 twips.
    setSettingAt(rowHeights_, r, twips, defaultRowHeight_);
    emit layoutSettingsChanged();
}

GridModel::Alignment GridModel::colAlignmentFixed(int c) const
{
    return settingAt(fixedAlignments_, c, Alignment::Left);
}

void GridModel::setColAlignmentFixed(int c, Alignment a)
{
    if (c < 0)
        return;
    setSettingAt(fixedAlignments_, c, a, Alignment::Left);
    emit layoutSettingsChanged();
}

void GridModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit visibilityChanged(on);
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return textMatrix(idx.row(), idx.column());
    // Alignment is given for the fixed rows only; other rows are left to the view's default.
    if (role == Qt::TextAlignmentRole && idx.row() < fixedRows_) {
        switch (colAlignmentFixed(idx.column())) {
        case Alignment::Centre: return int(Qt::AlignCenter);
        case Alignment::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Alignment::Left: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

} // namespace talvern
