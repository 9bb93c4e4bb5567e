#pragma once
#include "BatchCounts.h"
#include <QStringList>

namespace talvern {

// The three column texts of the edit check, the same on paper and in the grid: batch number in 2
// characters, vouchers in 5, amount as "###,###,##0.00" in 15, each right-aligned. A value wider than
// its column widens that line's column; no digit is dropped.

// The line of one batch number; a batch number without vouchers gives a blank line.
QStringList BatchLineTexts(int batch, const BatchCount* count);
// The closing line: "TOTAL", the grand count and the grand total.
QStringList TotalLineTexts(const BatchCount& grand);

} // namespace talvern
