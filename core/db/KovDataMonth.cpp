/*
 * Reads one run's month of KovData in two steps: extentOf finds the month's lowest and highest
 * rowid through the index, and a tableOrderSql statement walks the table between them, its month
 * condition passing over rows of other months or runs. read returns that statement bound.
 * readInParts either steps it in one part or splits the rowid range into slices, each on its own
 * reader connection and thread. bindMonth binds the two rowids first, then monthValues in order.
 */
#include "KovDataMonth.h"
#include "Connection.h"
#include "Statement.h"
#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace talvern::db {

// ?1 and ?2 each appear twice, so two binds serve both sub-selects.
QString KovDataMonth::extentSql(const QString& kovData)
{
    // Each of the two is one step into the index.
    return QStringLiteral("SELECT (SELECT min(rowid) FROM %1 WHERE SuppNo = ?1 AND ProcessDate / 100 = ?2),"
                          " (SELECT max(rowid) FROM %1 WHERE SuppNo = ?1 AND ProcessDate / 100 = ?2)")
        .arg(kovData);
}

QString KovDataMonth::monthCondition()
{
    return QStringLiteral("SuppNo = ? AND ProcessDate / 100 = ? AND ProcessDate BETWEEN ? AND ?");
}

// For 201405 the values are suppNo, 201405, 20140501 and 20140531.
std::vector<Value> KovDataMonth::monthValues(const QString& suppNo, std::int64_t yyyymm)
{
    return {suppNo, yyyymm, yyyymm * 100 + 1, yyyymm * 100 + 31};
}

// NOT INDEXED keeps the engine off the run-and-month index, so rows come in rowid order;
// parameters 1 and 2 are the rowids, 3 to 6 the month's values.
QString KovDataMonth::tableOrderSql(const QString& kovData, const QString& columns)
{
    // The month is also selected by its dates, which are what the rows hold.
    return QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE rowid BETWEEN ? AND ? AND %3")
        .arg(columns, kovData, monthCondition());
}

namespace {

struct Extent {
    // With first above last the rowid range holds nothing, so a month without rows reads no rows.
    std::int64_t first = 1, last = 0;  // no row at all
};

// Below this many rowids a month is read in one part: a thread and a connection cost more than
// the rows they would take over.
constexpr std::int64_t RowidsPerPart = 100000;

void bindMonth(Statement& rows, std::int64_t first, std::int64_t last, const QString& suppNo, std::int64_t yyyymm)
{
    rows.bind(1, first);
    rows.bind(2, last);
    int index = 3;
    for (const Value& value : KovDataMonth::monthValues(suppNo, yyyymm))
        rows.bind(index++, value);
}

Extent extentOf(Connection& connection, const QString& kovData, const QString& suppNo, std::int64_t yyyymm)
{
    Extent e;
    {
        const auto extent = connection.cached(KovDataMonth::extentSql(kovData));
        extent->bind(1, suppNo);
        extent->bind(2, yyyymm);
        // No matching row makes min and max NULL, which leaves the empty Extent; the reset and
        // cleared bindings ready the cached statement for its next use.
        if (extent->step() && !extent->isNull(0)) {
            e.first = extent->columnInt64(0);
            e.last = extent->columnInt64(1);
        }
        extent->reset();
        extent->clearBindings();
    }
    return e;
}

} // namespace

std::shared_ptr<Statement> KovDataMonth::read(Connection& connection, const QString& kovData, const QString& columns,
                                               const QString& suppNo, std::int64_t yyyymm)
{
    const Extent e = extentOf(connection, kovData, suppNo, yyyymm);
    const auto rows = connection.cached(tableOrderSql(kovData, columns));
    bindMonth(*rows, e.first, e.last, suppNo, yyyymm);
    return rows;
}

void KovDataMonth::readInParts(Connection& connection, const QString& kovData, const QString& path,
                               const QString& columns, const QString& suppNo, std::int64_t yyyymm, int parts,
                               const PartReader& readPart)
{
    const Extent e = extentOf(connection, kovData, suppNo, yyyymm);
    const std::int64_t span = e.last - e.first + 1;
    if (parts <= 0) {
        const int processors = std::max(1, int(std::thread::hardware_concurrency()));
        // When no count is asked for, there is one part per RowidsPerPart rowids, from 1 up to the
        // processors or MostParts: a span of 250000 on four processors gives 2.
        parts = int(std::clamp<std::int64_t>(span / RowidsPerPart, 1, std::min(MostParts, processors)));
    }
    // There are never more parts than rowids, so no slice is empty, and never more than MostParts;
    // an empty month (span 0) gives 1.
    parts = int(std::clamp<std::int64_t>(span, 1, std::min(parts, MostParts)));
    if (parts == 1) {
        const auto rows = connection.cached(tableOrderSql(kovData, columns));
        bindMonth(*rows, e.first, e.last, suppNo, yyyymm);
        try {
            readPart(0, *rows);
        } catch (...) {
            rows->reset();
            throw;
        }
        rows->reset();
        return;
    }

    // Connections and statements are made and dropped here; each thread only steps its own.
    struct Part {
        std::shared_ptr<Connection> reader;
        std::shared_ptr<Statement> rows;
        std::exception_ptr failure;
    };
    std::vector<Part> work(static_cast<size_t>(parts));
    // Each reader opens path itself, so the table is named under its main schema rather than by
    // kovData.
    const QString sql = tableOrderSql(QStringLiteral("main.\"KovData\""), columns);
    for (int p = 0; p < parts; ++p) {
        Part& part = work[size_t(p)];
        part.reader = Connection::openReader(path);
        part.rows = part.reader->cached(sql);
        // Slices split span by integer division: span 250000 in 3 parts gives first..first+83332,
        // first+83333..first+166665 and first+166666..first+249999, which ends at last.
        const std::int64_t from = e.first + span * p / parts;
        const std::int64_t to = e.first + span * (p + 1) / parts - 1;
        bindMonth(*part.rows, from, to, suppNo, yyyymm);
    }
    std::vector<std::thread> threads;
    threads.reserve(work.size());
    const auto joinAll = [&threads] {
        for (std::thread& t : threads)
            t.join();
    };
    try {
        for (int p = 0; p < parts; ++p)
            threads.emplace_back([&readPart, &part = work[size_t(p)], p] {
                try {
                    readPart(p, *part.rows);
                    part.rows->reset();
                } catch (...) {
                    part.failure = std::current_exception();
                }
            });
    } catch (...) {
        joinAll();  // a thread that could not be started: the others still end before their rows go
        throw;
    }
    joinAll();
    // Failures are rethrown only after every thread is joined, and in part order.
    for (const Part& part : work)
        if (part.failure)
            std::rethrow_exception(part.failure);
}

} // namespace talvern::db
