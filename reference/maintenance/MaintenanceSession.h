#pragma once
#include "MaintenanceTable.h"
#include "core/db/TableAccess.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace talvern {

// The boxes every maintenance form has, as its rules read and change them.
struct MaintenanceEntry {
    QString code;    // the code combo box
    QString title;   // Text1
    QString status;  // Label5
};

// The record set of a maintenance form: the look-ups that choose its current row and the writes
// that act on it, for the table its description names. Every typed value reaches SQL as a bound
// parameter. Database failures throw db::DbError, leaving the row and the current row as they were
// (a failed look-up leaves none current).
class MaintenanceSession {
public:
    using FieldTexts = std::vector<std::pair<QString, QString>>;
    using RowKey = std::int64_t;
    struct FoundRow {
        QString title;
        RowKey key = 0;
    };
    enum class Saved { Added, Changed };
    // What a form's Save did: whether a row was stored, and the code-list line of an added row.
    struct SaveOutcome {
        bool stored = false;
        QString addedListLine;
    };

    MaintenanceSession(const MaintenanceTable& table, QString databasePath, QString userCode);

    const MaintenanceTable& table() const { return table_; }
    const QString& databasePath() const { return databasePath_; }
    db::TableAccess& rows() { return rows_; }

    // Every row in code order as list lines; afterwards no row is current.
    QStringList listLines();
    // Code padded to the list's code column, " -", the title, then the tag padded when one is given.
    QString listLine(const QString& code, const QString& title, const std::optional<QString>& tag = {}) const;

    // The rows whose code equals `code` (trailing blanks ignored); the first becomes current.
    bool lookUp(const QString& code);
    // The rows whose code equals `code`, each kept with its key so a later pick finds that very row;
    // afterwards no row is current.
    std::vector<FoundRow> search(const QString& code);
    // Makes the row with this key current; false when it is gone.
    bool pick(RowKey key);

    bool hasCurrent() const;
    QString currentText(const QString& field) const;
    void release() { current_ = false; }
    // Drops an edit buffer a failed write left behind.
    void discardEdit();

    // Adds a row when none is current, else changes the current one; the user field, when the table
    // has one, is set either way.
    Saved save(const FieldTexts& newRow, const FieldTexts& currentRow);
    // Deletes the current row and returns the status line naming `codeBox`; nothing without one.
    std::optional<QString> deleteCurrent(const QString& codeBox);

private:
    bool select(const QString& where, std::vector<db::Value> parameters);
    void write(const FieldTexts& fields);

    const MaintenanceTable& table_;
    QString databasePath_;
    QString userCode_;
    db::TableAccess rows_;
    bool current_ = false;
};

} // namespace talvern
