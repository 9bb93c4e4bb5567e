/*
 * A label that wraps its text at word boundaries, or anywhere once a word is too long, and reports
 * the height that wrapping needs at a given width. textHeight lays the text out with the same
 * QTextOption that paintEvent draws with, so measured and painted lines agree. heightForWidth,
 * sizeHint and minimumSizeHint add the contents margins around that.
 */
#include "StatusLine.h"
#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace talvern {

namespace {

QTextOption wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int StatusLine::textHeight(int width) const
{
    // Empty text is measured as one blank, so an empty status line still keeps one line's height.
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    QTextLayout layout(shown, font());
    layout.setTextOption(wrapping(alignment()));
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Widths below 1 are raised to 1, so a zero or negative width still gives a finite layout.
        line.setLineWidth(std::max(1, width));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

int StatusLine::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return textHeight(width - m.left() - m.right()) + m.top() + m.bottom();
}

QSize StatusLine::sizeHint() const
{
    // As wide as the text on one line, up to a width a form can give; taller when it wraps.
    const QMargins m = contentsMargins();
    // The width is capped at 40 average characters: with 7-pixel characters, text 300 pixels wide
    // asks for 280 and wraps onto more lines.
    const int width = std::min(fontMetrics().horizontalAdvance(text()) + 1, 40 * fontMetrics().averageCharWidth());
    return QSize(width + m.left() + m.right(), heightForWidth(width + m.left() + m.right()));
}

QSize StatusLine::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return QSize(fontMetrics().averageCharWidth() * 8 + m.left() + m.right(),
                 fontMetrics().height() + m.top() + m.bottom());
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    // QFrame's paint draws only the frame; the text is drawn here, not by QLabel, so it wraps with
    // the option textHeight measured.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), wrapping(alignment()));
}

void StatusLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A font change alters every measured size, so the layout is told to ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

} // namespace talvern
