#include "CentreForm.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace talvern {

void CentreForm(QWidget& form)
{
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (screen)
        CentreForm(form, screen->geometry());
}

void CentreForm(QWidget& form, const QRect& screen)
{
    const QSize size = form.frameGeometry().size();
    const int height = std::min(size.height(), screen.height());
    const int width = std::min(size.width(), screen.width());
    form.move(screen.left() + screen.width() / 2 - width / 2, screen.top() + screen.height() / 2 - height / 2);
}

} // namespace talvern
