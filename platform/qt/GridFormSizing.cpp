/*
 * Records the drawn size of the form and the grid, and the drawn geometry of each control below
 * the grid. On every form resize or grid move, apply recomputes all places from those records and
 * not from the current geometry, so repeated resizes never pile up offsets. The form's drawn size
 * becomes its minimum.
 */
#include "GridFormSizing.h"
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace talvern {

GridFormSizing::GridFormSizing(QWidget* form, QWidget* grid, QList<QWidget*> below, QList<QWidget*> belowAndWiden)
    : QObject(form), form_(form), grid_(grid), drawnForm_(form->size()), drawnGrid_(grid->size())
{
    // Controls in `below` keep their drawn width, while those in `belowAndWiden` also take the
    // gained width.
    for (QWidget* w : below)
        below_.append({w, w->geometry(), false});
    for (QWidget* w : belowAndWiden)
        below_.append({w, w->geometry(), true});
    form->setMinimumSize(drawnForm_);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form->setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    form->installEventFilter(this);
    grid->installEventFilter(this);
    // Run once at once so the layout already fits the form's size when it is shown.
    apply();
}

void GridFormSizing::apply()
{
    // Only growth counts: a form smaller than drawn gives dx and dy of 0, not negative offsets.
    const int dx = std::max(0, form_->width() - drawnForm_.width());
    const int dy = std::max(0, form_->height() - drawnForm_.height());
    const QPoint at = grid_->pos();
    // The grid grows by the gained room but stops at the form's edge from where it stands. With a
    // 500 form and a 480 grid at x 10, a form widened to 800 gives dx 300 and a width of min(780,
    // 790) = 780.
    grid_->resize(std::min(drawnGrid_.width() + dx, form_->width() - at.x()),
                  std::min(drawnGrid_.height() + dy, form_->height() - at.y()));
    for (const Placed& p : below_)
        p.widget->setGeometry(p.drawn.x(), p.drawn.y() + dy, p.drawn.width() + (p.widen ? dx : 0), p.drawn.height());
}

bool GridFormSizing::eventFilter(QObject* watched, QEvent* event)
{
    // Only a form resize or a grid move relays out, and the event is still passed on.
    const bool formResized = watched == form_ && event->type() == QEvent::Resize;
    const bool gridMoved = watched == grid_ && event->type() == QEvent::Move;
    if (formResized || gridMoved)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace talvern
