#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <QWidget>

// The controls of a form whose caption, hint or list line does not show whole at the form's font,
// each as "name: text (needs N, has M)". Only what the form shows is looked at; a word-wrapped label
// is measured by the height its lines need.
inline QStringList cutCaptions(QWidget& form)
{
    QStringList cut;
    auto note = [&cut](const QWidget* w, const QString& text, int needs, int has) {
        if (needs > has)
            cut << QStringLiteral("%1: \"%2\" (needs %3, has %4)").arg(w->objectName(), text).arg(needs).arg(has);
    };
    for (QLabel* l : form.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&form) || l->text().trimmed().isEmpty())
            continue;
        if (l->wordWrap())
            note(l, l->text(), l->heightForWidth(l->width()), l->height());
        else
            note(l, l->text(), l->sizeHint().width(), l->width());
    }
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&form))
            continue;
        if (qobject_cast<QPushButton*>(b)) {
            // A push button's size hint has a floor of its own; what counts is its caption within the margins.
            const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            note(b, b->text(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + margins,
                 b->width());
        } else {
            note(b, b->text(), b->sizeHint().width(), b->width());
        }
    }
    for (QListWidget* list : form.findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(&form))
            continue;
        for (int i = 0; i < list->count(); ++i)
            note(list, list->item(i)->text(), list->visualItemRect(list->item(i)).left() +
                                                  list->fontMetrics().horizontalAdvance(list->item(i)->text()),
                 list->viewport()->width());
    }
    return cut;
}
