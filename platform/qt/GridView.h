#pragma once
#include "platform/GridModel.h"
#include <QPointer>
#include <QTableView>

namespace talvern {

class FixedRowHeaderModel;

// The on-screen report grid: shows a GridModel with its fixed rows as the column header, widths
// and row height from the model, and the model's Visible. Rows are all one height and never sized
// to their contents, so a million rows scroll as fast as ten.
// The owning form gives it its objectName (e.g. "MSFlexGrid1").
class GridView final : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    GridView(GridModel* grid, QWidget* parent);

    void setGridModel(GridModel* grid);

    // Screen pixels for a length in twips (15 twips a pixel at 96 dpi).
    static int pixelsFromTwips(int twips) { return twips / 15; }

    // The pixels of a column as wide as `chars` characters of the grid's font, its cell and caption
    // margins included.
    int widthOfChars(int chars) const;
    // What the grid's columns need side by side, with the view's frame and scroll bar: a window this
    // much wider than the view shows every column.
    int wholeWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Report grids show a fixed-pitch font, as the printed pages use Courier New: amounts and card
    // columns line up, and a column declared in characters is as wide as they are.
    void useFixedPitch();
    void applyLayout();
    // A column's own width: its declared characters, or its width in twips.
    int declaredWidth(int c) const;
    void fitColumnsToContent();
    // The last column takes the room the view has beyond the other columns; never narrower than its width.
    void fillWidth();
    // The window opens as wide and as tall as the grid needs, as far as the screen has room.
    void growWindowToGrid();

    QPointer<GridModel> grid_;
    FixedRowHeaderModel* shown_ = nullptr;
    int lastColumnContent_ = 0;  // what the last column's content needs, once measured
};

} // namespace talvern
