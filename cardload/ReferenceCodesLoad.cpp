// Kept apart from ReferenceCodes.cpp so that programs using only in-memory codes do not pull in
// the database layer.
#include "Latin1Text.h"
#include "ReferenceCodes.h"
#include "core/db/TableAccess.h"

namespace talvern {

namespace {
template <typename Add>
void readColumn(const QString& mainDbPath, const QString& sql, const QString& field, Add add)
{
    db::TableAccess table;
    table.Open(mainDbPath, sql);
    for (; !table.EndOfSet(); table.MoveNext()) {
        const db::Value v = table.FieldValue(field);
        if (db::isNull(v))
            continue;
        add(latin1Bytes(table.FieldText(field)));
    }
    table.Close();
}
} // namespace

ReferenceCodes ReferenceCodes::loadFrom(const QString& mainDbPath)
{
    ReferenceCodes codes;
    readColumn(mainDbPath, QStringLiteral("SELECT NewChartCode FROM Charts"), QStringLiteral("NewChartCode"),
               [&](std::string_view c) { codes.addChartCode(c); });
    readColumn(mainDbPath, QStringLiteral("SELECT SupplierCode_S FROM Suppliers"), QStringLiteral("SupplierCode_S"),
               [&](std::string_view c) { codes.addSupplierCode(c); });
    return codes;
}

} // namespace talvern
