/*
 * Maps each task name the main window can open to an opener that builds the task's form from the
 * shared TaskContext and runs it modally. Most forms are locals, built fresh for each call and
 * destroyed when exec() returns. The task form is the exception: one TaskFrmKeeper, shared by the
 * TaskFrm and TaskAccessFrm openers, keeps it alive between calls until the access-level form
 * returns. Non-form tasks, such as the trial balance, run their work directly. The report routines
 * for the transaction report screen are assembled here too.
 */
#include "TaskForms.h"
#include "admin/UserDirectory.h"
#include "admin/forms/AuditFrm.h"
#include "admin/forms/BckForm.h"
#include "admin/forms/HelpFrm.h"
#include "admin/forms/PackForm.h"
#include "admin/forms/ResForm.h"
#include "admin/forms/SysStrucForm.h"
#include "admin/forms/TaskAccessFrm.h"
#include "admin/forms/TaskFrm.h"
#include "admin/forms/UserFrm.h"
#include "cardload/KovDataWriter.h"
#include "cardload/forms/EditForm.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "ledgers/LedgerRoutines.h"
#include "editcheck/forms/CheckForm.h"
#include "reference/forms/ChartFrm.h"
#include "reference/forms/PChartFrm.h"
#include "reference/forms/PSuppliersFrm.h"
#include "reference/forms/SupplierFrm.h"
#include "trialbalance/ComputeTriabalance.h"
#include <memory>

namespace talvern {

namespace {
// An opener for a database-file form built as Form(state, dialogs, cursor, clock, parent).
template <class Form>
TaskFormRegistry::Opener databaseFileForm()
{
    // The request is ignored, and the form lives only until exec() returns.
    return [](const TaskRequest&, const TaskContext& c) {
        Form form(c.state, c.dialogs, c.cursor, c.clock, c.parent);
        form.exec();
    };
}
} // namespace

ReportRoutines transactionReportRoutines()
{
    // Combines the daily-proof and ledger routines into one set.
    ReportRoutines routines;
    addDailyProofRoutines(routines);
    addLedgerRoutines(routines);
    return routines;
}

void registerTaskForms(TaskFormRegistry& forms)
{
    forms.add(QStringLiteral("ChartFrm"), modalForm<ChartFrm>());
    forms.add(QStringLiteral("SupplierFrm"), modalForm<SupplierFrm>());
    forms.add(QStringLiteral("PChartFrm"), contextForm<PChartFrm>());
    forms.add(QStringLiteral("PSuppliersFrm"), contextForm<PSuppliersFrm>());
    forms.add(QStringLiteral("UserFrm"), [](const TaskRequest&, const TaskContext& c) {
        UserFrm form(c.state, c.dialogs, c.clock, c.endProgram, c.parent);
        // The constructor may already have ended the program, and exec() is skipped then.
        if (!form.ended())
            form.exec();
    });
    // The task form stays loaded between showings; the access-level form unloads it on return.
    auto taskForm = std::make_shared<TaskFrmKeeper>();
    // Both openers capture the same shared keeper, so it lives as long as the registry keeps
    // either of them.
    forms.add(QStringLiteral("TaskFrm"), [taskForm](const TaskRequest&, const TaskContext& c) {
        taskForm->show(c.state, c.dialogs, c.parent);
    });
    forms.add(QStringLiteral("TaskAccessFrm"), [taskForm](const TaskRequest&, const TaskContext& c) {
        TaskAccessFrm form(c.state, c.dialogs, c.parent);
        form.exec();
        // After the access-level form closes, the kept task form is dropped, so the next TaskFrm
        // request loads it afresh.
        taskForm->unload();
    });
    forms.add(QStringLiteral("SysStrucForm"), [](const TaskRequest&, const TaskContext& c) {
        SysStrucForm form(c.state, c.dialogs, c.clock, c.endProgram, c.parent);
        form.exec();
    });
    forms.add(QStringLiteral("HelpFrm"), modalForm<HelpFrm>());
    forms.add(QStringLiteral("AuditFrm"), [](const TaskRequest&, const TaskContext& c) {
        AuditFrm form(c.state, c.dialogs, c.cursor, c.printer, c.clock, c.parent);
        form.exec();
    });
    forms.add(QStringLiteral("BckForm"), databaseFileForm<BckForm>());
    forms.add(QStringLiteral("ResForm"), databaseFileForm<ResForm>());
    forms.add(QStringLiteral("PackForm"), databaseFileForm<PackForm>());
    // The menu item decides the run: "&Edit" validates and reports, "&Load" also stores. The
    // operators come from Users, reached as the user form reaches it: a logged-in user who is no
    // longer there ends the program.
    forms.add(QStringLiteral("EditForm"), [](const TaskRequest& r, const TaskContext& c) {
        // The check runs before any writer or form is built, so a missing user opens nothing.
        if (!UserDirectory::checkLoggedInUser(c.state, c.dialogs, c.endProgram))
            return;
        // Declared before the form, the writer is destroyed after it, so the pointer handed to the
        // form stays valid for the whole run.
        KovDataWriter writer(c.state, c.dialogs);
        EditForm form(c);
        // The menu item's argument becomes the second command button's caption.
        form.setCommand2Caption(r.argument);
        form.setLoadRunWriter(&writer);
        form.exec();
    });
    forms.add(QStringLiteral("CheckForm"), contextForm<CheckForm>());
    forms.add(QStringLiteral("TransReportFrm"), [](const TaskRequest&, const TaskContext& c) {
        // The routines are built anew for each opening of the report screen.
        const ReportRoutines routines = transactionReportRoutines();
        TransReportFrm form(c.state, c.dialogs, c.cursor, c.printer, c.clock, routines, c.parent);
        form.exec();
    });
    forms.add(QStringLiteral("ComputeTriabalance"), [](const TaskRequest&, const TaskContext& c) {
        // This task has no form: the passes run at once, and their end line is shown only when the
        // context supplies showTaskEnd.
        const TrialBalancePasses passes = runTrialBalancePasses(c.state, c.dialogs, c.cursor);
        if (c.showTaskEnd)
            c.showTaskEnd(TrialBalanceEndLine(passes, c.state));
    });
}

} // namespace talvern
