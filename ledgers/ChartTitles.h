#pragma once
#include "core/db/HashMap.h"
#include <QString>
#include <optional>

namespace talvern {

// The titles of the main file's Charts, read once for a report run: account titles under their codes,
// object-class titles under "  .  " and the class. A code compares as the table compares it (letter
// case aside, blanks included); where several rows share a code, the first one stored counts.
class ChartTitles {
public:
    // A missing or broken file throws db::DbError.
    explicit ChartTitles(const QString& mainDbPath);

    // The title stored under the code, nullopt when no row has it or the code is empty.
    std::optional<QString> find(const QString& code) const;

private:
    db::HashMap<QString, QString> titles_;
};

} // namespace talvern
