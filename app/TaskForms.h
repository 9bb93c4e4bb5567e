#pragma once
#include "core/forms/TaskFormRegistry.h"
#include "report/ReportRoutines.h"

namespace talvern {

// Registers the form of every task the main window offers.
void registerTaskForms(TaskFormRegistry& forms);

// The routines of every report the report selection screen offers: the daily proofs' and the ledgers'.
ReportRoutines transactionReportRoutines();

} // namespace talvern
