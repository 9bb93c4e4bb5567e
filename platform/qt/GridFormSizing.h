#pragma once
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace talvern {

// Makes a form that is drawn at fixed places resizable and maximisable. It opens at its drawn size,
// which is also its smallest; the room it gains goes to the grid, the controls below the grid move down
// with the form's bottom edge (those marked to widen also take the gained width), and the grid is never
// wider or taller than the form, so its scroll bars stay in view.
class GridFormSizing final : public QObject {
public:
    GridFormSizing(QWidget* form, QWidget* grid, QList<QWidget*> below, QList<QWidget*> belowAndWiden = {});

    // Lays the controls out again for the form's size and the grid's place (call after moving the grid).
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        QRect drawn;
        bool widen;
    };

    QWidget* form_;
    QWidget* grid_;
    QSize drawnForm_;
    QSize drawnGrid_;
    QList<Placed> below_;
};

} // namespace talvern
