/*
 * Builds a bare QMainWindow that has only named menu actions and QLabel pictures, so access-rights
 * code can find its controls by object name and tests can see what it disabled. The constructor
 * makes numbered actions from prefix and count pairs, adds three actions by name, and stacks the
 * labels in one central widget. disabledActions and disabledPictures then list the names that are
 * disabled, sorted, so tests can compare them with a fixed list.
 */
#pragma once
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// A window with the main window's menu items and pictures under their names, and nothing else.
class MainWindowShell : public QMainWindow {
public:
    MainWindowShell()
    {
        QMenu* menu = menuBar()->addMenu(QStringLiteral("&File (Maintenace)"));
        // Each pair gives a prefix and a count: {"Db", 4} makes Db_0 to Db_3, and {"File", 7}
        // makes File_0 to File_6.
        const QList<QPair<QString, int>> arrays{{"Db", 4},      {"File", 7},     {"DataDefinitions", 3},
                                                {"Control", 1}, {"Create", 3},   {"Data", 3},
                                                {"DataProf", 2}, {"Report", 2},  {"Profile", 2}};
        for (const auto& [name, count] : arrays) {
            for (int i = 0; i < count; ++i)
                action(menu, name + QStringLiteral("_%1").arg(i));
        }
        // File_11 and DataRef_1/DataRef_2 lie outside the numbered runs, so they are added by
        // name; no DataRef_0 is made.
        action(menu, QStringLiteral("File_11"));
        action(menu, QStringLiteral("DataRef_1"));
        action(menu, QStringLiteral("DataRef_2"));

        auto* pictures = new QWidget;
        auto* layout = new QVBoxLayout(pictures);
        // No Image2 run is made; Image3 gives Image3_0 and Image3_1.
        for (const auto& [name, count] : QList<QPair<QString, int>>{{"Image0", 6}, {"Image1", 3}, {"Image3", 2}}) {
            for (int i = 0; i < count; ++i)
                layout->addWidget(picture(name + QStringLiteral("_%1").arg(i)));
        }
        layout->addWidget(picture(QStringLiteral("Image4")));
        setCentralWidget(pictures);
    }

    QStringList disabledActions() const
    {
        QStringList names;
        for (const QAction* a : findChildren<QAction*>()) {
            // The empty-name test leaves out unnamed actions, such as the one the menu bar keeps
            // for the menu itself.
            if (!a->objectName().isEmpty() && !a->isEnabled())
                names << a->objectName();
        }
        names.sort();
        return names;
    }

    QStringList disabledPictures() const
    {
        QStringList names;
        for (const QLabel* l : findChildren<QLabel*>()) {
            if (!l->isEnabled())
                names << l->objectName();
        }
        names.sort();
        return names;
    }

private:
    void action(QMenu* menu, const QString& name)
    {
        QAction* a = menu->addAction(name);
        a->setObjectName(name);
    }
    QLabel* picture(const QString& name)
    {
        auto* l = new QLabel(name);
        l->setObjectName(name);
        return l;
    }
};
