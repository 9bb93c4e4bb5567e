#pragma once
#include "Value.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace talvern::db {

class Connection;
class Statement;

// A read of one run's month of vouchers (KovData), the way every month reader reads it: the month's
// first and last row are found through the run-and-month index, whose entries for a month run in load
// order, and the table is walked from one to the other in the order it stores them, without a
// look-up per row. A month is loaded in one go, so its rows lie together; rows of other months or
// runs loaded in between are passed over by the walk.
//
// The month is given as the process period gives it: the run as SuppNo holds it ("1".."5") and the
// month as yyyymm (201405 for May 2014).
class KovDataMonth {
public:
    // Runs the read of columns (an SQL column list) over kovData (schema-qualified) for the month:
    // the statement returned is stepped by the caller and must be reset when done with.
    static std::shared_ptr<Statement> read(Connection& connection, const QString& kovData, const QString& columns,
                                           const QString& suppNo, std::int64_t yyyymm);

    // The same read split into runs of rows read at once, each on a read connection of its own
    // (Connection::openReader) in a thread of its own; readPart(part, rows) steps its part's rows
    // on that thread, parts numbered in table order. `path` is the file kovData lies in, and what
    // the parts read is what that file holds committed. A month too small to pay for the threads
    // is read in one part on `connection`; parts == 0 chooses by the month's size and the processors.
    // No more than MostParts parts are made. A failure of a part is thrown here once every part has
    // ended, the first part's first.
    static constexpr int MostParts = 4;
    using PartReader = std::function<void(int part, Statement& rows)>;
    static void readInParts(Connection& connection, const QString& kovData, const QString& path, const QString& columns,
                            const QString& suppNo, std::int64_t yyyymm, int parts, const PartReader& readPart);

    // The month's condition as a read, a clearing or a count of the month puts it, and its four values in
    // order: the run, the month, and the month's first and last ProcessDate. Every month ends at day 31,
    // which takes in all of its days.
    static QString monthCondition();
    static std::vector<Value> monthValues(const QString& suppNo, std::int64_t yyyymm);

    // The statements: the month's first and last rowid through the index (run, month); its rows in
    // table order (first and last rowid, run, month, first and last date).
    static QString extentSql(const QString& kovData);
    static QString tableOrderSql(const QString& kovData, const QString& columns);
};

} // namespace talvern::db
