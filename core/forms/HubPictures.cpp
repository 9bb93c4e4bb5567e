/*
 * Draws the main window's pictures in code. A static table maps a control's object name to a
 * painting function laid out on a 48 by 48 grid. hubPicture scales a painter to the requested size
 * and runs the matching function. PictureBox shows that pixmap under the control's name and emits
 * clicked on a left press.
 */
#include "HubPictures.h"
#include "core/db/HashMap.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace talvern {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Every drawing works on a 48 x 48 grid.
void page(QPainter& p, const QString& mark)
{
    // The brush is set here, but the outline uses whatever pen the painter already carries.
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(10, 4, 28, 40);
    // Three text lines, at y 12, 18 and 24, fill the upper part of the page.
    for (int y = 12; y <= 24; y += 6)
        p.drawLine(15, y, 33, y);
    p.setFont(QFont(QStringLiteral("Sans Serif"), 12, QFont::Bold));
    // The mark goes in the lower band of the page, from y 26 to 42, below the lines.
    p.drawText(QRect(10, 26, 28, 16), Qt::AlignCenter, mark);
}

const db::HashMap<QString, Drawing>& drawings()
{
    // Built once, on the first call, and shared by every later call.
    static const db::HashMap<QString, Drawing> d{
        {QStringLiteral("Image0_0"), [](QPainter& p) {  // a database drum
             p.setBrush(QColor(90, 140, 200));
             p.drawRect(10, 12, 28, 26);
             p.drawEllipse(10, 32, 28, 10);
             // With the pen off, this fill paints over the upper arc of the bottom ellipse and the
             // body's outline, leaving only the lower curve visible.
             p.setPen(Qt::NoPen);
             p.drawRect(11, 13, 27, 25);
             // With the pen restored, the side edges that the fill covered are drawn again.
             p.setPen(Qt::black);
             p.drawLine(10, 12, 10, 37);
             p.drawLine(38, 12, 38, 37);
             p.setBrush(QColor(150, 190, 235));
             // The top ellipse is drawn last so it sits over the body's top edge.
             p.drawEllipse(10, 6, 28, 12);
         }},
        {QStringLiteral("Image0_1"), [](QPainter& p) {  // a letter
             // The final argument makes the letter italic.
             p.setFont(QFont(QStringLiteral("Serif"), 28, QFont::Bold, true));
             p.setPen(QColor(40, 40, 140));
             p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {QStringLiteral("Image0_2"), [](QPainter& p) {  // a printer
             p.setBrush(Qt::white);
             p.drawRect(14, 6, 20, 14);
             p.setBrush(QColor(120, 120, 120));
             p.drawRoundedRect(6, 18, 36, 16, 3, 3);
             p.setBrush(Qt::white);
             p.drawRect(14, 30, 20, 12);
             p.setBrush(QColor(60, 200, 60));
             p.drawEllipse(35, 22, 4, 4);
         }},
        {QStringLiteral("Image0_3"), [](QPainter& p) {  // three sliders
             p.setBrush(QColor(230, 160, 40));
             // The x position of the knob on each slider, whose rails run at y 12, 24 and 36.
             const int knobs[] = {14, 30, 22};
             for (int i = 0; i < 3; ++i) {
                 const int y = 12 + i * 12;
                 p.drawLine(6, y, 42, y);
                 p.drawRect(knobs[i] - 3, y - 4, 6, 8);
             }
         }},
        {QStringLiteral("Image0_4"), [](QPainter& p) {  // two people
             p.setBrush(QColor(200, 120, 80));
             p.drawEllipse(8, 8, 12, 12);
             // Angles are in sixteenths of a degree, so 180 * 16 gives the upper half of the
             // ellipse as shoulders.
             p.drawPie(4, 22, 20, 22, 0, 180 * 16);
             p.setBrush(QColor(80, 120, 200));
             p.drawEllipse(26, 10, 12, 12);
             p.drawPie(22, 24, 20, 22, 0, 180 * 16);
         }},
        {QStringLiteral("Image0_5"), [](QPainter& p) {  // a padlock
             p.setPen(QPen(Qt::black, 3));
             p.drawArc(15, 6, 18, 20, 0, 180 * 16);
             p.drawLine(15, 16, 15, 22);
             p.drawLine(33, 16, 33, 22);
             p.setPen(Qt::black);
             p.setBrush(QColor(220, 180, 40));
             p.drawRect(10, 22, 28, 20);
             p.setBrush(Qt::black);
             p.drawEllipse(22, 28, 4, 4);
         }},
        {QStringLiteral("Image1_0"), [](QPainter& p) {  // a punched card
             p.setBrush(QColor(245, 225, 170));
             QPainterPath card;
             card.moveTo(10, 4);
             card.lineTo(40, 4);
             card.lineTo(40, 44);
             card.lineTo(4, 44);
             card.lineTo(4, 10);
             // The path leaves out the top-left corner, cutting it off diagonally from (4, 10) to
             // (10, 4).
             card.closeSubpath();
             p.drawPath(card);
             p.setBrush(Qt::black);
             for (int i = 0; i < 6; ++i)
                 p.drawRect(9 + i * 5, 12 + (i * 7) % 26, 2, 4);
         }},
        {QStringLiteral("Image1_1"), [](QPainter& p) {  // a card index
             p.setBrush(QColor(180, 210, 150));
             p.drawRect(6, 16, 36, 26);
             p.setBrush(QColor(240, 240, 220));
             p.drawRect(10, 8, 28, 16);
             p.drawLine(14, 13, 34, 13);
             p.drawLine(14, 18, 30, 18);
         }},
        {QStringLiteral("Image1_2"), [](QPainter& p) {  // a sum
             p.setFont(QFont(QStringLiteral("Serif"), 28, QFont::Bold));
             p.setPen(QColor(20, 110, 60));
             p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QString(QChar(0x03A3)));
         }},
        {QStringLiteral("Image3_0"), [](QPainter& p) { page(p, QStringLiteral("1")); }},
        {QStringLiteral("Image3_1"), [](QPainter& p) { page(p, QStringLiteral("2")); }},
        {QStringLiteral("Image4"), [](QPainter& p) {  // a door left open
             p.setBrush(QColor(150, 100, 60));
             p.drawRect(10, 4, 26, 40);
             p.setBrush(QColor(90, 60, 30));
             // The dark leaf reaches y 47, past the frame's bottom at 44, so it looks swung
             // outward.
             p.drawPolygon(QPolygon({QPoint(10, 4), QPoint(24, 9), QPoint(24, 47), QPoint(10, 44)}));
             p.setBrush(Qt::yellow);
             p.drawEllipse(20, 24, 3, 3);
         }},
    };
    return d;
}

} // namespace

QPixmap hubPicture(const QString& control, int size)
{
    QPixmap pixmap(size, size);
    // The pixmap is cleared to transparent so that parts no drawing touches show the background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 48-unit grid onto the pixmap: a size of 24 gives a factor of 0.5.
    painter.scale(size / 48.0, size / 48.0);
    // A control with no drawing gets the blank transparent pixmap.
    if (const auto it = drawings().find(control); it != drawings().end())
        it->second(painter);
    return pixmap;
}

PictureBox::PictureBox(const QString& control, QWidget* parent) : QLabel(parent)
{
    // The object name is the control's name, so lookups by name in ApplyAccessRights and
    // MainForm::showPopupList find this widget.
    setObjectName(control);
    setPixmap(hubPicture(control));
    // 52 pixels leave a 2-pixel margin around the default 48-pixel picture, which is centred.
    setFixedSize(52, 52);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // Taken here: passed on, the press would reach the frame, whose click hides the list.
    event->accept();
    if (event->button() == Qt::LeftButton && isEnabled())
        emit clicked();
}

} // namespace talvern
