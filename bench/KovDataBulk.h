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

// A million vouchers lines of one data type in run 1 of March 2024: three lines a voucher, the banks
// in turn, days spread over the month, batches and cheque numbers changing from line to line.
inline void writeVoucherMonth(db::Connection& c, const QString& dataType)
{
    c.execute(QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
                  " INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
                  " OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, SuppNo)"
                  " SELECT printf('C%04d', (i / 3) % 10000), printf('%02d', (i / 3) % 12 + 1), printf('%05d', i % 99999), '1',"
                  " 20240301 + (i / 36) % 28, printf('%09d', 118004070 + i % 20), '01', (i % 100000 + 1) * 100,"
                  " CASE WHEN i % 3 = 2 THEN '1' ELSE ' ' END, 'JOHN DOE        0012300045600789S0001',"
                  " printf('P%04dAB', i % 10000), printf('%02d', i % 99 + 1), '1', 'A', '001', 20240401, 'AB', '")
              + dataType + QStringLiteral("', '1' FROM n"));
}

// The year's files made in dataDir, and a login to run 1 of the month.
inline Kov1State benchMonth(const QString& dataDir, int year, const QString& month)
{
    db::DatabaseFiles::createYearFiles(dataDir, year);
    Kov1State state;
    state.DataDbPath = db::DatabaseFiles::dataDbPath(dataDir, year);
    state.MergedDbPath = db::DatabaseFiles::mergedDbPath(dataDir, year);
    state.Period = ProcessPeriod{static_cast<std::int16_t>(year), month, 1};
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    LoadLookupTables(state);
    return state;
}

} // namespace talvern
