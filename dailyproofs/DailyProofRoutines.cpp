#include "DailyProofRoutines.h"

namespace talvern {

void addDailyProofRoutines(ReportRoutines&) {}

} // namespace talvern
