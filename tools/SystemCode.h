#pragma once
#include <QString>
#include <functional>

namespace talvern::admin {

// Where the system-login code comes from when a main database has none usable: given on the
// command line, or asked for once (at the terminal).
class SystemCode {
public:
    using Ask = std::function<QString(const QString& prompt)>;

    SystemCode() = default;
    SystemCode(QString given, Ask ask) : given_(std::move(given)), ask_(std::move(ask)) {}

    bool isGiven() const { return !given_.isEmpty(); }
    // The code given, or else the answer to the question; AdminError when there is none.
    QString obtain(const QString& mainDbPath) const;

private:
    QString given_;
    Ask ask_;
};

} // namespace talvern::admin
