#pragma once
#include <QWidget>

namespace talvern {

// The splash after the login: the package's name until the user clicks or presses a key.
// The first click or key emits proceed() (the main window opens) and closes the splash; nothing
// after it does anything. It deletes itself then: make it with new.
class VersForm : public QWidget {
    Q_OBJECT
public:
    explicit VersForm(QWidget* parent = nullptr);

signals:
    void proceed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void goOn();

    bool done_ = false;
};

} // namespace talvern
