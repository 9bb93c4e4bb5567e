#pragma once
#include <QDialog>

class QPushButton;

namespace talvern {

// Stands in for a task form whose subsystem is not built yet: the task's caption and a way back.
class PlaceholderForm : public QDialog {
    Q_OBJECT
public:
    explicit PlaceholderForm(const QString& caption, QWidget* parent = nullptr);

private:
    QPushButton* PrevScrn;
};

} // namespace talvern
