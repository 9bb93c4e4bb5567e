/*
 * A read-only QTableView that shows a GridModel through a FixedRowHeaderModel it creates and owns,
 * so the grid's fixed rows appear as the column header. setGridModel connects the grid's
 * visibility, layout, reset and column signals. applyLayout sets header visibility, row height and
 * declared widths. fitColumnsToContent widens columns to their measured content when the grid
 * becomes visible. fillWidth then gives the last column whatever viewport width is left.
 * lastColumnContent_ carries the last column's measured need to fillWidth and wholeWidth, and
 * applyLayout forgets it.
 */
#include "GridView.h"
#include "ControlMarks.h"
#include "FixedRowHeaderModel.h"
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace talvern {

GridView::GridView(QWidget* parent) : QTableView(parent)
{
    // Cells are read-only, one line each and drawn without an ellipsis, so column widths alone
    // decide how much of a text is seen.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Rows are fixed in height. A minimum of 1 keeps a small row height from the model from being
    // raised to the style's minimum.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setStretchLastSection(false);
    // The view starts hidden, and setGridModel shows it only if the grid is visible.
    useFixedPitch();
    hide();
}

GridView::GridView(GridModel* grid, QWidget* parent) : GridView(parent) { setGridModel(grid); }

void GridView::setGridModel(GridModel* grid)
{
    // Drops this view's connections to the old grid so its signals no longer drive this layout.
    if (grid_)
        disconnect(grid_, nullptr, this, nullptr);
    // The old wrapper is deleted only after setModel has moved the view onto the new one, so the
    // view never holds a deleted model.
    FixedRowHeaderModel* old = shown_;
    grid_ = grid;
    shown_ = grid ? new FixedRowHeaderModel(grid, this) : nullptr;
    if (shown_)
        shown_->setMarks(ControlMarks(font()));
    setModel(shown_);
    delete old;
    if (!grid)
        return;
    // Columns are fitted before the view is shown, and the window is grown after, once the header
    // and rows have their sizes.
    connect(grid, &GridModel::visibilityChanged, this, [this](bool visible) {
        if (visible)
            fitColumnsToContent();
        setVisible(visible);
        if (visible)
            growWindowToGrid();
    });
    connect(grid, &GridModel::layoutSettingsChanged, this, &GridView::applyLayout);
    connect(grid, &QAbstractItemModel::modelReset, this, [this] {
        applyLayout();
        // Each new report is read from its start.
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    });
    // New columns get their declared widths.
    connect(grid, &QAbstractItemModel::columnsInserted, this, &GridView::applyLayout);
    applyLayout();
    setVisible(grid->isVisible());
}

void GridView::applyLayout()
{
    if (!grid_)
        return;
    horizontalHeader()->setVisible(grid_->fixedRows() > 0);
    // Row height comes from the first body row's height in twips: 240 twips give 16 pixels, with a
    // minimum of 1.
    verticalHeader()->setDefaultSectionSize(std::max(1, pixelsFromTwips(grid_->rowHeight(grid_->fixedRows()))));
    for (int c = 0; c < grid_->cols(); ++c)
        setColumnWidth(c, declaredWidth(c));
    // Measured content is forgotten, so the last column falls back to its declared width until the
    // next fit.
    lastColumnContent_ = 0;
    fillWidth();
}

int GridView::widthOfChars(int chars) const
{
    // Each side takes the larger of the cell and caption margins. At 8 pixels a character with
    // margins of 3, 10 characters give 80 + 6 + 1 = 87.
    const int cellMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int captionMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    // The grid line after the cell takes a pixel of its own.
    return fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('X'))) + 2 * std::max(cellMargin, captionMargin)
           + 1;
}

int GridView::declaredWidth(int c) const
{
    const int chars = grid_->colChars(c);
    // A positive character count wins. Otherwise the twips width is used, so 1440 twips give 96
    // pixels.
    return chars > 0 ? widthOfChars(chars) : pixelsFromTwips(grid_->colWidth(c));
}

void GridView::fitColumnsToContent()
{
    if (!grid_)
        return;
    // A column declared in characters is as wide as they are, its rows never measured. Any other
    // column's width is a floor: it widens to its caption and to what its first rows hold, so a code or
    // a name is never cut; later rows are not measured, so a grid of a million rows opens as fast as
    // one of ten.
    constexpr int measuredRows = 500;
    const QFontMetrics body = fontMetrics();
    const QFontMetrics caption = horizontalHeader()->fontMetrics();
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
    // Measurement covers at most the first 500 body rows, clamped to the rows the grid has.
    const int lastRow = std::min(grid_->rows(), grid_->fixedRows() + measuredRows);
    lastColumnContent_ = 0;
    for (int c = 0; c < grid_->cols(); ++c) {
        if (grid_->colChars(c) > 0) {
            setColumnWidth(c, declaredWidth(c));
            continue;
        }
        int need = 0;
        // Caption lines are measured one by one with the header's font, trimmed, because the
        // header shows them stacked.
        for (int r = 0; r < grid_->fixedRows(); ++r)
            for (const QString& line : grid_->textMatrix(r, c).split(QLatin1Char('\n')))
                need = std::max(need, caption.horizontalAdvance(line.trimmed()));
        for (int r = grid_->fixedRows(); r < lastRow; ++r)
            need = std::max(need, body.horizontalAdvance(grid_->textMatrix(r, c)));
        // A column with no text gets a fitted width of 0, so only its declared width counts.
        const int fitted = need > 0 ? need + padding : 0;
        setColumnWidth(c, std::max(declaredWidth(c), fitted));
        // Only the last column's need is kept, for fillWidth and wholeWidth.
        if (c == grid_->cols() - 1)
            lastColumnContent_ = fitted;
    }
    fillWidth();
}

void GridView::useFixedPitch()
{
    // The current point size is kept. The typewriter hint and fixed pitch steer Qt's font matching
    // to another monospace font where Courier New is absent.
    QFont fixed(QStringLiteral("Courier New"), font().pointSize());
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
    // The captions stand over the columns' characters at the same pitch.
    horizontalHeader()->setFont(font());
}

void GridView::changeEvent(QEvent* event)
{
    // The base class handles the event first. A font change then carries the font to the header,
    // rebuilds the marks for it and recomputes the widths, since widthOfChars depends on the font.
    QTableView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    horizontalHeader()->setFont(font());
    if (shown_)
        shown_->setMarks(ControlMarks(font()));
    applyLayout();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Run after the base class so the viewport already has its new width.
    fillWidth();
}

void GridView::fillWidth()
{
    const int columns = horizontalHeader()->count();
    if (!grid_ || columns == 0)
        return;
    // With a viewport of 800, other columns totalling 500 and a last column wanting 120, the last
    // column gets 300. With a viewport of 550 it keeps 120 and the view scrolls sideways.
    int others = 0;
    for (int c = 0; c < columns - 1; ++c)
        others += columnWidth(c);
    const int room = viewport()->width() - others;
    const int wanted = std::max(declaredWidth(columns - 1), lastColumnContent_);
    setColumnWidth(columns - 1, std::max(wanted, room));
}

int GridView::wholeWidth() const
{
    const int columns = horizontalHeader()->count();
    if (!grid_ || columns == 0)
        return width();
    // The last column counts with its wanted width, not its current width, so the room fillWidth
    // gave it does not inflate the total.
    int need = std::max(declaredWidth(columns - 1), lastColumnContent_);
    for (int c = 0; c < columns - 1; ++c)
        need += columnWidth(c);
    return need + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void GridView::growWindowToGrid()
{
    QWidget* form = window();
    const QScreen* screen = form->screen();
    // A window without a screen, or one that is maximised or full screen, is left as it is.
    if (!screen || form->isMaximized() || form->isFullScreen())
        return;
    const QRect room = screen->availableGeometry();
    // The frame is the window decoration around the client area, so the window's growth is limited
    // to the available area less the decoration.
    const QSize frame = form->frameGeometry().size() - form->size();
    const int rowsHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    // Height needed is header plus every row, the view's frame and the horizontal scroll bar.
    const int wholeHeight = rowsHeight + verticalHeader()->length() + 2 * frameWidth()
                            + horizontalScrollBar()->sizeHint().height();
    const QSize wanted(form->width() + wholeWidth() - width(), form->height() + wholeHeight - height());
    // The window never shrinks and never exceeds the screen. A 600-wide form with a 400-wide view
    // and wholeWidth 900 wants 1100, which a 1000 screen with a frame of 16 cuts to 984.
    const QSize grown(std::max(form->width(), std::min(wanted.width(), room.width() - frame.width())),
                      std::max(form->height(), std::min(wanted.height(), room.height() - frame.height())));
    if (grown == form->size())
        return;
    form->resize(grown);
    // The grown window stays on the screen.
    const QRect at = form->frameGeometry();
    // Moved left or up until the frame fits the available area. A frame larger than the area is
    // pinned to the area's left or top.
    form->move(std::max(room.left(), std::min(at.left(), room.right() + 1 - at.width())),
               std::max(room.top(), std::min(at.top(), room.bottom() + 1 - at.height())));
}

} // namespace talvern
