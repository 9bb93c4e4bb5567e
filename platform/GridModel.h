#pragma once
#include "LargeBlock.h"
#include <QAbstractTableModel>
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace talvern {

// The grid of on-screen reports, with the few operations of the old flex grid the reports use.
// Rows are kept as one UTF-8 line each (cells joined by tabs), packed into large blocks, so a
// million-row report stays small and fills without a memory allocation per row;
// a view shows it through the Qt model interface. Row 0 is the fixed caption row when FixedRows is 1.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Alignment { Left, Centre, Right };

    explicit GridModel(QObject* parent = nullptr);

    int rows() const { return static_cast<int>(rows_.size()); }
    void setRows(int count);
    int cols() const { return cols_; }
    void setCols(int count);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int count);

    int row() const { return row_; }
    void setRow(int r) { row_ = r; }
    int col() const { return col_; }
    void setCol(int c) { col_ = c; }

    // Cell at the current row and column.
    QString text() const { return textMatrix(row_, col_); }
    void setText(const QString& value) { setTextMatrix(row_, col_, value); }
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& value);
    // Cells of a row; a shorter row reads as blanks.
    QStringList rowTexts(int r) const;

    // How the grid holds a text it is given, in every cell of every grid: a control character as its
    // control picture (U+2400 + its code, delete as U+2421), as a grid would show it as a blank or not
    // at all and a tab would split the cell; the view draws each picture as a mark its font has. A line
    // break (CR LF) breaks the cell's line, as captions and wrapped titles use it.
    static QString shownText(QStringView text);

    // Appends a row whose cells are separated by tabs (the grid's AddItem).
    void addItem(const QString& tabSeparatedCells);
    void addRow(const QStringList& cells);
    // The same for cells the caller holds: written straight into the grid's storage, so a report
    // adds a row of its texts without building strings for it.
    void appendRow(std::span<const QStringView> cells);
    // Removes every row and column.
    void clear();

    // A fill of many rows: what changes between beginFill and endFill reaches the views once, as a
    // reset at its end, not as a notice per row. Fills nest; the outermost end resets.
    void beginFill();
    void endFill();
    // Ends the fill it began however its scope is left.
    class Fill {
    public:
        explicit Fill(GridModel& grid) : grid_(grid) { grid_.beginFill(); }
        ~Fill() { grid_.endFill(); }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        GridModel& grid_;
    };

    // Widths and heights in twips, as the reports set them.
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    // A column as wide as so many characters of the grid's fixed-pitch font, as its report declares
    // them; 0 leaves it at its width in twips.
    int colChars(int c) const;
    void setColChars(int c, int chars);
    int rowHeight(int r) const
    {
        return r >= 0 && r < static_cast<int>(rowHeights_.size()) ? rowHeights_[static_cast<size_t>(r)]
                                                                   : defaultRowHeight_;
    }
    void setRowHeight(int r, int twips);
    Alignment colAlignmentFixed(int c) const;
    void setColAlignmentFixed(int c, Alignment a);

    bool isVisible() const { return visible_; }
    void setVisible(bool on);

    // Qt model interface for the view.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void visibilityChanged(bool visible);
    void layoutSettingsChanged();

private:
    // Where a row's bytes lie: rows are appended to the current block; a changed row is written anew.
    struct RowSpan {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    QByteArray rowBytes(int r) const;
    // Notices to the views, held back during a fill.
    void beginReset();
    void endReset();
    void beginInsertAt(bool rows, int first, int last);
    void endInsertAt(bool rows);
    bool filling() const { return fillDepth_ > 0; }
    void growCols(int count);
    RowSpan store(QStringView text);
    RowSpan store(const QByteArray& bytes);
    char* reserve(qsizetype bytes, RowSpan& span);

    std::vector<RowSpan> rows_;
    std::vector<LargeBlock> blocks_;
    qsizetype blockUsed_ = 0;
    qsizetype blockCapacity_ = 0;
    std::vector<int> colWidths_;
    std::vector<int> colChars_;
    std::vector<int> rowHeights_;
    std::vector<Alignment> fixedAlignments_;
    int cols_ = 0;
    int fixedRows_ = 1;
    int row_ = 0;
    int col_ = 0;
    int defaultRowHeight_ = 240;
    bool visible_ = false;
    int fillDepth_ = 0;
};

} // namespace talvern
