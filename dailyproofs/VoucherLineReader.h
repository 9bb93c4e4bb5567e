#pragma once
#include "DetailLine.h"
#include "core/Kov1State.h"
#include <QStringList>
#include <cstdint>
#include <vector>

namespace talvern {

// The process period's voucher lines of one data type, in the order a proof asks; lines equal in it
// come in load order, so a report is the same every run. The period is bound as values.
//
// The lines are read with one forward pass and ordered here: a month of a million lines sorts in a
// fraction of the time the engine's sorter takes over whole rows. They are kept packed (about 150
// bytes a line) until handed out.
class VoucherLineReader {
public:
    // order: KovData columns among those of VoucherLine, e.g. {"BankCode", "ProcessDate", "VoucherNo"}.
    // A missing or broken database file throws db::DbError.
    VoucherLineReader(const QString& database, const Kov1State& state, const QString& dataType,
                      const QStringList& order);

    // Reads the next line into `line`; false at the end.
    bool next(VoucherLine& line);

private:
    struct Entry {
        std::uint64_t row = 0;     // offset of the line's packed fields
        std::uint64_t key = 0;     // offset of its sort key
        std::uint32_t keySize = 0;
        std::int64_t rowid = 0;
        std::int64_t amount = 0;   // ten-thousandths
    };
    std::vector<char> bytes_;
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

} // namespace talvern
