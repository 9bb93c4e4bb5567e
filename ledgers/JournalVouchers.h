#pragma once
#include "report/DetailLine.h"
#include "report/ReportRoutines.h"

namespace talvern {

// KOV08J: the month's journal lines by batch and voucher, with a voucher total after each voucher and
// a batch total after each batch (both also, as zero, for an empty month).
ReportOutcome PrintJournalVouchers(const ReportSelection& selection, const ReportServices& services);

// The 111-character line of a journal line: the proofs' columns up to the DR/CR tag, the 37-character
// narration, then batch, section and clerk (the batch always at column 105).
QString BuildJournalLine(const VoucherLine& line);

} // namespace talvern
