/*
 * Wraps a GridModel so that its fixed rows become the text of the horizontal header and its other
 * rows become the table body, with every body row shifted up by the fixed count. connectGrid
 * forwards the grid's reset, insert and change signals with their row numbers translated, so the
 * view follows an append without a full reset. Cell and caption text pass through the ControlMarks
 * given to setMarks, which the view replaces when its font changes.
 */
#include "FixedRowHeaderModel.h"

namespace talvern {

FixedRowHeaderModel::FixedRowHeaderModel(GridModel* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
{
    connectGrid();
}

// Clamped to the grid's rows so the body count is never negative: 2 fixed rows over a 1-row grid
// give 1, so rowCount is 0. Without a grid it is 0.
int FixedRowHeaderModel::fixed() const { return grid_ ? std::min(grid_->fixedRows(), grid_->rows()) : 0; }

void FixedRowHeaderModel::connectGrid()
{
    // Without a grid there is nothing to forward, and rowCount and columnCount report 0.
    if (!grid_)
        return;
    connect(grid_, &QAbstractItemModel::modelAboutToBeReset, this, &FixedRowHeaderModel::beginResetModel);
    connect(grid_, &QAbstractItemModel::modelReset, this, &FixedRowHeaderModel::endResetModel);
    connect(grid_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        // Rows landing among the fixed ones change the header: rare, so the view simply starts over.
        const int fixedRows = grid_->fixedRows();
        // The choice is kept in resetting_ because the matching rowsInserted must end whichever
        // was begun. Outside the fixed rows the range is shifted: with 1 fixed row, grid rows 5..7
        // arrive as body rows 4..6.
        resetting_ = first < fixedRows;
        if (resetting_)
            beginResetModel();
        else
            beginInsertRows({}, first - fixedRows, last - fixedRows);
    });
    connect(grid_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (resetting_)
            endResetModel();
        else
            endInsertRows();
        // Cleared so the next insertion starts from the plain insert case.
        resetting_ = false;
    });
    // Columns map one to one, so their numbers pass through unchanged.
    connect(grid_, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
    connect(grid_, &QAbstractItemModel::columnsInserted, this, &FixedRowHeaderModel::endInsertColumns);
    // A changed range can straddle the fixed rows. Its fixed part refreshes the header for those
    // columns, and its body part is shifted and clipped to the first body row. With 2 fixed rows,
    // grid rows 1..4 give a header change plus body rows 0..2.
    connect(grid_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        const int fixedRows = fixed();
        if (from.row() < fixedRows)
            emit headerDataChanged(Qt::Horizontal, from.column(), to.column());
        if (to.row() >= fixedRows)
            emit dataChanged(index(std::max(from.row(), fixedRows) - fixedRows, from.column()),
                             index(to.row() - fixedRows, to.column()));
    });
}

int FixedRowHeaderModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() || !grid_ ? 0 : grid_->rows() - fixed();
}

int FixedRowHeaderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : grid_->cols();
}

QVariant FixedRowHeaderModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid() || !grid_)
        return {};
    // Body row r is grid row r + fixed().
    const QModelIndex cell = grid_->index(idx.row() + fixed(), idx.column());
    // Other roles come from the grid's cell unchanged.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return grid_->data(cell, role);
    // Rows are one line high: a cell of several lines (a wrapped title) is shown on one line, so that
    // widening its column shows more of it, and whole as its tool tip.
    const QString text = marks_.shown(grid_->data(cell, Qt::DisplayRole).toString());
    // A one-line cell has no tool tip of its own, so an empty QVariant is returned for that role.
    if (!text.contains(QLatin1Char('\n')))
        return role == Qt::DisplayRole ? QVariant(text) : QVariant();
    if (role == Qt::ToolTipRole)
        return text;
    // Each line is trimmed and blank lines are dropped before joining with single spaces, so "
    // Net\n  Amount \n" shows as "Net Amount".
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (const QString part = line.trimmed(); !part.isEmpty())
            lines << part;
    return lines.join(QLatin1Char(' '));
}

QVariant FixedRowHeaderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int fixedRows = fixed();
    if (orientation != Qt::Horizontal || fixedRows == 0)
        return {};
    // A caption stacks the column's fixed-row texts one per line: fixed rows "Net" and "Amount"
    // give "Net\nAmount".
    if (role == Qt::DisplayRole) {
        QStringList lines;
        for (int r = 0; r < fixedRows; ++r)
            lines.append(marks_.shown(grid_->textMatrix(r, section)));
        return lines.join(QLatin1Char('\n'));
    }
    // A caption is aligned as the column's cell in grid row 0 is.
    if (role == Qt::TextAlignmentRole)
        return grid_->data(grid_->index(0, section), role);
    return {};
}

void FixedRowHeaderModel::setMarks(const ControlMarks& marks)
{
    // After the marks are stored, every caption and body cell is announced as changed for display
    // and tool tip, so the view redraws them. Nothing is announced while there are no columns.
    marks_ = marks;
    const int rows = rowCount();
    const int columns = columnCount();
    if (columns == 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

Qt::ItemFlags FixedRowHeaderModel::flags(const QModelIndex& idx) const
{
    // Cells can be selected but are never editable.
    return idx.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace talvern
