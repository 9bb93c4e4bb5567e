#pragma once
#include "DatabaseFileForm.h"

namespace talvern {

// The packing form: a packed copy of a database file, in its place or to another file.
class PackForm final : public DatabaseFileForm {
    Q_OBJECT

public:
    PackForm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, const Clock& clock, QWidget* parent = nullptr)
        : DatabaseFileForm(DatabaseFileJob::Pack, state, dialogs, cursor, clock, parent)
    {
    }
};

} // namespace talvern
