#include "SessionLine.h"
#include "db/DbError.h"
#include "db/TableAccess.h"

namespace talvern {

namespace {

QString runName(int run)
{
    static const char* const names[] = {"1st", "2nd", "3rd", "4th", "5th"};
    return run >= 1 && run <= 5 ? QString::fromLatin1(names[run - 1]) + QStringLiteral(" Run") : QString();
}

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
    const QString month = state.MonthNames.value(state.ProcessMonth.toInt(), state.ProcessMonth).toUpper();
    return QStringLiteral("Process period: %1 %2, %3      Signed in: %4")
        .arg(month)
        .arg(state.ProcessYear)
        .arg(runName(state.RunNo), userName(state));
}

} // namespace talvern
