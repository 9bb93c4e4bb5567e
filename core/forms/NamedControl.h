#pragma once
#include <QLabel>
#include <QString>

namespace talvern {

// A control given its form's name as objectName, so tests and readers find it by that name.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A caption under its form's name; without a parent, the layout it is added to adopts it.
inline QLabel* namedLabel(const char* name, const QString& caption, QWidget* parent = nullptr)
{
    return named(new QLabel(caption, parent), name);
}

} // namespace talvern
