/*
 * Builds and caches multi-row INSERT statements. The constructor makes the head and one row's
 * placeholders, and statement(rows) prepares the head followed by that many rows, once for each
 * row count.
 */
#include "MultiRowInsert.h"
#include "Connection.h"
#include "Schema.h"
#include "Statement.h"

namespace talvern::db {

MultiRowInsert::MultiRowInsert(Connection& connection, const QString& table, const QStringList& columns)
    : connection_(connection), columnCount_(static_cast<int>(columns.size()))
{
    QStringList names, marks;
    for (const QString& c : columns) {
        names << Schema::quoted(c);
        marks << QStringLiteral("?");
    }
    head_ = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, names.join(QStringLiteral(", ")));
    // For two columns rowMarks_ is "(?, ?)"; statement(3) repeats it three times, separated by
    // commas.
    rowMarks_ = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The destructor is defined here, where Statement is complete, because the unique_ptrs in byRows_
// must delete it.
MultiRowInsert::~MultiRowInsert() = default;

Statement& MultiRowInsert::statement(int rows)
{
    if (rows > static_cast<int>(byRows_.size()))
        byRows_.resize(static_cast<size_t>(rows));
    std::unique_ptr<Statement>& st = byRows_[static_cast<size_t>(rows - 1)];
    if (!st) {
        QStringList values;
        for (int r = 0; r < rows; ++r)
            values << rowMarks_;
        st = connection_.prepare(head_ + values.join(QStringLiteral(", ")));
    }
    return *st;
}

} // namespace talvern::db
