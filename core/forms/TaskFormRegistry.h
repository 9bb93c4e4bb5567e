#pragma once
#include "FormOpener.h"
#include "core/db/HashMap.h"
#include <functional>

namespace talvern {

// The task forms by name. Every menu task's form is registered (a test holds the menus to that); a
// name nobody registered says so in a message instead of opening anything. Registering is one line:
//   forms.add(u"ChartFrm", modalForm<ChartFrm>());
//   forms.add(u"EditForm", [](const TaskRequest& r, const TaskContext& c) { ... });
class TaskFormRegistry final : public FormOpener {
public:
    using Opener = std::function<void(const TaskRequest&, const TaskContext&)>;

    void add(const QString& form, Opener opener);
    void open(const TaskRequest& request, const TaskContext& context) override;
    bool has(const QString& form) const { return openers_.contains(form); }

private:
    db::HashMap<QString, Opener> openers_;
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
