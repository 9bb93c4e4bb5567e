#pragma once
#include "ControlMarks.h"
#include "platform/GridModel.h"
#include <QAbstractTableModel>
#include <QPointer>

namespace talvern {

// The grid as its view shows it: the fixed rows become the horizontal header, so the captions stay
// in sight while the rows scroll, and the other rows follow. Appends pass through as row inserts,
// so a filling grid is not reset row by row.
class FixedRowHeaderModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FixedRowHeaderModel(GridModel* grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The marks the cells and captions show for control characters: those of the view's font.
    void setMarks(const ControlMarks& marks);

private:
    int fixed() const;
    void connectGrid();

    QPointer<GridModel> grid_;
    ControlMarks marks_;
    bool resetting_ = false;
};

} // namespace talvern
