#pragma once
#include "DatabaseFileForm.h"

namespace talvern {

// The restore form: a backup file copied back over a database file, which is kept beside it.
class ResForm final : public DatabaseFileForm {
    Q_OBJECT

public:
    ResForm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, const Clock& clock, QWidget* parent = nullptr)
        : DatabaseFileForm(DatabaseFileJob::Restore, state, dialogs, cursor, clock, parent)
    {
    }
};

} // namespace talvern
