/*
 * Upgrades a file's indexes to the Schema's declaration inside one transaction and records
 * FormatVersion in the file's user_version. bringUpToDate checks the version before the
 * transaction and again inside it. upgradeIndexes then drops each index whose name or key columns
 * differ from the declaration and creates each declared one that was not kept. Every statement it
 * runs passes through the process-wide observer first. The helper column runs a query and collects
 * its first column as text.
 */
#include "LayoutUpgrade.h"
#include "Connection.h"
#include "DatabaseFiles.h"
#include "DbError.h"
#include "Schema.h"
#include "Statement.h"
#include "Transaction.h"
#include <QtDebug>
#include <algorithm>
#include <sqlite3.h>

namespace talvern::db {

namespace {

// There is one observer for the whole process, held in a function-local static so it exists on
// first use.
LayoutUpgrade::Observer& observer()
{
    static LayoutUpgrade::Observer o;
    return o;
}

QStringList column(Connection& connection, const QString& sql, const std::vector<Value>& parameters = {})
{
    const auto st = connection.prepare(sql);
    st->bindAll(parameters);
    QStringList out;
    while (st->step())
        out << st->columnText(0);
    return out;
}

// Names are compared without case, matching the COLLATE NOCASE lookups of sqlite_master.
bool containsName(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

// Whether an index of the file has the declared key columns, in order, each descending where it is
// declared so. An expression is matched by its place alone: the engine reports no name for it.
bool keyColumnsMatch(Connection& connection, const QString& schema, const QString& name, const IndexDef& declared)
{
    // key = 1 keeps only the index's key columns, not the rowid it also stores; an expression's
    // name is NULL, read as "".
    const auto st = connection.prepare(
        QStringLiteral("SELECT ifnull(name, ''), \"desc\" FROM %1.pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno")
            .arg(Schema::quoted(schema)));
    st->bind(1, name);
    qsizetype i = 0;
    for (; st->step(); ++i) {
        if (i >= declared.columns.size())
            return false;
        const QString& c = declared.columns[i];
        const bool descending = c.endsWith(QLatin1String(" DESC"));
        const QString column = descending ? c.chopped(5) : c;
        // A declared "ProcessDate DESC" expects name ProcessDate with desc 1; a declared "(...)"
        // expression expects "".
        const QString expected = column.startsWith(QLatin1Char('(')) ? QString() : column;
        if (st->columnText(0).compare(expected, Qt::CaseInsensitive) != 0 || (st->columnInt64(1) != 0) != descending)
            return false;
    }
    // More engine columns than declared fail inside the loop; fewer fail here.
    return i == declared.columns.size();
}

// The steps that bring the file's indexes to the declared ones: drop what is not declared, or
// declared with other columns, then create what is missing.
void upgradeIndexes(Connection& connection, const QString& schema)
{
    const QString master = Schema::quoted(schema) + QStringLiteral(".sqlite_master");
    const auto step = [&](const QString& what, const QString& sql) {
        if (observer())
            observer()(connection, schema, what);
        connection.execute(sql);
    };
    for (const TableDef& table : Schema::tables()) {
        const QStringList present =
            column(connection, QStringLiteral("SELECT name FROM %1 WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(master),
                   {Value(table.name)});
        // A table the file does not hold gets no indexes.
        if (present.isEmpty())
            continue;
        // Indexes without SQL are the engine's own (unique constraints), not the file's.
        const QStringList existing = column(
            connection,
            QStringLiteral("SELECT name FROM %1 WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL").arg(master),
            {Value(table.name)});
        QStringList kept;
        for (const QString& name : existing) {
            const auto declared = std::find_if(table.indexes.cbegin(), table.indexes.cend(), [&](const IndexDef& ix) {
                return ix.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            // A declared index with other columns is dropped too and, since it is not in kept,
            // created again below.
            if (declared != table.indexes.cend() && keyColumnsMatch(connection, schema, name, *declared))
                kept << name;
            else
                step(QStringLiteral("dropping index %1").arg(name),
                     QStringLiteral("DROP INDEX %1.%2").arg(Schema::quoted(schema), Schema::quoted(name)));
        }
        // create is indexed in step with table.indexes, one statement per declared index.
        const QStringList create = Schema::createIndexSql(table, schema);
        for (size_t i = 0; i < table.indexes.size(); ++i) {
            if (!containsName(kept, table.indexes[i].name))
                step(QStringLiteral("creating index %1").arg(table.indexes[i].name), create[qsizetype(i)]);
        }
    }
    // The layout is recorded last, inside the same transaction as the index steps.
    step(QStringLiteral("recording layout %1").arg(DatabaseFiles::FormatVersion),
         QStringLiteral("PRAGMA %1.user_version = %2").arg(Schema::quoted(schema)).arg(DatabaseFiles::FormatVersion));
}

} // namespace

LayoutUpgrade::Observer LayoutUpgrade::setObserver(Observer o)
{
    std::swap(observer(), o);
    return o;
}

int LayoutUpgrade::version(Connection& connection, const QString& schema)
{
    // No row gives an empty text, which toInt reads as 0.
    return column(connection, QStringLiteral("PRAGMA %1.user_version").arg(Schema::quoted(schema))).value(0).toInt();
}

bool LayoutUpgrade::bringUpToDate(Connection& connection, const QString& schema)
{
    // A file that is already current is left alone without taking a write transaction.
    if (version(connection, schema) >= DatabaseFiles::FormatVersion)
        return false;
    try {
        Transaction transaction(connection);
        // Another program may have brought the file up to date since it was looked at.
        if (version(connection, schema) >= DatabaseFiles::FormatVersion)
            return false;
        upgradeIndexes(connection, schema);
        transaction.commit();
        return true;
    } catch (const DbError& e) {
        // The mask takes the primary code from an extended one, so an extended busy code still
        // counts as busy.
        const int primary = e.number() & 0xff;
        if (primary != SQLITE_READONLY && primary != SQLITE_BUSY)
            throw;
        qWarning("%s keeps its earlier layout for now: %s", qPrintable(connection.path()), qPrintable(e.displayText()));
        return false;
    }
}

} // namespace talvern::db
