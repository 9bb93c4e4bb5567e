/*
 * Maps form names to openers; open runs the matching one or, for an unknown name, shows a message
 * naming the task's caption and the form.
 */
#include "TaskFormRegistry.h"

namespace talvern {

void TaskFormRegistry::add(const QString& form, Opener opener)
{
    // Registering a name again replaces its opener.
    openers_.insert_or_assign(form, std::move(opener));
}

void TaskFormRegistry::open(const TaskRequest& request, const TaskContext& context)
{
    if (const auto it = openers_.find(request.form); it != openers_.end()) {
        it->second(request, context);
        return;
    }
    context.dialogs.inform(QStringLiteral("The task %1 cannot be opened: this program has no form %2.")
                               .arg(request.caption, request.form));
}

} // namespace talvern
