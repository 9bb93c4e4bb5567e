#include "TaskFormRegistry.h"
#include "PlaceholderForm.h"

namespace talvern {

void TaskFormRegistry::add(const QString& form, Opener opener)
{
    openers_.insert(form, std::move(opener));
}

void TaskFormRegistry::open(const TaskRequest& request, const TaskContext& context)
{
    if (const auto it = openers_.constFind(request.form); it != openers_.constEnd()) {
        (*it)(request, context);
        return;
    }
    PlaceholderForm placeholder(request.caption, context.parent);
    placeholder.exec();
}

} // namespace talvern
