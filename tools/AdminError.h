#pragma once
#include <QDir>
#include <QFileInfo>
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

// AdminError "<path> already exists (it is not overwritten)" when anything is at the path.
inline void refuseExisting(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw AdminError(QDir::toNativeSeparators(path) + QStringLiteral(" already exists (it is not overwritten)"));
}

} // namespace talvern::admin
