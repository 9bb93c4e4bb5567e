#pragma once
#include "platform/GridModel.h"
#include <QPointer>
#include <QTableView>

namespace talvern {

class FixedRowHeaderModel;

// The on-screen report grid: shows a GridModel with its fixed rows as the column header, widths
// and row height from the model's twips, and the model's Visible. Rows are all one height and
// never sized to their contents, so a million rows scroll as fast as ten.
// The owning form gives it its objectName (e.g. "MSFlexGrid1").
class GridView final : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    GridView(GridModel* grid, QWidget* parent);

    void setGridModel(GridModel* grid);
    GridModel* gridModel() const { return grid_; }

    // Screen pixels for a length in twips (15 twips a pixel at 96 dpi).
    static int pixelsFromTwips(int twips) { return twips / 15; }

private:
    void applyLayout();

    QPointer<GridModel> grid_;
    FixedRowHeaderModel* shown_ = nullptr;
};

} // namespace talvern
