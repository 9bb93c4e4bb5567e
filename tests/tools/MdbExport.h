#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// What mdbtools' own `mdb-export -b hex` prints for a table, parsed: the reference the
// readers and the conversion are checked against.
struct ExportedField {
    QString text;
    bool quoted = false;  // an unquoted empty field is a Null
    bool isNull() const { return !quoted && text.isEmpty(); }
};

struct ExportedTable {
    QStringList columns;
    std::vector<std::vector<ExportedField>> rows;
};

// Empty columns and no rows when the program cannot be run.
ExportedTable mdbExport(const QString& file, const QString& table);
