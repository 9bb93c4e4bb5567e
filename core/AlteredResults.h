#pragma once
#include <QString>

namespace talvern {

// The warning the main window shows at load when the system variables say results were altered.
class AlteredResults {
public:
    static QString AlteredResultsWarning(const QString& newLine);

    // ActivateChangeResultTag_Sv is 1 and ChangeResultTag_Sv is not 0, both read as whole numbers;
    // an empty or non-numeric value counts as 0, so a record never filled in warns of nothing.
    static bool flagged(const QString& activateChangeResultTag, const QString& changeResultTag);
    // Reads the two values of the system-variables record. Throws db::DbError when it cannot.
    static bool flaggedIn(const QString& mainDbPath);
};

} // namespace talvern
