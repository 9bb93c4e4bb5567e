#include "SessionLine.h"
#include "db/DbError.h"
#include "db/TableAccess.h"

namespace talvern {

namespace {

QString userName(const Kov1State& state)
{
    if (state.isSystemLogin())
        return QStringLiteral("system login");
    try {
        db::TableAccess users;
        users.Open(state.MainDbPath, QStringLiteral("SELECT * FROM Users WHERE UserCode_U = ?"),
                   {db::text(state.CurrentUserCode)});
        if (!users.EndOfSet())
            return users.FieldText(QStringLiteral("Surname_U")).trimmed() + QStringLiteral(", ") +
                   users.FieldText(QStringLiteral("Othernames_U")).trimmed() + QStringLiteral(" - ") +
                   state.CurrentUserCode;
    } catch (const db::DbError&) {
        // The line is a reminder only; the code alone still says who it is.
    }
    return state.CurrentUserCode;
}

} // namespace

QString SessionLine(const Kov1State& state)
{
    const ProcessPeriod& period = state.Period;
    // Before the month names are loaded the month shows as its digits.
    const QString name = period.monthName(state.MonthNames);
    return QStringLiteral("Process period: %1 %2, %3      Signed in: %4")
        .arg((name.isEmpty() ? period.month : name).toUpper())
        .arg(period.year)
        .arg(period.runName(), userName(state));
}

} // namespace talvern
