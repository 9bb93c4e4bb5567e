/*
 * Checks that dates round-trip day-first with a four-digit year before the session goes on. On
 * success it stores the report company name and clears the task start stamp. On failure it tells
 * the user how to set the formats and ends the program.
 */
#include "CheckRegionalSettings.h"
#include "Kov1.h"

namespace talvern {

bool CheckRegionalSettings(Kov1State& state, const QString& companyName, const Clock& clock, Dialogs& dialogs,
                           const EndProgram& endProgram)
{
    // Set before either branch, since the message below joins its lines with it.
    state.NewLine = QStringLiteral("\r\n");
    // A short date of fewer than 10 characters, such as one with a two-digit year, fails;
    // "31/12/1994" is exactly 10.
    const bool accepted = isDateText(QStringLiteral("31/12/1994")) && shortDateText(clock.today()).size() >= 10;
    if (accepted) {
        state.ReportCompanyName = companyName;
        state.TaskStartTime.clear();
        state.TaskStartDate = 0;
        return true;
    }

    const QString& nl = state.NewLine;
    dialogs.inform(QStringLiteral("Please Set Date, Time, Number & Currency FORMATS in ") + nl +
                   QStringLiteral("Control Panel (International) As follow") + nl + nl +
                   QStringLiteral("         DATE:") + nl +
                   QStringLiteral("           SHORT:        03/01/1995") + nl +
                   QStringLiteral("            LONG:         Sunday, 05 March, 1995") + nl +
                   QStringLiteral("          TIME:             08:44:01") + nl +
                   QStringLiteral("          NUMBER:      1,234.22 (Two Decimal Places)") + nl +
                   QStringLiteral("          CURRENCY:  #1.22") + nl + nl +
                   QStringLiteral("And LOGIN LATER") + nl + nl +
                   QStringLiteral("                           Thanks"));
    if (endProgram)
        endProgram();
    return false;
}

} // namespace talvern
