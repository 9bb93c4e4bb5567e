/*
 * Wraps one prepared sqlite3_stmt: preparing at construction, binding by 1-based index, stepping,
 * reading columns of the current row, and finalizing on destruction. Every binding and step
 * failure goes through throwSqliteError or sqliteError, so the DbError carries the engine's
 * message and extended code. run and a failed step both reset the statement, so it can be used
 * again without the caller resetting it.
 */
#include "Statement.h"
#include "DbError.h"
#include "SqliteError.h"
#include <sqlite3.h>

namespace talvern::db {

Statement::Statement(sqlite3* db, const QString& sql, std::shared_ptr<const void> owner)
    : owner_(std::move(owner)), db_(db), sql_(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // SQLITE_PREPARE_PERSISTENT tells the engine the statement will be reused many times. If
    // preparation fails, stmt_ may still be null; finalizing a null statement does nothing.
    if (sqlite3_prepare_v3(db_, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throwSqliteError(db_);
    }
    // Preparation succeeds with a null statement when the text holds nothing to run.
    if (!stmt_)  // only blanks or a comment
        throw DbError(QStringLiteral("The SQL text holds no statement: \"%1\"").arg(sql), SQLITE_MISUSE);
}

Statement::~Statement()
{
    // This runs before the members are destroyed, so owner_ still keeps the connection alive while
    // the statement is finalized.
    sqlite3_finalize(stmt_);
}

void Statement::fail() const
{
    throwSqliteError(db_);
}

void Statement::bind(int index, const Value& value)
{
    // A Currency is bound as its integer units. Any alternative not tested here is bound as null.
    if (const auto* n = std::get_if<std::int64_t>(&value))
        bind(index, *n);
    else if (const auto* s = std::get_if<QString>(&value))
        bind(index, *s);
    else if (const auto* c = std::get_if<Currency>(&value))
        bind(index, c->units());
    else if (const auto* d = std::get_if<double>(&value))
        bindDouble(index, *d);
    else
        bindNull(index);
}

void Statement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        fail();
}

void Statement::bind(int index, const QString& text)
{
    // Copied while binding: a bound text is often a temporary, gone before the statement steps.
    if (sqlite3_bind_text16(stmt_, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

void Statement::bindLatin1(int index, std::string_view bytes)
{
    // ASCII bytes are the same in Latin-1 and UTF-8, so they can be bound as they stand. A byte
    // such as 0xE9 is not valid UTF-8 by itself, so such text is converted through QString and
    // copied.
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    const int size = static_cast<int>(bytes.size());
    if (ascii) {
        if (sqlite3_bind_text(stmt_, index, bytes.data(), size, SQLITE_STATIC) != SQLITE_OK)
            fail();
        return;
    }
    bind(index, QString::fromLatin1(bytes.data(), size));
}

void Statement::bindBytes(int index, std::string_view utf8)
{
    if (sqlite3_bind_text(stmt_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail();
}

void Statement::bindDouble(int index, double value)
{
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK)
        fail();
}

void Statement::bindNull(int index)
{
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK)
        fail();
}

void Statement::bindAll(const std::vector<Value>& values)
{
    // values[0] goes to ?1, values[1] to ?2, and so on.
    for (size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i) + 1, values[i]);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error code of a failed step is reported by reset; keep the statement usable afterwards.
    const int code = sqlite3_extended_errcode(db_);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    throw sqliteError(db_, message, code);
}

void Statement::run()
{
    // The rows are discarded. The statement is reset afterwards so it can run again; a failing
    // step has already reset it before throwing.
    while (step()) {
    }
    sqlite3_reset(stmt_);
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

void Statement::clearBindings()
{
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::columnDeclaredType(int column) const
{
    const char* t = sqlite3_column_decltype(stmt_, column);
    // An expression column has no declared type, so the result is an empty string.
    return t ? QString::fromUtf8(t) : QString();
}

StoredType Statement::columnType(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return StoredType::Integer;
    case SQLITE_FLOAT: return StoredType::Real;
    case SQLITE_TEXT: return StoredType::Text;
    case SQLITE_BLOB: return StoredType::Blob;
    default: return StoredType::Null;
    }
}

std::optional<Currency> Statement::columnAmount(int column) const
{
    // Only integer storage counts as an amount: a real 1.5, a text or a null gives nullopt, with
    // no conversion.
    if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER)
        return std::nullopt;
    return Currency::fromUnits(sqlite3_column_int64(stmt_, column));
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool Statement::isInteger(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

std::optional<std::string_view> Statement::columnBytes(int column) const
{
    // sqlite3_column_text gives null for a NULL column. The byte count is read after it, so the
    // length is that of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text)
        return std::nullopt;
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

QString Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)) : QString();
}

QByteArrayView Statement::columnUtf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt_, column)) : QByteArrayView();
}

Value Statement::columnValue(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, column));
    case SQLITE_NULL:
        return Value();
    // Text and blobs both land here, and a blob is read as text.
    default:
        return Value(columnText(column));
    }
}

} // namespace talvern::db
