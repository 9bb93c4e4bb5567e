#pragma once
#include "DetailLine.h"
#include "core/Kov1State.h"
#include <memory>

namespace talvern {

namespace db {
class Connection;
class Statement;
}

// The process period's voucher lines of one data type, read forward once in the order a proof asks
// (the load order breaks ties, so a report is the same every run). The period is bound as values.
class VoucherLineReader {
public:
    // orderBy: the proof's columns, e.g. "BankCode, ProcessDate, VoucherNo". A missing or broken
    // database file throws db::DbError.
    VoucherLineReader(const QString& database, const Kov1State& state, const QString& dataType,
                      const QString& orderBy);
    ~VoucherLineReader();
    VoucherLineReader(const VoucherLineReader&) = delete;
    VoucherLineReader& operator=(const VoucherLineReader&) = delete;

    // Reads the next line into `line`; false at the end.
    bool next(VoucherLine& line);

private:
    std::shared_ptr<db::Connection> connection_;
    std::unique_ptr<db::Statement> statement_;
};

} // namespace talvern
