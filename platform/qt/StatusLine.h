#pragma once
#include <QLabel>

namespace talvern {

// A form's status line: centred text that wraps to the form's width, breaking a long path anywhere
// once no blank is left to break at, so a whole file path stays readable however narrow the form.
class StatusLine final : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int textHeight(int width) const;
};

} // namespace talvern
