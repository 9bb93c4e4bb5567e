#pragma once
#include "VoucherLine.h"
#include "core/ProcessPeriod.h"
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvern {

// The process period's voucher lines of one data type, in the order a proof asks; lines equal in it
// come in load order, so a report is the same every run. The period is bound as values.
//
// The month is read as every month reader reads it (db::KovDataMonth), in parallel parts when it is
// large, and the lines ordered here, each part on its own thread, the parts merged as they are handed
// out: a month of a million lines sorts in a fraction of the time the engine's sorter takes over
// whole rows. They are kept packed (about 150 bytes a line) in blocks that never move until handed
// out.
class VoucherLineReader {
public:
    // order: KovData columns among those of VoucherLine, e.g. {"BankCode", "ProcessDate", "VoucherNo"}.
    // A missing or broken database file throws db::DbError. parts: as db::KovDataMonth::readInParts
    // takes it (0 chooses by the month's size).
    VoucherLineReader(const QString& database, const ProcessPeriod& period, const QString& dataType,
                      const QStringList& order, int parts = 0);

    // Reads the next line into `line`; false at the end.
    bool next(VoucherLine& line);

private:
    // A line as it is sorted: its key's first bytes held here, so that most comparisons are decided
    // without reading the packed key (and the line's fields after it) out of memory.
    struct Entry {
        static constexpr std::size_t PrefixWords = 3;
        std::uint64_t prefix[PrefixWords] = {};  // the key's first bytes, big-endian, padded with zeros
        const char* key = nullptr;               // the packed key, then the line's packed fields
        std::uint32_t keySize = 0;
        std::int64_t rowid = 0;
        std::int64_t amount = 0;                 // ten-thousandths
    };
    static bool before(const Entry& a, const Entry& b);
    struct Part;
    std::vector<std::unique_ptr<char[]>> blocks_;
    // Each part's lines in order; next() merges them, taking the least of the parts' next lines.
    std::vector<std::vector<Entry>> runs_;
    std::vector<std::size_t> at_;
};

} // namespace talvern
