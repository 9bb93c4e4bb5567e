#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace talvern::db {

// Which of the system's database files a table lives in.
enum class DatabaseKind {
    Main,          // Kov<year>.db
    Transactions,  // DATN<year>.db and MDAN<year>.db
    Help,          // Vemo.hlp and Pelmar.hlp
};

// Memo is long text; Currency is stored as the exact 64-bit count of ten-thousandths.
enum class ColumnType { Text, Memo, Integer, Currency, Real };

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0;  // longest value the system writes; 0 when unbounded or not text
};

struct IndexDef {
    QString name;
    QStringList columns;  // a column may carry " DESC"; one in parentheses is an expression
    QString where;        // a partial index's condition, or empty
};

struct TableDef {
    QString name;
    DatabaseKind kind = DatabaseKind::Main;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;

    // Column names match regardless of letter case ("DrCr" is "DRCR").
    const ColumnDef* column(QStringView columnName) const;
};

// Every table layout of the system, declared once. The file creator, the conversion of old files,
// the access object and the test fixtures all read this declaration.
class Schema {
public:
    static const std::vector<TableDef>& tables();
    static const TableDef* table(QStringView tableName);  // letter case ignored; nullptr when unknown
    static std::vector<const TableDef*> tablesOf(DatabaseKind kind);

    // CREATE TABLE / CREATE INDEX statements; schemaName qualifies them for an attached file.
    static QString createTableSql(const TableDef& table, const QString& schemaName = {});
    static QStringList createIndexSql(const TableDef& table, const QString& schemaName = {});
    // Every table and index of a kind of file.
    static QStringList createSql(DatabaseKind kind, const QString& schemaName = {});

    // The column type SQLite declares for a column ("TEXT COLLATE NOCASE", "INTEGER", "CURRENCY", "REAL").
    static QString sqlType(ColumnType type);
    // The column type behind a declared type as SQLite reports it; Text for anything unknown.
    static ColumnType typeFromDeclared(QStringView declaredType);
    // An identifier in SQL double quotes, safe for any name.
    static QString quoted(QStringView name);
};

} // namespace talvern::db
