/*
 * Decides from the system-variables record whether results may have been altered, and builds the
 * warning the main window then shows.
 */
#include "AlteredResults.h"
#include "db/TableAccess.h"

namespace talvern {

namespace {
// Trims before converting, so " 1 " reads as 1, while an empty or non-numeric text reads as 0.
int numberOf(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

QString AlteredResults::AlteredResultsWarning(const QString& newLine)
{
    return QStringLiteral("SCORES or (TNU, TCP, GPA for Present or Previous or Cumulative) may have been altered; ")
           + newLine + newLine + QStringLiteral("Please, generate ALTERED RESULT list ") + newLine
           + QStringLiteral("from Security Report Sub-Menu") + newLine
           + QStringLiteral("of FILE Main-Menu to list affected records") + newLine + newLine
           + QStringLiteral("                   And") + newLine + newLine
           + QStringLiteral("Correct AFFECTED records and RECOMPUTE RESULTS to proceed");
}

bool AlteredResults::flagged(const QString& activateChangeResultTag, const QString& changeResultTag)
{
    // Activate "1" with change "3" flags; activate "2", or change "0", does not.
    return numberOf(activateChangeResultTag) == 1 && numberOf(changeResultTag) != 0;
}

bool AlteredResults::flaggedIn(const QString& mainDbPath)
{
    db::TableAccess systemVariables;
    systemVariables.Open(mainDbPath, QStringLiteral("SysVariables"));
    // Only the first record is read; a table without records flags nothing.
    if (systemVariables.EndOfSet())
        return false;
    return flagged(systemVariables.FieldText(QStringLiteral("ActivateChangeResultTag_Sv")),
                   systemVariables.FieldText(QStringLiteral("ChangeResultTag_Sv")));
}

} // namespace talvern
