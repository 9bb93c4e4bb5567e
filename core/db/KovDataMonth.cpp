#include "KovDataMonth.h"
#include "Connection.h"
#include "Statement.h"

namespace talvern::db {

QString KovDataMonth::extentSql(const QString& kovData)
{
    // Each of the two is one step into the index.
    return QStringLiteral("SELECT (SELECT min(rowid) FROM %1 WHERE SuppNo = ?1 AND ProcessDate / 100 = ?2),"
                          " (SELECT max(rowid) FROM %1 WHERE SuppNo = ?1 AND ProcessDate / 100 = ?2)")
        .arg(kovData);
}

QString KovDataMonth::tableOrderSql(const QString& kovData, const QString& columns)
{
    // The month is also selected by its dates, which are what the rows hold.
    return QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE rowid BETWEEN ? AND ?"
                          " AND SuppNo = ? AND ProcessDate / 100 = ? AND ProcessDate BETWEEN ? AND ?")
        .arg(columns, kovData);
}

std::shared_ptr<Statement> KovDataMonth::read(Connection& connection, const QString& kovData, const QString& columns,
                                               const Month& month)
{
    std::int64_t first = 1, last = 0;  // no row at all
    {
        const auto extent = connection.cached(extentSql(kovData));
        extent->bind(1, month.suppNo);
        extent->bind(2, month.yyyymm);
        if (extent->step() && !extent->isNull(0)) {
            first = extent->columnInt64(0);
            last = extent->columnInt64(1);
        }
        extent->reset();
        extent->clearBindings();
    }
    const auto rows = connection.cached(tableOrderSql(kovData, columns));
    rows->bind(1, first);
    rows->bind(2, last);
    rows->bind(3, month.suppNo);
    rows->bind(4, month.yyyymm);
    rows->bind(5, month.yyyymm * 100 + 1);
    rows->bind(6, month.yyyymm * 100 + 31);
    return rows;
}

} // namespace talvern::db
