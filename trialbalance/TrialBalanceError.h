#pragma once
#include <QString>
#include <stdexcept>

namespace talvern::trialbalance {

// A value met during a pass that the computation cannot use (a stored amount that does not
// convert, an amount too long for its column); the pass stops and its database is left as it was.
class TrialBalanceError : public std::runtime_error {
public:
    explicit TrialBalanceError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace talvern::trialbalance
