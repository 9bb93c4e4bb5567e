/*
 * Runs the supplier codes form over the Suppliers table through one MaintenanceSession. open first
 * cuts every code to CodeLength and then recomputes the "D" tag in Tag1 for codes shared by more
 * than one row. Both passes run inside one transaction, and only then are the codes listed. The
 * box handlers look up, save and delete through the session. Each save or delete empties the boxes
 * and releases the current row but leaves the status line on show.
 */
#include "SupplierMaintenance.h"
#include "CodeText.h"
#include "core/db/Connection.h"
#include "core/db/HashMap.h"
#include "core/db/Transaction.h"

namespace talvern {

namespace {
const QString SupplierCode_S = QStringLiteral("SupplierCode_S");
const QString SupplierTitle_S = QStringLiteral("SupplierTitle_S");
const QString Tag1 = QStringLiteral("Tag1");
const QString Duplicate = QStringLiteral("D");
} // namespace

SupplierMaintenance::SupplierMaintenance(const QString& mainDbPath, const QString& userCode)
    : session_(suppliersTable(), mainDbPath, userCode)
{
}

QStringList SupplierMaintenance::open()
{
    {
        // The connection that serves the file to every record set: their writes join this transaction.
        const auto file = db::Connection::resolve(session_.databasePath());
        db::Transaction transaction(*file.connection);
        try {
            // The order matters: duplicates are counted on the cut codes, so "ABCDE1" and "ABCDE2"
            // both become "ABCDE" and are then both marked.
            ShortenSupplierCodes();
            MarkDuplicateSupplierCodes();
        } catch (...) {
            session_.discardEdit();
            throw;
        }
        transaction.commit();
    }
    return FillSupplierCodeList();
}

db::TableAccess& SupplierMaintenance::allSuppliers()
{
    // Reopening the record set moves it off any row a look-up chose, so the current row is
    // released first.
    session_.release();
    db::TableAccess& rows = session_.rows();
    rows.Open(session_.databasePath(), QStringLiteral("Select * from Suppliers order by SupplierCode_S"));
    return rows;
}

void SupplierMaintenance::ShortenSupplierCodes()
{
    db::TableAccess& rows = allSuppliers();
    for (; !rows.EndOfSet(); rows.MoveNext()) {
        const QString code = rows.FieldText(SupplierCode_S);
        if (code.size() > CodeLength) {
            rows.Edit();
            rows.SetFieldText(SupplierCode_S, code.left(CodeLength));
            rows.Update();
        }
    }
}

void SupplierMaintenance::MarkDuplicateSupplierCodes()
{
    db::TableAccess& rows = allSuppliers();
    db::HashMap<QString, int> uses;
    for (; !rows.EndOfSet(); rows.MoveNext())
        ++uses[withoutTrailingBlanks(rows.FieldText(SupplierCode_S))];
    // An empty table needs no second pass, and this keeps MoveFirst from running on an empty set.
    if (rows.RecordCount() == 0)
        return;
    // Marks are recomputed: a code no longer shared loses its "D"; any other tag is kept.
    for (rows.MoveFirst(); !rows.EndOfSet(); rows.MoveNext()) {
        // at cannot miss here, because the first pass counted every code this pass reads.
        const bool shared = uses.at(withoutTrailingBlanks(rows.FieldText(SupplierCode_S))) > 1;
        const bool marked = withoutTrailingBlanks(rows.FieldText(Tag1)) == Duplicate;
        if (shared == marked)
            continue;
        rows.Edit();
        rows.SetFieldValue(Tag1, shared ? db::Value(Duplicate) : db::Value());
        rows.Update();
    }
}

QStringList SupplierMaintenance::FillSupplierCodeList()
{
    return session_.listLines();
}

void SupplierMaintenance::codeKeyDown(SupplierEntry& entry)
{
    entry.title.clear();
    entry.status.clear();
}

void SupplierMaintenance::lookUp(SupplierEntry& entry)
{
    entry.status.clear();
    if (entry.code.isEmpty())
        return;
    // Only the first CodeLength characters are looked up, matching what Save stores. When nothing
    // matches, the title box keeps what it had.
    if (session_.lookUp(entry.code.left(CodeLength)))
        entry.title = session_.currentText(SupplierTitle_S);
}

MaintenanceSession::SaveOutcome SupplierMaintenance::save(SupplierEntry& entry)
{
    if (entry.code.isEmpty() || entry.title.isEmpty())
        return {};
    const QString code = entry.code.left(CodeLength);
    // An unchanged code and title, compared without outer blanks, store nothing and leave the
    // boxes and status as they are.
    if (session_.hasCurrent() && session_.currentText(SupplierCode_S).trimmed() == code.trimmed()
        && session_.currentText(SupplierTitle_S).trimmed() == entry.title.trimmed())
        return {};
    // A row's code is never rewritten by Save; only its title and user.
    const auto saved = session_.save({{SupplierCode_S, withoutTrailingBlanks(code)}, {SupplierTitle_S, entry.title}},
                                     {{SupplierTitle_S, entry.title}});
    MaintenanceSession::SaveOutcome outcome{true, {}};
    if (saved == MaintenanceSession::Saved::Added)
        outcome.addedListLine = session_.listLine(code.trimmed(), entry.title);
    entry.status = QStringLiteral("Suppliers Title saved with Code:- ") + code;
    ClearSupplierEntry(entry);
    return outcome;
}

bool SupplierMaintenance::deleteCurrent(SupplierEntry& entry)
{
    // The status names the code box as typed, not cut to CodeLength.
    if (const auto status = session_.deleteCurrent(entry.code)) {
        entry.status = *status;
        ClearSupplierEntry(entry);
        return true;
    }
    return false;
}

void SupplierMaintenance::ClearSupplierEntry(SupplierEntry& entry)
{
    session_.release();
    entry.code.clear();
    entry.title.clear();
}

void SupplierMaintenance::clear(SupplierEntry& entry)
{
    ClearSupplierEntry(entry);
    // Only Command4 empties the status; Save and Delete keep their message on show.
    entry.status.clear();
}

} // namespace talvern
