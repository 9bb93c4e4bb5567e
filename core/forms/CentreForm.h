#pragma once
#include <QRect>

class QWidget;

namespace talvern {

// Centres a form on its screen: at once when it is shown, else as it is shown, once its layout has
// given it its size. A form larger than the screen is placed at the screen's edge and keeps its size.
void CentreForm(QWidget& form);
void CentreForm(QWidget& form, const QRect& screen);

} // namespace talvern
