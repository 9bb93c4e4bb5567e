#pragma once
#include "Value.h"
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace talvern::db {

// One prepared SQLite statement: bind values by position (1-based), step, read columns.
// Made through Connection::prepare (owned by the caller) or Connection::cached (owned by the
// connection, reset each time it is handed out). Errors throw DbError with the engine's message
// and extended result code.
class Statement {
public:
    // owner, when given, is kept alive as long as the statement (the connection it belongs to).
    Statement(sqlite3* db, const QString& sql, std::shared_ptr<const void> owner = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const Value& value);
    void bind(int index, std::int64_t value);
    void bind(int index, const QString& text);
    // Latin-1 bytes (a card's columns) as text. Plain ASCII is bound without a copy, so the bytes
    // must stay as they are until the statement has run.
    void bindLatin1(int index, std::string_view bytes);
    void bindDouble(int index, double value);
    void bindNull(int index);
    // Binds values to 1..n in order.
    void bindAll(const std::vector<Value>& values);

    // True when a row is ready to read; false when the statement is done.
    bool step();
    // Steps to the end (for statements that return no rows) and resets.
    void run();
    // Ready to run again; bindings are kept until clearBindings().
    void reset();
    void clearBindings();

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;  // "" for an expression
    bool isNull(int column) const;
    bool isInteger(int column) const;  // stored as a whole number
    // The column's text as the engine holds it (UTF-8), without a copy: valid until the next step.
    // nullopt for Null.
    std::optional<std::string_view> columnBytes(int column) const;
    std::int64_t columnInt64(int column) const;
    QString columnText(int column) const;
    // The column's text as the engine holds it (UTF-8), valid until the next step; empty for Null.
    QByteArrayView columnUtf8(int column) const;
    // The stored value as it is: Null, a whole number, a real or a text.
    Value columnValue(int column) const;

    const QString& sql() const { return sql_; }
    sqlite3_stmt* handle() const { return stmt_; }

private:
    [[noreturn]] void fail() const;

    std::shared_ptr<const void> owner_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

} // namespace talvern::db
