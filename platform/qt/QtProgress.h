#pragma once
#include "platform/Progress.h"
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QProgressDialog;
class QWidget;

namespace talvern {

// The progress of a run as a dialog with Cancel, shown once the run has lasted `showAfterMs` (a
// shorter run shows nothing). While it is up, the screen is repainted and Cancel answered between
// steps of the run; the window behind it takes no clicks meanwhile.
class QtProgress final : public Progress {
public:
    explicit QtProgress(QWidget* parent = nullptr, int showAfterMs = 1000);
    ~QtProgress() override;
    QtProgress(const QtProgress&) = delete;
    QtProgress& operator=(const QtProgress&) = delete;

    void start(const QString& title) override;
    bool advance(const QString& done) override;
    void finish() override;

    // The dialog while it is shown; nullptr before and after.
    QProgressDialog* dialog() const { return dialog_.get(); }

private:
    QPointer<QWidget> parent_;
    int showAfterMs_;
    QString title_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceRepaint_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
    bool running_ = false;
};

} // namespace talvern
