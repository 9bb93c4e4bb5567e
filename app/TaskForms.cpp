#include "TaskForms.h"
#include "cardload/KovDataWriter.h"
#include "cardload/forms/EditForm.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "editcheck/forms/CheckForm.h"
#include "reference/forms/ChartFrm.h"
#include "reference/forms/PChartFrm.h"
#include "reference/forms/PSuppliersFrm.h"
#include "reference/forms/SupplierFrm.h"
#include "trialbalance/ComputeTriabalance.h"

namespace talvern {

namespace {
// An opener for a report form built as Form(state, dialogs, cursor, printer, clock, parent).
template <class Form>
TaskFormRegistry::Opener reportForm()
{
    return [](const TaskRequest&, const TaskContext& c) {
        Form form(c.state, c.dialogs, c.cursor, c.printer, c.clock, c.parent);
        form.exec();
    };
}
} // namespace

void registerTaskForms(TaskFormRegistry& forms)
{
    forms.add(QStringLiteral("ChartFrm"), modalForm<ChartFrm>());
    forms.add(QStringLiteral("SupplierFrm"), modalForm<SupplierFrm>());
    forms.add(QStringLiteral("PChartFrm"), reportForm<PChartFrm>());
    forms.add(QStringLiteral("PSuppliersFrm"), reportForm<PSuppliersFrm>());
    // The menu item decides the run: "&Edit" validates and reports, "&Load" also stores.
    forms.add(QStringLiteral("EditForm"), [](const TaskRequest& r, const TaskContext& c) {
        KovDataWriter writer(c.state, c.dialogs);
        EditForm form(c.state, c.dialogs, c.cursor, c.printer, c.clock, c.parent);
        form.setCommand2Caption(r.argument);
        form.setLoadRunWriter(&writer);
        form.exec();
    });
    forms.add(QStringLiteral("CheckForm"), [](const TaskRequest&, const TaskContext& c) {
        CheckForm form(c.state, c.dialogs, c.cursor, c.printer, c.parent);
        form.exec();
    });
    // The report selection runs the report routines that exist; the others say they are not built.
    forms.add(QStringLiteral("TransReportFrm"), [](const TaskRequest&, const TaskContext& c) {
        ReportRoutines routines;
        addDailyProofRoutines(routines);
        TransReportFrm form(c.state, c.dialogs, c.cursor, c.printer, c.clock, routines, c.parent);
        form.exec();
    });
    // Run once per pass: the main window sets TrialBalancePass 0, then 1.
    forms.add(QStringLiteral("ComputeTriabalance"), [](const TaskRequest&, const TaskContext& c) {
        ComputeTriabalance(c.state, c.dialogs, c.cursor);
    });
}

} // namespace talvern
