/*
 * Inserts rows into one table through a prepared statement tied to a single transaction opened at
 * construction. commit releases the statement and then commits the transaction.
 */
#include "TableWriter.h"
#include "core/db/Connection.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

namespace talvern::admin {

// Table "Users" with columns A and B gives one "?" per column: INSERT INTO "Users" ("A", "B")
// VALUES (?, ?), with names quoted by db::Schema::quoted.
QString insertSql(const QString& table, const QStringList& columns)
{
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << db::Schema::quoted(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::Schema::quoted(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

TableWriter::TableWriter(const QString& path, const QString& table, const QStringList& columns)
    : connection_(db::Connection::open(path)), transaction_(std::make_unique<db::Transaction>(*connection_)),
      insert_(connection_->prepare(insertSql(table, columns)))
{
}

TableWriter::~TableWriter() = default;

void TableWriter::add(const std::vector<db::Value>& values)
{
    insert_->bindAll(values);
    insert_->run();
    // count_ rises only after run() returned.
    ++count_;
}

void TableWriter::commit()
{
    // The prepared statement is released before the transaction commits.
    insert_.reset();
    transaction_->commit();
}

} // namespace talvern::admin
