#pragma once
#include "DbError.h"
#include "Value.h"
#include <QString>
#include <memory>
#include <vector>

namespace talvern::db {

class Connection;

// The access object through which every table is read and written: bound to one database file
// and one record source (a table name or an SQL select, Jet dialect accepted, with typed values
// bound as parameters "?"), holding a current row and an edit buffer.
//
// At Refresh the identities (rowids) of the selected rows are taken as a snapshot; walking reads
// each row's current values. A changed edit buffer is saved when the object moves or closes.
// Every failure throws DbError with the engine's message and number.
//
// - The file is served by the one Connection of that file (see Connection::resolve): a file
//   attached to another connection is written inside that connection's transactions.
// - A select over one table (joins, grouping and aggregates aside) can be edited; its fields are
//   the selected columns, named regardless of letter case. Any other select is read-only.
// - After AddNew + Update the new row joins the end of the set; the current row stays where it
//   was (at end-of-set when it was there). After Delete the deleted row is current until a move;
//   MoveNext then goes to the row that followed it.
// - Rows are read 64 at a time; changes made through the file's connection are seen at once.
// - A number field set from text converts it (blanks give Null); Null reads as "".
// - A run of many look-ups is much cheaper inside Transaction(connection(), Mode::ReadRun).
// - Numbers of the failures raised here: DbErrorNumber (DbError.h).
class TableAccess {
public:
    TableAccess();
    ~TableAccess();  // saves a changed edit buffer; never throws (a failed save is dropped)
    TableAccess(const TableAccess&) = delete;
    TableAccess& operator=(const TableAccess&) = delete;

    void Open(const QString& databasePath, const QString& recordSource, std::vector<Value> parameters = {});
    // Changes the source without running it (run by the next Refresh).
    void SetRecordSource(const QString& recordSource, std::vector<Value> parameters = {});
    void Refresh();
    bool EndOfSet() const;
    // Rows in the snapshot taken at the last Refresh.
    int RecordCount() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    bool IsEditing() const;

    QString FieldText(const QString& field) const;
    void SetFieldText(const QString& field, const QString& text);
    Value FieldValue(const QString& field) const;
    void SetFieldValue(const QString& field, const Value& value);

    // Runs an update, insert or delete statement on this object's database file.
    void Execute(const QString& sql, std::vector<Value> parameters = {});
    void Close();
    bool IsOpen() const;

    // The program is ending: from now on closing (or destroying) an access object drops a changed
    // edit buffer instead of saving it, so a half-edited record is not written on the way out.
    static void DropUnsavedEditsOnClose(bool drop = true);

    Connection& connection();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace talvern::db
