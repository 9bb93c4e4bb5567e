#pragma once
#include "DatabaseFileForm.h"

namespace talvern {

// The backup form: a database file copied whole to a backup file.
class BckForm final : public DatabaseFileForm {
    Q_OBJECT

public:
    BckForm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, const Clock& clock, QWidget* parent = nullptr)
        : DatabaseFileForm(DatabaseFileJob::Backup, state, dialogs, cursor, clock, parent)
    {
    }
};

} // namespace talvern
