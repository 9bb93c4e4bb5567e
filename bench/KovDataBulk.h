#pragma once
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Schema.h"
#include "core/db/Transaction.h"
#include <functional>

namespace talvern {

// Writes rows into KovData as a bulk load would: in one transaction, the file's indexes dropped
// before `write` runs and built again after.
inline void bulkLoadKovData(const QString& path, const std::function<void(db::Connection&)>& write)
{
    auto c = db::Connection::open(path);
    const db::TableDef* def = db::Schema::table(QStringLiteral("KovData"));
    db::Transaction t(*c);
    for (const db::IndexDef& ix : def->indexes)
        c->execute(QStringLiteral("DROP INDEX %1").arg(db::Schema::quoted(ix.name)));
    write(*c);
    for (const QString& sql : db::Schema::createIndexSql(*def))
        c->execute(sql);
    t.commit();
}

// The year's files made in dataDir, and a login to run 1 of the month.
inline Kov1State benchMonth(const QString& dataDir, int year, const QString& month)
{
    db::DatabaseFiles::createYearFiles(dataDir, year);
    Kov1State state;
    state.DataDbPath = db::DatabaseFiles::dataDbPath(dataDir, year);
    state.MergedDbPath = db::DatabaseFiles::mergedDbPath(dataDir, year);
    state.ProcessYear = static_cast<std::int16_t>(year);
    state.ProcessMonth = month;
    state.RunNo = 1;
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    LoadLookupTables(state);
    return state;
}

} // namespace talvern
