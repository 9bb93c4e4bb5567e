#pragma once
#include "FormOpener.h"
#include <QHash>
#include <functional>

namespace talvern {

// The task forms by name. A form that is not registered opens a PlaceholderForm with the task's
// caption, so every menu path runs before its subsystem exists. Registering is one line:
//   forms.add(u"ChartFrm", modalForm<ChartFrm>());
//   forms.add(u"EditForm", [](const TaskRequest& r, const TaskContext& c) { ... });
class TaskFormRegistry final : public FormOpener {
public:
    using Opener = std::function<void(const TaskRequest&, const TaskContext&)>;

    void add(const QString& form, Opener opener);
    void open(const TaskRequest& request, const TaskContext& context) override;

private:
    QHash<QString, Opener> openers_;
};

// An opener for a dialog built as Form(state, dialogs, parent) and shown with exec().
template <class Form>
TaskFormRegistry::Opener modalForm()
{
    return [](const TaskRequest&, const TaskContext& c) {
        Form form(c.state, c.dialogs, c.parent);
        form.exec();
    };
}

// An opener for a form that takes the whole context, as every report form does.
template <class Form>
TaskFormRegistry::Opener contextForm()
{
    return [](const TaskRequest&, const TaskContext& c) {
        Form form(c);
        form.exec();
    };
}

} // namespace talvern
