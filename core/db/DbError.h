#pragma once
#include <QString>
#include <stdexcept>

namespace talvern::db {

// A failure of the database layer, carrying the engine's message and error number.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int number)
        : std::runtime_error(message.toStdString()), message_(message), number_(number) {}
    const QString& message() const { return message_; }
    int number() const { return number_; }
    // "<message>, Error No = <number>", as the trapping routines show it.
    QString displayText() const { return message_ + QStringLiteral(", Error No = ") + QString::number(number_); }

private:
    QString message_;
    int number_;
};

} // namespace talvern::db
