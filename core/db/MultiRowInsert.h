#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace talvern::db {

class Connection;
class Statement;

// Rows appended to one table by one INSERT of several rows at once, which costs the engine far
// less per row than a statement per row. One prepared statement for each row count asked for,
// kept for the life of the object.
class MultiRowInsert {
public:
    // table is qualified for the connection ("main"."KovData"); columns in the order they are bound.
    MultiRowInsert(Connection& connection, const QString& table, const QStringList& columns);
    ~MultiRowInsert();
    MultiRowInsert(const MultiRowInsert&) = delete;
    MultiRowInsert& operator=(const MultiRowInsert&) = delete;

    int columnCount() const { return columnCount_; }
    // The statement that appends `rows` rows; row r's column c binds at r * columnCount() + c + 1.
    Statement& statement(int rows);

private:
    Connection& connection_;
    QString head_;     // INSERT INTO table (columns) VALUES
    QString rowMarks_;  // (?, ?, ...)
    int columnCount_;
    std::vector<std::unique_ptr<Statement>> byRows_;  // [rows - 1]
};

} // namespace talvern::db
