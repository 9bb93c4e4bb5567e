// Kept apart from ReferenceCodes.cpp so that programs using only in-memory codes do not pull in
// the database layer.
#include "ReferenceCodes.h"
#include "core/db/TableAccess.h"
#include <QByteArray>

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
        const QByteArray code = table.FieldText(field).toLatin1();
        add(std::string_view(code.constData(), static_cast<std::size_t>(code.size())));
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
