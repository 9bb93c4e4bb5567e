#pragma once
#include "core/ProcessPeriod.h"
#include "core/db/Currency.h"
#include <QString>
#include <cstdint>
#include <map>

namespace talvern {

// The vouchers of one batch number: how many, and their amounts added as stored.
struct BatchCount {
    std::int64_t Vouchers = 0;
    Currency Total;
};

// What the edit check lists for a period: every batch number found, and the grand count and total.
struct BatchCounts {
    // By batch number; batch texts that read as the same number ("5 ", "05") are one batch.
    std::map<int, BatchCount> Batches;
    // The highest batch number found; 0 when there are no vouchers (or none above 0).
    int MaxBatch = 0;
    BatchCount Grand;

    const BatchCount* find(int batch) const
    {
        const auto it = Batches.find(batch);
        return it == Batches.end() ? nullptr : &it->second;
    }
};

// Counts and totals per batch the vouchers of one run and month in the KovData table of the
// database file at dataDbPath, in one read of the month. Throws db::DbError when the file or the query
// fails, and when a batch number or an amount of a voucher does not read as a number.
BatchCounts CountLoadedBatches(const QString& dataDbPath, const ProcessPeriod& period);

// The columns of the month's read.
extern const QString BatchCountColumns;

} // namespace talvern
