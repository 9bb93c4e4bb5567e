#pragma once
#include "core/db/Connection.h"
#include <QString>
#include <cstdint>
#include <memory>

namespace talvern::trialbalance {

// The transaction database a pass works on: the connection that serves the file (its own, or the
// one it is attached to) and the table names qualified for that connection.
class PassDatabase {
public:
    explicit PassDatabase(const QString& path);

    db::Connection& connection() { return *connection_; }
    const QString& path() const { return path_; }
    const QString& kovData() const { return kovData_; }
    const QString& triaBalance() const { return triaBalance_; }

private:
    std::shared_ptr<db::Connection> connection_;
    QString path_;
    QString kovData_;
    QString triaBalance_;
};

// Hands a statement back to the connection reset, so no read stays open once a step is done.
class StatementScope {
public:
    explicit StatementScope(std::shared_ptr<db::Statement> statement) : statement_(std::move(statement)) {}
    ~StatementScope();
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    db::Statement* operator->() const { return statement_.get(); }
    db::Statement& operator*() const { return *statement_; }

private:
    std::shared_ptr<db::Statement> statement_;
};

} // namespace talvern::trialbalance
