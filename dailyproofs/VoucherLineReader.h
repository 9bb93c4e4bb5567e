#pragma once
#include "DetailLine.h"
#include "core/Kov1State.h"
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvern {

// The process period's voucher lines of one data type, in the order a proof asks; lines equal in it
// come in load order, so a report is the same every run. The period is bound as values.
//
// The month is read as every month reader reads it (db::KovDataMonth), in parallel parts when it is
// large, and the lines ordered here: a month of a million lines sorts in a fraction of the time the
// engine's sorter takes over whole rows. They are kept packed (about 150 bytes a line) in blocks that
// never move until handed out.
class VoucherLineReader {
public:
    // order: KovData columns among those of VoucherLine, e.g. {"BankCode", "ProcessDate", "VoucherNo"}.
    // A missing or broken database file throws db::DbError. parts: as db::KovDataMonth::readInParts
    // takes it (0 chooses by the month's size).
    VoucherLineReader(const QString& database, const Kov1State& state, const QString& dataType,
                      const QStringList& order, int parts = 0);

    // Reads the next line into `line`; false at the end.
    bool next(VoucherLine& line);

private:
    struct Entry {
        const char* row = nullptr;  // the line's packed fields
        const char* key = nullptr;  // its sort key
        std::uint32_t keySize = 0;
        std::int64_t rowid = 0;
        std::int64_t amount = 0;    // ten-thousandths
    };
    struct Part;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

} // namespace talvern
