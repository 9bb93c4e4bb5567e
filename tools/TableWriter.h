#pragma once
#include "core/db/Value.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace talvern::db {
class Connection;
class Statement;
class Transaction;
}

namespace talvern::admin {

// "INSERT INTO "table" ("a", "b") VALUES (?, ?)", names quoted.
QString insertSql(const QString& table, const QStringList& columns);

// Appends many rows to one table of a database file in one transaction: nothing is kept unless
// commit() is reached.
class TableWriter {
public:
    TableWriter(const QString& path, const QString& table, const QStringList& columns);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // Values in the order of the columns given.
    void add(const std::vector<db::Value>& values);
    void commit();
    qint64 count() const { return count_; }

private:
    std::shared_ptr<db::Connection> connection_;
    std::unique_ptr<db::Transaction> transaction_;
    std::unique_ptr<db::Statement> insert_;
    qint64 count_ = 0;
};

} // namespace talvern::admin
