#pragma once
#include "Currency.h"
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

// How the engine holds a column's value in the current row.
enum class StoredType { Null, Integer, Real, Text, Blob };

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
    // Binds the bytes of a UTF-8 text as they are, without a copy: they must stay unchanged until the
    // statement has stepped (a record that outlives the insert).
    void bindBytes(int index, std::string_view utf8);
    // Binds values to 1..n in order.
    void bindAll(const std::vector<Value>& values);

    // True when a row is ready to read; false when the statement is done.
    bool step();
    // Steps to the end (for statements that return no rows) and resets.
    void run();
    // Ready to run again; bindings are kept until clearBindings().
    void reset();
    void clearBindings();

    // ---- The row reader: the current row's columns, for the reports and computations that stream rows.
    StoredType columnType(int column) const;
    // An amount as the files keep it, a whole number of ten-thousandths; nullopt when the column holds
    // anything else, a null included.
    std::optional<Currency> columnAmount(int column) const;

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;  // "" for an expression
    bool isNull(int column) const;
    bool isInteger(int column) const;  // stored as a whole number
    // The column's text as the engine holds it (UTF-8), without a copy: valid until the next step.
    // nullopt for Null.
    std::optional<std::string_view> columnBytes(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    // The column's text as the engine holds it (UTF-8), valid until the next step; empty for Null.
    QByteArrayView columnUtf8(int column) const;
    // The stored value as it is: Null, a whole number, a real or a text.
    Value columnValue(int column) const;

    const QString& sql() const { return sql_; }

private:
    [[noreturn]] void fail() const;

    std::shared_ptr<const void> owner_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

} // namespace talvern::db
