#pragma once
#include <QString>
#include <vector>

namespace talvern::db {

// An SQL text of the old engine's dialect made fit for SQLite.
struct TranslatedSql {
    QString text;                   // the SQLite statement
    int parameterCount = 0;         // "?" placeholders
    std::vector<int> likeParameters;  // 0-based placeholders that stand for a Like pattern

    // Set for "SELECT <list> FROM <one table> [alias] [WHERE ...] [ORDER BY ...]": a select whose
    // rows can be told apart by rowid and written back.
    bool singleTable = false;
    bool selectAll = false;  // the list is "*"
    QString table;           // the table's name as written, unquoted, without schema
    QString selectList;      // translated, between SELECT and FROM
    QString fromClause;      // translated: the (schema-qualified) table and its alias
    QString tail;            // translated: everything after the FROM clause
};

// Translates the old dialect: Like patterns ("*" -> "%", "?" -> "_", a literal "%" or "_" escaped),
// IsNull(x) [= True|False] -> (x IS [NOT] NULL), "&" -> "||", [name] -> "name", "Delete * From" ->
// "DELETE FROM". Between ... And ..., True and False need no change. When schema is given (an
// attached file), the table after FROM, UPDATE and INTO is qualified with it. "?" outside quotes
// is a placeholder.
TranslatedSql translateJetSql(const QString& sql, const QString& schema = {});

// A Like pattern of the old dialect as SQLite's LIKE pattern with ESCAPE '\'.
QString jetLikePattern(const QString& pattern);

} // namespace talvern::db
