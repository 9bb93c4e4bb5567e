#pragma once
#include "MainWindowFixture.h"
#include <QTest>

// Chooses items on the main window as a user would: "Db_0" (a menu item or, for a submenu, its
// opening), "Image0_0" (a picture), "Image0_0/Backup Database" (a picture, then the list item that
// starts with the text), "Image3_0/#2" (a picture, then the list's item in row 2).
inline void choose(talvern::MainForm& window, const QString& path)
{
    const QStringList parts = path.split(u'/');
    const QString& control = parts.first();
    if (control.startsWith(u"Image")) {
        auto* picture = window.findChild<QWidget*>(control);
        QVERIFY2(picture, qPrintable(control));
        QTest::mouseClick(picture, Qt::LeftButton);
    } else if (auto* menu = window.findChild<QMenu*>(control)) {
        emit menu->aboutToShow();
    } else {
        auto* action = window.findChild<QAction*>(control);
        QVERIFY2(action, qPrintable(control));
        action->trigger();
    }
    if (parts.size() < 2)
        return;
    auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
    QListWidgetItem* item = nullptr;
    if (parts[1].startsWith(u'#')) {
        item = list->item(parts[1].mid(1).toInt());
    } else {
        for (int i = 0; i < list->count() && !item; ++i) {
            if (list->item(i)->text().startsWith(parts[1]))
                item = list->item(i);
        }
    }
    QVERIFY2(item, qPrintable(path));
    list->setCurrentItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The captions of List1's items, without their padding and digit.
inline QStringList listCaptions(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().chopped(1).trimmed();
    return out;
}
