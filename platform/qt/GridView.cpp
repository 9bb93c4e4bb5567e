#include "GridView.h"
#include "FixedRowHeaderModel.h"
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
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
    useFixedPitch();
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
    connect(grid, &GridModel::visibilityChanged, this, [this](bool visible) {
        if (visible)
            fitColumnsToContent();
        setVisible(visible);
    });
    connect(grid, &GridModel::layoutSettingsChanged, this, &GridView::applyLayout);
    connect(grid, &QAbstractItemModel::modelReset, this, [this] {
        applyLayout();
        // Each new report is read from its start.
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    });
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
    lastColumnContent_ = 0;
    fillWidth();
}

void GridView::fitColumnsToContent()
{
    if (!grid_)
        return;
    // The report's widths are a floor: a column widens to its caption and to what its first rows hold,
    // so a code or a name is never cut. Later rows are not measured, so a grid of a million rows opens
    // as fast as one of ten.
    constexpr int measuredRows = 500;
    const QFontMetrics body = fontMetrics();
    const QFontMetrics caption = horizontalHeader()->fontMetrics();
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
    const int lastRow = std::min(grid_->rows(), grid_->fixedRows() + measuredRows);
    for (int c = 0; c < grid_->cols(); ++c) {
        int need = 0;
        for (int r = 0; r < grid_->fixedRows(); ++r)
            need = std::max(need, caption.horizontalAdvance(grid_->textMatrix(r, c)));
        for (int r = grid_->fixedRows(); r < lastRow; ++r)
            need = std::max(need, body.horizontalAdvance(grid_->textMatrix(r, c)));
        const int fitted = need > 0 ? need + padding : 0;
        setColumnWidth(c, std::max(pixelsFromTwips(grid_->colWidth(c)), fitted));
        lastColumnContent_ = fitted;
    }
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
    const int wanted = std::max(pixelsFromTwips(grid_->colWidth(columns - 1)), lastColumnContent_);
    setColumnWidth(columns - 1, std::max(wanted, room));
}

} // namespace talvern
