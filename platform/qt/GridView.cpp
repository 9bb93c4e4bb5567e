#include "GridView.h"
#include "FixedRowHeaderModel.h"
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>

namespace talvern {

GridView::GridView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setStretchLastSection(false);
    hide();
}

GridView::GridView(GridModel* grid, QWidget* parent) : GridView(parent) { setGridModel(grid); }

void GridView::setGridModel(GridModel* grid)
{
    if (grid_)
        disconnect(grid_, nullptr, this, nullptr);
    FixedRowHeaderModel* old = shown_;
    grid_ = grid;
    shown_ = grid ? new FixedRowHeaderModel(grid, this) : nullptr;
    setModel(shown_);
    delete old;
    if (!grid)
        return;
    connect(grid, &GridModel::visibilityChanged, this, &QWidget::setVisible);
    connect(grid, &GridModel::layoutSettingsChanged, this, &GridView::applyLayout);
    connect(grid, &QAbstractItemModel::modelReset, this, &GridView::applyLayout);
    connect(grid, &QAbstractItemModel::columnsInserted, this, &GridView::applyLayout);
    applyLayout();
    setVisible(grid->isVisible());
}

void GridView::applyLayout()
{
    if (!grid_)
        return;
    horizontalHeader()->setVisible(grid_->fixedRows() > 0);
    verticalHeader()->setDefaultSectionSize(std::max(1, pixelsFromTwips(grid_->rowHeight(grid_->fixedRows()))));
    for (int c = 0; c < grid_->cols(); ++c)
        setColumnWidth(c, pixelsFromTwips(grid_->colWidth(c)));
    fillWidth();
}

void GridView::useFixedPitch()
{
    QFont fixed(QStringLiteral("Courier New"), font().pointSize());
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fillWidth();
}

void GridView::fillWidth()
{
    const int columns = horizontalHeader()->count();
    if (!grid_ || columns == 0)
        return;
    int others = 0;
    for (int c = 0; c < columns - 1; ++c)
        others += columnWidth(c);
    const int room = viewport()->width() - others;
    setColumnWidth(columns - 1, std::max(pixelsFromTwips(grid_->colWidth(columns - 1)), room));
}

} // namespace talvern
