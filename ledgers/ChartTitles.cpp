#include "ChartTitles.h"
#include "core/db/Connection.h"
#include "core/db/NoCase.h"
#include "core/db/Statement.h"

namespace talvern {

ChartTitles::ChartTitles(const QString& mainDbPath)
{
    auto connection = db::Connection::open(mainDbPath);
    auto statement = connection->prepare(QStringLiteral("SELECT NewChartCode, ChartTitle FROM Charts ORDER BY rowid"));
    while (statement->step()) {
        // The first row stored under a code keeps it.
        titles_.try_emplace(db::noCaseKey(statement->columnText(0)), statement->columnText(1));
    }
}

std::optional<QString> ChartTitles::find(const QString& code) const
{
    // The rows not yet given a new code hold no account's title: an empty code has none.
    if (code.isEmpty())
        return std::nullopt;
    const auto found = titles_.find(db::noCaseKey(code));
    if (found == titles_.end())
        return std::nullopt;
    return found->second;
}

} // namespace talvern
