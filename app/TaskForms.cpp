#include "TaskForms.h"
#include "reference/forms/ChartFrm.h"
#include "reference/forms/SupplierFrm.h"
#include "trialbalance/ComputeTriabalance.h"

namespace talvern {

void registerTaskForms(TaskFormRegistry& forms)
{
    forms.add(QStringLiteral("ChartFrm"), modalForm<ChartFrm>());
    forms.add(QStringLiteral("SupplierFrm"), modalForm<SupplierFrm>());
    // Run once per pass: the main window sets TrialBalancePass 0, then 1.
    forms.add(QStringLiteral("ComputeTriabalance"), [](const TaskRequest&, const TaskContext& c) {
        ComputeTriabalance(c.state, c.dialogs, c.cursor);
    });
}

} // namespace talvern
