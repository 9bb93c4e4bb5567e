/*
 * Holds one record set over the table that a MaintenanceTable describes, and tracks whether its
 * position is the form's current row. Listings (listLines, search) and look-ups (lookUp, pick) all
 * reopen that same record set, so each one replaces what the last left behind. Each clears the
 * current flag before it opens, and only lookUp and pick can set the flag again. save and
 * deleteCurrent act on the row those look-ups chose, and write stamps the user field and drops a
 * half-made edit when a write throws.
 */
#include "MaintenanceSession.h"
#include "CodeText.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

namespace talvern {

MaintenanceSession::MaintenanceSession(const MaintenanceTable& table, QString databasePath, QString userCode)
    : table_(table), databasePath_(std::move(databasePath)), userCode_(std::move(userCode))
{
}

QStringList MaintenanceSession::listLines()
{
    // Cleared first, so a throw from the open below still leaves no row current.
    current_ = false;
    // One lock for the whole walk instead of one per row read: several times faster on a large table.
    const auto file = db::Connection::resolve(databasePath_);
    // The reading transaction is committed only after the whole walk, so one lock covers every row
    // read.
    db::Transaction reading(*file.connection);
    rows_.Open(databasePath_, QStringLiteral("Select * from %1 order by %2").arg(table_.table, table_.codeField));
    QStringList lines;
    lines.reserve(rows_.RecordCount());
    for (; !rows_.EndOfSet(); rows_.MoveNext()) {
        std::optional<QString> tag;
        if (!table_.tagField.isEmpty())
            tag = rows_.FieldText(table_.tagField);
        lines.append(listLine(rows_.FieldText(table_.codeField), rows_.FieldText(table_.titleField), tag));
    }
    reading.commit();
    return lines;
}

QString MaintenanceSession::listLine(const QString& code, const QString& title, const std::optional<QString>& tag) const
{
    QString line = padCut(code, table_.listCodeWidth) + QStringLiteral(" -") + title;
    if (tag)
        line += padCut(*tag, table_.listTagWidth);
    return line;
}

bool MaintenanceSession::select(const QString& where, std::vector<db::Value> parameters)
{
    current_ = false;
    rows_.Open(databasePath_, QStringLiteral("Select * from %1 where %2").arg(table_.table, where),
               std::move(parameters));
    return !rows_.EndOfSet();
}

bool MaintenanceSession::lookUp(const QString& code)
{
    // Both sides lose their trailing blanks and compare without regard to case, so a box holding
    // "ab " finds a stored "AB   ".
    current_ = select(QStringLiteral("RTrim(%1) = ? COLLATE NOCASE").arg(table_.codeField), {db::text(withoutTrailingBlanks(code))});
    return current_;
}

std::vector<MaintenanceSession::FoundRow> MaintenanceSession::search(const QString& code)
{
    current_ = false;
    // rowid is fetched as RowKey so that pick can return to this very row even when several rows
    // share the code.
    rows_.Open(databasePath_,
               QStringLiteral("Select rowid as RowKey, %1 from %2 where RTrim(%3) = ? COLLATE NOCASE")
                   .arg(table_.titleField, table_.table, table_.codeField),
               {db::text(withoutTrailingBlanks(code))});
    std::vector<FoundRow> found;
    for (; !rows_.EndOfSet(); rows_.MoveNext()) {
        found.push_back({rows_.FieldText(table_.titleField), rows_.FieldText(QStringLiteral("RowKey")).toLongLong()});
    }
    return found;
}

bool MaintenanceSession::pick(RowKey key)
{
    current_ = select(QStringLiteral("rowid = ?"), {db::number(key)});
    return current_;
}

bool MaintenanceSession::hasCurrent() const
{
    // The flag is trusted only while the record set is still open and positioned on a row.
    return current_ && rows_.IsOpen() && !rows_.EndOfSet();
}

QString MaintenanceSession::currentText(const QString& field) const
{
    return rows_.FieldText(field);
}

void MaintenanceSession::write(const FieldTexts& fields)
{
    try {
        for (const auto& [field, value] : fields)
            rows_.SetFieldText(field, value);
        // The user stamp is set after the form's fields, so it wins if a field list also names the
        // user field.
        if (!table_.userField.isEmpty())
            rows_.SetFieldText(table_.userField, userCode_);
        rows_.Update();
    } catch (...) {
        discardEdit();
        throw;
    }
}

void MaintenanceSession::discardEdit()
{
    // A buffer left behind would be written by the next move or close.
    if (rows_.IsEditing())
        rows_.CancelUpdate();
}

MaintenanceSession::Saved MaintenanceSession::save(const FieldTexts& newRow, const FieldTexts& currentRow)
{
    if (!hasCurrent()) {
        // The record set may hold a search's few columns; a new row goes through a selection of none.
        rows_.Open(databasePath_, QStringLiteral("Select * from %1 where 1 = 0").arg(table_.table));
        // The added row takes newRow's fields, while a changed row takes only currentRow's, so a
        // caller can keep a field such as the code out of changes.
        rows_.AddNew();
        write(newRow);
        return Saved::Added;
    }
    rows_.Edit();
    write(currentRow);
    return Saved::Changed;
}

std::optional<QString> MaintenanceSession::deleteCurrent(const QString& codeBox)
{
    if (!hasCurrent())
        return std::nullopt;
    rows_.Delete();
    current_ = false;
    // With the charts table and a code box of "0112", this returns "New Chart Code:- 0112
    // Deleted".
    return table_.deletedStatusPrefix + codeBox + QStringLiteral(" Deleted");
}

} // namespace talvern
