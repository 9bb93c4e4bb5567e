/*
 * Gives a record-set cursor over a record source on a database file. The source is either a table
 * or query name, or a SELECT. Open stores the path and source, then refreshes. Refresh resolves
 * the file to a connection and schema, takes the source's prepared plan from the connection's
 * cache or builds one, and runs the snapshot. For a single-table source it keeps only rowids, and
 * reads field values through a window of up to 64 rows that is read again whenever the
 * connection's change stamp moves. Other sources keep every row. AddNew and Edit fill a buffer.
 * Update, a move or Close writes the buffer through INSERT or UPDATE statements that are cached
 * per set of changed fields.
 */
#include "TableAccess.h"
#include "Connection.h"
#include "FieldConversion.h"
#include "FieldNames.h"
#include "JetSql.h"
#include "Schema.h"
#include "SessionCheck.h"
#include <QDebug>
#include <algorithm>
#include <sqlite3.h>

namespace talvern::db {

// A record source prepared on one connection: its statements and fields, shared by every access
// object that opens the same source text on the same file.
struct SourcePlan {
    struct Field {
        QString name;
        FieldType type;
        QString column;  // the base table's column written for this field; empty when it cannot be written
    };
    struct WriteStatement {
        // Insert and update statements are cached per set of changed fields, so the same set
        // reuses one prepared statement.
        std::vector<bool> fields;  // which fields it writes
        std::shared_ptr<Statement> statement;
    };

    TranslatedSql sql;
    bool updatable = false;       // rows are known by rowid and written back to `table`
    QString table;                // quoted, schema-qualified base table
    std::shared_ptr<Statement> snapshot;  // updatable: the rowids; otherwise the fields
    std::shared_ptr<Statement> window;    // updatable: rowid and the fields of up to WindowRows rowids
    std::vector<Field> fields;
    FieldNames names;
    std::vector<WriteStatement> inserts;
    std::vector<WriteStatement> updates;
    std::shared_ptr<Statement> remove;
};

namespace {

using N = QLatin1String;

// "select" must be followed by a non-word character, so "selection" is a table name and "select*"
// is a query. "select" alone is too short, so it counts as a name.
bool startsWithSelect(const QString& source)
{
    const QString s = source.trimmed();
    return s.size() > 6 && s.startsWith(N("select"), Qt::CaseInsensitive) && !s[6].isLetterOrNumber()
        && s[6] != QLatin1Char('_');
}

// A bare table (or saved query) name, as written or in brackets or quotes.
QString sourceTableName(const QString& source)
{
    QString name = source.trimmed();
    // "[Vouchers]" and "\"Vouchers\"" both give Vouchers. A name with a bracket on only one side
    // is kept as written.
    if (name.size() >= 2
        && ((name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            || (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

QString schemaPrefix(const QString& schema)
{
    // Tables in main need no prefix; those in other schemas get the quoted schema name and a dot.
    return schema == N("main") ? QString() : Schema::quoted(schema) + QLatin1Char('.');
}

std::vector<QString> tableColumns(Connection& c, const QString& schema, const QString& table)
{
    const auto st = c.prepare(QStringLiteral("SELECT name FROM %1.pragma_table_info(?)").arg(Schema::quoted(schema)));
    st->bind(1, table);
    std::vector<QString> names;
    while (st->step())
        names.push_back(st->columnText(0));
    return names;
}

std::vector<SourcePlan::Field> fieldsOf(const Statement& st, int first)
{
    std::vector<SourcePlan::Field> fields;
    // first skips leading columns, such as the rowid at column 0 of the window statement.
    for (int i = first; i < st.columnCount(); ++i) {
        const QString declared = st.columnDeclaredType(i);
        FieldType type;
        // An expression column has no declared type and keeps the default FieldType.
        if (!declared.isEmpty())
            type = Schema::typeFromDeclared(declared);
        fields.push_back({st.columnName(i), type, QString()});
    }
    return fields;
}

void finishFields(SourcePlan& plan)
{
    std::vector<QString> names;
    for (const auto& f : plan.fields)
        names.push_back(f.name);
    // Names are kept in field order, so names.indexOf gives the index into fields, rows and the
    // edit buffer.
    plan.names.assign(std::move(names));
}

// Rows are read WindowRows at a time: one statement (and one round of file locking) serves the
// next rows of a walk.
constexpr int WindowRows = 64;

std::shared_ptr<SourcePlan> buildUpdatablePlan(Connection& c, const QString& schema, TranslatedSql sql)
{
    auto plan = std::make_shared<SourcePlan>();
    plan->updatable = true;
    // This target of writes is quoted and schema-qualified, ready to paste into INSERT, UPDATE and
    // DELETE text.
    plan->table = schemaPrefix(schema) + Schema::quoted(sql.table);
    const QString tail = sql.tail.isEmpty() ? QString() : QLatin1Char(' ') + sql.tail;
    // Only the rowids are kept: a month of vouchers is then read from an index alone, and sorted
    // without its other columns. The selected columns come along only so that an ORDER BY may
    // name them by an alias.
    plan->snapshot = std::make_shared<Statement>(
        c.handle(), QStringLiteral("SELECT rowid%1 FROM %2%3")
                        .arg(sql.selectAll ? QString() : N(", ") + sql.selectList, sql.fromClause, tail));
    // The statement always has WindowRows placeholders. Slots that are not needed are bound to
    // null, which matches no rowid in IN.
    plan->window = std::make_shared<Statement>(
        c.handle(), QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                        .arg(sql.selectList, sql.fromClause, QStringList(WindowRows, QStringLiteral("?")).join(N(", "))));
    // The fields start at column 1, after the rowid.
    plan->fields = fieldsOf(*plan->window, 1);
    const std::vector<QString> columns = tableColumns(c, schema, sql.table);
    // A field gets a column only when its name matches a base column, ignoring case. An alias or
    // an expression keeps an empty column, and set refuses it.
    for (auto& f : plan->fields) {
        for (const QString& col : columns) {
            if (f.name.compare(col, Qt::CaseInsensitive) == 0)
                f.column = Schema::quoted(col);
        }
    }
    plan->sql = std::move(sql);
    finishFields(*plan);
    return plan;
}

std::shared_ptr<SourcePlan> buildReadOnlyPlan(Connection& c, TranslatedSql sql)
{
    auto plan = std::make_shared<SourcePlan>();
    plan->snapshot = std::make_shared<Statement>(c.handle(), sql.text);
    plan->fields = fieldsOf(*plan->snapshot, 0);
    plan->sql = std::move(sql);
    finishFields(*plan);
    return plan;
}

std::shared_ptr<SourcePlan> buildPlan(Connection& c, const QString& schema, const QString& source)
{
    if (source.trimmed().isEmpty())
        throw DbError(QStringLiteral("The record source is empty"), SQLITE_ERROR);
    // A bare name becomes SELECT * FROM the quoted name, so a table and a SELECT are translated
    // the same way.
    const QString sqlText = startsWithSelect(source)
        ? source
        : QStringLiteral("SELECT * FROM %1").arg(Schema::quoted(sourceTableName(source)));
    TranslatedSql sql = translateJetSql(sqlText, schema);
    if (sql.singleTable) {
        try {
            return buildUpdatablePlan(c, schema, sql);
        } catch (const DbError&) {
            // A view (saved query) has no rowid; it is read as a plain query below, where a real
            // fault in the text is reported.
        }
    }
    return buildReadOnlyPlan(c, std::move(sql));
}

void bindParameters(Statement& st, const TranslatedSql& sql, const std::vector<Value>& parameters)
{
    // The parameter count must match exactly. likeParameters holds zero-based positions of
    // parameters used as LIKE patterns, and only text values there go through jetLikePattern.
    if (static_cast<int>(parameters.size()) != sql.parameterCount)
        throw DbError(QStringLiteral("The SQL text has %1 parameter(s) but %2 value(s) were given")
                          .arg(sql.parameterCount)
                          .arg(parameters.size()),
                      SQLITE_RANGE);
    for (size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto* text = std::get_if<QString>(&parameters[i]);
        const bool isPattern = text
            && std::find(sql.likeParameters.begin(), sql.likeParameters.end(), index) != sql.likeParameters.end();
        // Statement parameters are 1-based, so parameter 0 binds ?1.
        st.bind(index + 1, isPattern ? Value(jetLikePattern(*text)) : parameters[i]);
    }
}

[[noreturn]] void fail(int number, const QString& message)
{
    throw DbError(message, number);
}

[[noreturn]] void failNoCurrentRecord()
{
    fail(DbErrorNumber::NoCurrentRecord, QStringLiteral("No current record."));
}

[[noreturn]] void failRecordDeleted()
{
    fail(DbErrorNumber::RecordDeleted, QStringLiteral("Record is deleted."));
}

[[noreturn]] void failUpdateWithoutEdit()
{
    fail(DbErrorNumber::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}

} // namespace

struct TableAccess::State {
    enum class Mode { None, Adding, Editing };

    QString path;
    QString source;
    std::vector<Value> parameters;
    bool open = false;

    Connection::Target target;
    std::uint64_t generation = 0;
    std::shared_ptr<SourcePlan> plan;
    QString planSource;

    std::vector<std::int64_t> rowids;          // updatable sources
    std::vector<std::vector<Value>> rows;      // read-only sources
    qsizetype pos = 0;                         // -1 before the first row, size() at end-of-set
    bool currentDeleted = false;               // the current row was deleted; the next one is at pos

    // Values of consecutive rows of the snapshot from `start` on, as read when the connection's
    // change stamp was `stamp`; an empty row is one deleted since the snapshot.
    struct Window {
        qsizetype start = 0;
        std::vector<std::vector<Value>> rows;
        std::int64_t stamp = -1;
    } window;

    Mode mode = Mode::None;
    std::vector<Value> buffer;
    std::vector<bool> changed;
    bool dirty = false;
    std::int64_t editRowid = 0;

    qsizetype size() const
    {
        // An updatable source counts its rowids; a read-only one counts its held rows.
        return plan && plan->updatable ? static_cast<qsizetype>(rowids.size()) : static_cast<qsizetype>(rows.size());
    }
    Connection& connection() const { return *target.connection; }
    void forgetCurrent() { window.stamp = -1; }
    // The window serves only while no change has been made on the connection since it was read,
    // and only for positions it covers.
    bool windowHolds(qsizetype at, std::int64_t stamp) const
    {
        return window.stamp == stamp && at >= window.start
            && at < window.start + static_cast<qsizetype>(window.rows.size());
    }

    void requireOpen() const
    {
        if (!open)
            fail(DbErrorNumber::ObjectClosed, QStringLiteral("The record source is not open"));
    }
    void requireUpdatable() const
    {
        requireOpen();
        if (!plan->updatable)
            fail(DbErrorNumber::NotUpdatable,
                 QStringLiteral("Cannot update: the record source is not a selection from one table (%1)").arg(source));
    }
    void requireCurrentRow() const
    {
        requireOpen();
        // A deleted current row is reported before a position out of range.
        if (currentDeleted)
            failRecordDeleted();
        if (pos < 0 || pos >= size())
            failNoCurrentRecord();
    }

    int field(const QString& name) const
    {
        requireOpen();
        const int i = plan->names.indexOf(name);
        if (i < 0)
            fail(DbErrorNumber::FieldNotFound,
                 QStringLiteral("Item not found in this collection: no field %1 in %2").arg(name, source));
        return i;
    }

    const std::vector<Value>& currentRow()
    {
        requireCurrentRow();
        if (!plan->updatable)
            return rows[static_cast<size_t>(pos)];
        // Any change on the connection moves the stamp, so rows are read again after a write made
        // by anything else on the same connection.
        const std::int64_t stamp = connection().changeStamp();
        if (!windowHolds(pos, stamp))
            readWindow(stamp);
        const std::vector<Value>& row = window.rows[static_cast<size_t>(pos - window.start)];
        // An empty slot is a rowid that the window query did not return, meaning the row was
        // deleted since the snapshot.
        if (row.empty())
            failRecordDeleted();
        return row;
    }

    // The fields of the statement's current row, the first field at column `first`.
    void readRow(const Statement& st, int first, std::vector<Value>& row) const
    {
        row.resize(plan->fields.size());
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = readField(st, static_cast<int>(i) + first, plan->fields[i].type);
    }

    // The current values of the rows from pos on, or up to pos when walking backwards.
    void readWindow(std::int64_t stamp)
    {
        // Walking back from a window that starts at 101, pos 100 gives start max(0, 100-64+1) =
        // 37, covering rows 37 to 100. Walking forward, pos 100 with 120 rows gives start 100 and
        // n = min(64, 20) = 20.
        const bool backwards = !window.rows.empty() && pos < window.start;
        const qsizetype start = backwards ? std::max<qsizetype>(0, pos - WindowRows + 1) : pos;
        const qsizetype n = std::min<qsizetype>(WindowRows, size() - start);
        const auto first = rowids.begin() + start;
        Statement& st = *plan->window;
        for (int i = 0; i < WindowRows; ++i) {
            if (i < n)
                st.bind(i + 1, first[i]);
            else
                st.bindNull(i + 1);
        }
        // The stamp is cleared first, so a failed read leaves no window that claims to be valid.
        window.stamp = -1;
        window.start = start;
        // Every slot starts empty, so a rowid the query does not return stays marked as deleted.
        window.rows.assign(static_cast<size_t>(n), {});
        try {
            while (st.step()) {
                // IN returns rows in no fixed order, so each row is placed by finding its rowid
                // among the ones asked for.
                const auto at = std::find(first, first + n, st.columnInt64(0));
                if (at != first + n)
                    readRow(st, 1, window.rows[static_cast<size_t>(at - first)]);
            }
        } catch (...) {
            // The statement is shared through the plan, so it is reset before the error
            // propagates.
            st.reset();
            throw;
        }
        st.reset();
        window.stamp = stamp;
    }

    const Value& read(const QString& name)
    {
        const int i = field(name);
        // While adding or editing, reads come from the buffer, so values set but not yet written
        // are visible.
        if (mode != Mode::None)
            return buffer[static_cast<size_t>(i)];
        return currentRow()[static_cast<size_t>(i)];
    }

    template <typename Make>
    void set(const QString& name, Make&& make)
    {
        const int i = field(name);
        if (mode == Mode::None)
            fail(DbErrorNumber::UpdateWithoutEdit,
                 QStringLiteral("Update or CancelUpdate without AddNew or Edit (setting %1)").arg(name));
        const SourcePlan::Field& f = plan->fields[static_cast<size_t>(i)];
        if (f.column.isEmpty())
            fail(DbErrorNumber::NotUpdatable, QStringLiteral("Field %1 cannot be updated").arg(f.name));
        // make converts the caller's text or value to the field's type before it is stored.
        buffer[static_cast<size_t>(i)] = make(f.type);
        changed[static_cast<size_t>(i)] = true;
        dirty = true;
    }

    Statement& writeStatement(std::vector<SourcePlan::WriteStatement>& cache, bool insert)
    {
        for (const auto& w : cache) {
            // vector<bool> equality compares every flag, so a statement is reused only for exactly
            // the same changed fields.
            if (w.fields == changed)
                return *w.statement;
        }
        QStringList columns;
        for (size_t i = 0; i < changed.size(); ++i) {
            if (changed[i])
                columns << plan->fields[i].column + (insert ? QString() : N(" = ?"));
        }
        QString sql;
        if (!insert)
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(plan->table, columns.join(N(", ")));
        else if (columns.isEmpty())
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(plan->table);
        else
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(plan->table, columns.join(N(", ")), QStringList(columns.size(), QStringLiteral("?")).join(N(", ")));
        cache.push_back({changed, std::make_shared<Statement>(connection().handle(), sql)});
        return *cache.back().statement;
    }

    int bindChanged(Statement& st) const
    {
        int n = 0;
        for (size_t i = 0; i < changed.size(); ++i) {
            // Returns how many values were bound, so the caller binds the rowid of an UPDATE at
            // the next index.
            if (changed[i])
                st.bind(++n, buffer[i]);
        }
        return n;
    }

    // A row written by a form (an audit record, a user, a chart line) is refused on a damaged
    // file just as a run's writes are.
    void checkBeforeWrite() { SessionCheck::beforeFirstWrite(connection().handle(), target.schema); }

    void update()
    {
        requireOpen();
        if (mode == Mode::None)
            failUpdateWithoutEdit();
        if (mode == Mode::Adding || dirty)
            checkBeforeWrite();
        // This is captured before writing, because the write itself moves the connection's change
        // stamp.
        const bool windowWasCurrent = window.stamp == connection().changeStamp();
        if (mode == Mode::Adding) {
            Statement& st = writeStatement(plan->inserts, true);
            bindChanged(st);
            st.run();
            // If the cursor sat at end-of-set, it stays there after the append: with 10 rows, pos
            // 10 becomes 11. Otherwise pos is unchanged.
            const bool atEnd = pos == size() && !currentDeleted;
            rowids.push_back(sqlite3_last_insert_rowid(connection().handle()));
            if (atEnd)
                pos = size();
        } else if (dirty) {
            Statement& st = writeStatement(plan->updates, false);
            st.bind(bindChanged(st) + 1, editRowid);
            st.run();
            // No row changed means another writer deleted the row being edited.
            if (sqlite3_changes(connection().handle()) == 0)
                failRecordDeleted();
            // The window slot takes the buffer, so the edited row is not read again.
            if (windowWasCurrent && windowHolds(pos, window.stamp))
                window.rows[static_cast<size_t>(pos - window.start)] = buffer;
        }
        // What was written is known, so the rows already read stay valid.
        if (windowWasCurrent)
            window.stamp = connection().changeStamp();
        endEdit();
    }

    void endEdit()
    {
        mode = Mode::None;
        dirty = false;
        buffer.clear();
        changed.clear();
    }

    // A changed edit buffer is written when the object moves or closes; an untouched one is dropped.
    void saveIfChanged()
    {
        if (mode == Mode::None)
            return;
        if (dirty)
            update();
        else
            endEdit();
    }

    void startEdit(Mode m)
    {
        buffer.assign(plan->fields.size(), Value());
        changed.assign(plan->fields.size(), false);
        dirty = false;
        mode = m;
    }

    void ensureTarget()
    {
        if (path.isEmpty())
            fail(DbErrorNumber::ObjectClosed, QStringLiteral("No database file is set for the record source"));
        // A change of registry generation means the path may map to another connection, so the
        // target and the plan built on the old one are dropped.
        if (target.connection && generation == Connection::registryGeneration())
            return;
        target = {};
        plan.reset();
        // The generation is read before resolving, so a registry change made during resolve leaves
        // it behind and the next call resolves again.
        const std::uint64_t g = Connection::registryGeneration();
        target = Connection::resolve(path);
        generation = g;
    }

    void preparePlan()
    {
        // The same source text keeps the plan it already has.
        if (plan && planSource == source)
            return;
        plan.reset();
        // The key joins schema and source with a unit separator, so the same text on another
        // schema gets its own plan.
        const QString key = target.schema + QChar(0x1f) + source;
        Connection& c = connection();
        if (auto* found = c.findPlan(key)) {
            plan = *found;
        } else {
            // The plan is kept on the connection, so other access objects opening the same source
            // on the same file share its statements.
            plan = buildPlan(c, target.schema, source);
            c.keepPlan(key, plan);
        }
        planSource = source;
    }

    void release()
    {
        open = false;
        rowids.clear();
        rows.clear();
        window.rows.clear();
        forgetCurrent();
        endEdit();
        pos = 0;
        currentDeleted = false;
    }

    void refresh()
    {
        // A changed buffer is written before release, which would otherwise drop it.
        saveIfChanged();
        release();
        ensureTarget();
        preparePlan();
        Statement& st = *plan->snapshot;
        // The snapshot statement is shared between access objects, so it is reset before
        // parameters are bound.
        st.reset();
        bindParameters(st, plan->sql, parameters);
        try {
            if (plan->updatable) {
                while (st.step())
                    rowids.push_back(st.columnInt64(0));
            } else {
                while (st.step())
                    readRow(st, 0, rows.emplace_back());
            }
        } catch (...) {
            // The partial snapshot is dropped and open stays false, so a failed refresh leaves a
            // closed object.
            st.clearBindings();
            rowids.clear();
            rows.clear();
            throw;
        }
        st.reset();
        st.clearBindings();
        open = true;
    }

    void beforeMove()
    {
        requireOpen();
        saveIfChanged();
    }
};

TableAccess::TableAccess() : d(std::make_unique<State>()) {}

TableAccess::~TableAccess()
{
    // A destructor must not throw, so an error from saving on close is logged instead.
    try {
        Close();
    } catch (const DbError& e) {
        qWarning("an unsaved change was lost on closing a record source: %s", qPrintable(e.displayText()));
    }
}

void TableAccess::Open(const QString& databasePath, const QString& recordSource, std::vector<Value> parameters)
{
    d->saveIfChanged();
    // A different path drops the resolved connection and the plan, so the next refresh resolves
    // the new file.
    if (databasePath != d->path) {
        d->release();
        d->target = {};
        d->plan.reset();
        d->path = databasePath;
    }
    SetRecordSource(recordSource, std::move(parameters));
    Refresh();
}

void TableAccess::SetRecordSource(const QString& recordSource, std::vector<Value> parameters)
{
    d->source = recordSource;
    d->parameters = std::move(parameters);
}

void TableAccess::Refresh()
{
    d->refresh();
}

bool TableAccess::EndOfSet() const
{
    // After deleting the last row, pos equals size but currentDeleted is set, so end-of-set is
    // reported only after MoveNext.
    return !d->open || (d->pos >= d->size() && !d->currentDeleted);
}

int TableAccess::RecordCount() const
{
    return d->open ? static_cast<int>(d->size()) : 0;
}

void TableAccess::MoveFirst()
{
    d->beforeMove();
    if (d->size() == 0)
        failNoCurrentRecord();
    d->pos = 0;
    d->currentDeleted = false;
}

void TableAccess::MoveNext()
{
    d->beforeMove();
    // Delete erased the rowid, so the row after the deleted one already sits at pos; MoveNext only
    // clears the flag.
    if (d->currentDeleted) {
        d->currentDeleted = false;  // the row after the deleted one is already at pos
        return;
    }
    if (d->pos >= d->size())
        failNoCurrentRecord();
    ++d->pos;
}

void TableAccess::MovePrevious()
{
    d->beforeMove();
    // After a delete, pos holds the next row, so decrementing it lands on the row before the
    // deleted one. pos may reach -1, before the first row, but no further.
    d->currentDeleted = false;
    if (d->pos < 0)
        failNoCurrentRecord();
    --d->pos;
}

void TableAccess::MoveLast()
{
    d->beforeMove();
    if (d->size() == 0)
        failNoCurrentRecord();
    d->pos = d->size() - 1;
    d->currentDeleted = false;
}

void TableAccess::AddNew()
{
    d->requireUpdatable();
    d->saveIfChanged();
    d->startEdit(State::Mode::Adding);
}

void TableAccess::Edit()
{
    d->requireUpdatable();
    d->saveIfChanged();
    // The row is copied before startEdit resets the buffer.
    const std::vector<Value> row = d->currentRow();
    d->startEdit(State::Mode::Editing);
    d->buffer = row;
    d->editRowid = d->rowids[static_cast<size_t>(d->pos)];
}

void TableAccess::Update()
{
    d->update();
}

void TableAccess::CancelUpdate()
{
    d->requireOpen();
    if (d->mode == State::Mode::None)
        failUpdateWithoutEdit();
    d->endEdit();
}

void TableAccess::Delete()
{
    d->requireUpdatable();
    // A pending AddNew or Edit is dropped without being written.
    d->endEdit();
    d->requireCurrentRow();
    const auto at = d->rowids.begin() + d->pos;
    Statement* st = d->plan->remove.get();
    // The DELETE statement is prepared on first use and kept on the shared plan.
    if (!st) {
        d->plan->remove = std::make_shared<Statement>(d->connection().handle(),
                                                      QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(d->plan->table));
        st = d->plan->remove.get();
    }
    d->checkBeforeWrite();
    const bool windowWasCurrent = d->window.stamp == d->connection().changeStamp();
    st->bind(1, *at);
    st->run();
    d->rowids.erase(at);
    d->currentDeleted = true;
    auto& w = d->window;
    // Erasing the window slot keeps the window aligned with rowids, whose later entries shift down
    // by one.
    if (windowWasCurrent && d->windowHolds(d->pos, w.stamp)) {
        w.rows.erase(w.rows.begin() + (d->pos - w.start));
        w.stamp = d->connection().changeStamp();
    } else {
        d->forgetCurrent();
    }
}

bool TableAccess::IsEditing() const
{
    return d->mode != State::Mode::None;
}

QString TableAccess::FieldText(const QString& field) const
{
    return valueText(d->read(field));
}

void TableAccess::SetFieldText(const QString& field, const QString& text)
{
    // The text is converted according to the field's type before it enters the buffer.
    d->set(field, [&](FieldType type) { return textForField(text, type, field); });
}

Value TableAccess::FieldValue(const QString& field) const
{
    return d->read(field);
}

void TableAccess::SetFieldValue(const QString& field, const Value& value)
{
    d->set(field, [&](FieldType type) { return convertForField(value, type, field); });
}

void TableAccess::Execute(const QString& sql, std::vector<Value> parameters)
{
    d->ensureTarget();
    const TranslatedSql translated = translateJetSql(sql, d->target.schema);
    // The statement comes from the connection's cache; its bindings are cleared on both paths so
    // the next user starts clean.
    const auto st = d->connection().cached(translated.text);
    d->checkBeforeWrite();
    bindParameters(*st, translated, parameters);
    try {
        st->run();
    } catch (...) {
        st->clearBindings();
        throw;
    }
    st->clearBindings();
    // The SQL may have changed rows the window holds, so the window is dropped and read again on
    // the next access.
    d->forgetCurrent();
}

namespace {
// This setting is shared by every TableAccess object.
bool dropUnsavedEdits = false;
}

void TableAccess::DropUnsavedEditsOnClose(bool drop)
{
    dropUnsavedEdits = drop;
}

void TableAccess::Close()
{
    if (dropUnsavedEdits)
        d->endEdit();
    else
        d->saveIfChanged();
    d->release();
    // The plan and target are dropped as well, so the next open resolves the file again.
    d->plan.reset();
    d->target = {};
}

bool TableAccess::IsOpen() const
{
    return d->open;
}

Connection& TableAccess::connection()
{
    d->ensureTarget();
    return d->connection();
}

} // namespace talvern::db
