#include "QtProgress.h"
#include <QApplication>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QStyle>

namespace talvern {

namespace {
// Between two looks at the screen; often enough that Cancel answers at once, rare enough to cost nothing.
constexpr int repaintEveryMs = 100;
}

QtProgress::QtProgress(QWidget* parent, int showAfterMs) : parent_(parent), showAfterMs_(showAfterMs) {}

QtProgress::~QtProgress() = default;

void QtProgress::start(const QString& title)
{
    title_ = title;
    cancelled_ = false;
    running_ = true;
    dialog_.reset();
    sinceStart_.start();
    sinceRepaint_.invalidate();
}

bool QtProgress::advance(const QString& done)
{
    if (!running_)
        return true;
    if (cancelled_)
        return false;
    if (!dialog_) {
        if (sinceStart_.elapsed() < showAfterMs_)
            return true;
        QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
        dialog_ = std::make_unique<QProgressDialog>(title_, QStringLiteral("Cancel"), 0, 0, parent);
        dialog_->setObjectName(QStringLiteral("ProgressDialog"));
        dialog_->setWindowTitle(title_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // The title bar shows the report and its period at a bold font beside its buttons: the dialog
        // is wide enough for the whole title, which a narrower one shows cut in the middle.
        QFont titleFont = dialog_->font();
        titleFont.setBold(true);
        const int buttons = 4 * dialog_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog_.get());
        dialog_->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(title_) + buttons);
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(), [this] { cancelled_ = true; });
        dialog_->show();
    } else if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < repaintEveryMs) {
        return true;
    }
    dialog_->setLabelText(title_ + QLatin1Char('\n') + done);
    sinceRepaint_.start();
    // Clicks elsewhere are held off by the dialog's modality; Cancel and repaints get through.
    QApplication::processEvents();
    return !cancelled_;
}

void QtProgress::finish()
{
    running_ = false;
    dialog_.reset();
}

} // namespace talvern
