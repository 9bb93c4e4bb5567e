#include "CentreForm.h"
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace talvern {

namespace {

void centreOnItsScreen(QWidget& form)
{
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (screen)
        CentreForm(form, screen->geometry());
}

// A form's layout gives it its size only when the form is shown; centring it before that would centre
// the size it was made with. So a hidden form is centred once, as it is shown.
class CentreWhenShown final : public QObject {
public:
    explicit CentreWhenShown(QWidget* form) : QObject(form)
    {
        setObjectName(QLatin1String(Name));
        form->installEventFilter(this);
    }

    static constexpr const char* Name = "talvern_centreWhenShown";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            centreOnItsScreen(*static_cast<QWidget*>(watched));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CentreForm(QWidget& form)
{
    if (form.isVisible()) {
        centreOnItsScreen(form);
        return;
    }
    if (!form.findChild<QObject*>(QLatin1String(CentreWhenShown::Name), Qt::FindDirectChildrenOnly))
        new CentreWhenShown(&form);
}

void CentreForm(QWidget& form, const QRect& screen)
{
    const QSize size = form.frameGeometry().size();
    const int height = std::min(size.height(), screen.height());
    const int width = std::min(size.width(), screen.width());
    form.move(screen.left() + screen.width() / 2 - width / 2, screen.top() + screen.height() / 2 - height / 2);
}

} // namespace talvern
