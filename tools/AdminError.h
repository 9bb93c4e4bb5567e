#pragma once
#include <QString>
#include <stdexcept>

namespace talvern::admin {

// A failure of an administration command, worded for the person who ran it.
class AdminError : public std::runtime_error {
public:
    explicit AdminError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace talvern::admin
