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
        const QString key = db::noCaseKey(statement->columnText(0));
        if (!titles_.contains(key))
            titles_.insert(key, statement->columnText(1));
    }
}

std::optional<QString> ChartTitles::find(const QString& code) const
{
    // The rows not yet given a new code hold no account's title: an empty code has none.
    if (code.isEmpty())
        return std::nullopt;
    const auto found = titles_.constFind(db::noCaseKey(code));
    if (found == titles_.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace talvern
