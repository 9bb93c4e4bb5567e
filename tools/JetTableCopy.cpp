/*
 * Copies one Jet table into the target SQLite connection. A TableMapping, built from the source
 * columns and the optional declared layout, decides the target name, columns and value conversion.
 * createTable makes the table, and copy streams every row through one prepared insert. Users found
 * by each mapping are gathered across calls.
 */
#include "JetTableCopy.h"
#include "AdminError.h"
#include "JetFile.h"
#include "TableWriter.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

namespace talvern::admin {

using db::Schema;

namespace {

bool tableExists(db::Connection& connection, const QString& name)
{
    // Matching ignores case; any row found means the table exists.
    auto st = connection.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    st->bind(1, name);
    return st->step();
}

} // namespace

JetTableCopy::JetTableCopy(JetFile& source, db::Connection& target, LayoutLookup layouts)
    : source_(source), target_(target), layouts_(std::move(layouts))
{
}

void JetTableCopy::createTable(const TableMapping& mapping)
{
    if (const db::TableDef* def = mapping.layout()) {
        if (!tableExists(target_, def->name)) {
            target_.execute(Schema::createTableSql(*def));
            for (const QString& sql : Schema::createIndexSql(*def))
                target_.execute(sql);
        }
        // These text columns are added whether or not the table was just created.
        for (const QString& extra : mapping.textColumns())
            target_.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 COLLATE NOCASE")
                                .arg(Schema::quoted(def->name), Schema::quoted(extra), Schema::sqlType(db::ColumnType::Text)));
        return;
    }
    // Without a layout, every column is text, and no existence check is made before creating.
    db::TableDef plain{mapping.targetName(), db::DatabaseKind::Main, {}, {}};
    for (const QString& c : mapping.targetColumns())
        plain.columns.push_back({c, db::ColumnType::Text, 0});
    target_.execute(Schema::createTableSql(plain));
}

CopiedTable JetTableCopy::copy(const QString& table)
{
    TableMapping mapping(table, source_.columns(table), layouts_ ? layouts_(table) : nullptr);
    CopiedTable result;
    result.name = mapping.targetName();
    result.known = mapping.layout() != nullptr;
    result.textColumns = mapping.textColumns();
    try {
        createTable(mapping);
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("table \"%1\" cannot be created: %2").arg(table, e.displayText()));
    }
    // A table with no target columns gets no insert and is never read, so read and written stay 0.
    if (mapping.targetColumns().isEmpty())
        return result;

    auto insert = target_.prepare(insertSql(result.name, mapping.targetColumns()));
    std::vector<db::Value> values;
    result.read = source_.readRows(table, [&](const std::vector<JetValue>& row) {
        // Rows are numbered from 1; any failed row ends the copy by throwing, so written + 1 is
        // the current row.
        const qint64 rowNo = result.written + 1;
        mapping.convert(row, rowNo, values);
        try {
            insert->bindAll(values);
            insert->run();
        } catch (const db::DbError& e) {
            throw AdminError(QStringLiteral("table \"%1\", row %2 cannot be written: %3").arg(table).arg(rowNo).arg(e.displayText()));
        }
        ++result.written;
    });
    // Users are gathered only after the whole table was written; a throw above leaves users_
    // unchanged.
    users_.insert(users_.end(), mapping.users().begin(), mapping.users().end());
    return result;
}

} // namespace talvern::admin
