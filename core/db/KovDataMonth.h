#pragma once
#include <QString>
#include <cstdint>
#include <memory>

namespace talvern::db {

class Connection;
class Statement;

// A read of one run's month of vouchers (KovData), the way every month reader reads it: the month's
// first and last row are found through the run-and-month index, whose entries for a month run in load
// order, and the table is walked from one to the other in the order it stores them, without a
// look-up per row. A month is loaded in one go, so its rows lie together; rows of other months or
// runs loaded in between are passed over by the walk.
class KovDataMonth {
public:
    struct Month {
        QString suppNo;         // the run, "1".."5"
        std::int64_t yyyymm = 0;
    };

    // Runs the read of columns (an SQL column list) over kovData (schema-qualified) for the month:
    // the statement returned is stepped by the caller and must be reset when done with.
    static std::shared_ptr<Statement> read(Connection& connection, const QString& kovData, const QString& columns,
                                           const Month& month);

    // The statements: the month's first and last rowid through the index (run, month); its rows in
    // table order (first and last rowid, run, month, first and last date).
    static QString extentSql(const QString& kovData);
    static QString tableOrderSql(const QString& kovData, const QString& columns);
};

} // namespace talvern::db
