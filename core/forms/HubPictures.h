#pragma once
#include <QLabel>
#include <QPixmap>

namespace talvern {

// The main window's pictures, drawn here so the program carries no image files.
QPixmap hubPicture(const QString& control, int size = 48);

// A picture that answers a click, as the main window's images do.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(const QString& control, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace talvern
