#include "ChartTitles.h"
#include "core/db/Connection.h"
#include "core/db/Statement.h"

namespace talvern {

namespace {
// The engine's NOCASE folds A-Z only.
QString folded(const QString& code)
{
    QString key = code;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}
} // namespace

ChartTitles::ChartTitles(const QString& mainDbPath)
{
    auto connection = db::Connection::open(mainDbPath);
    auto statement = connection->prepare(QStringLiteral("SELECT NewChartCode, ChartTitle FROM Charts ORDER BY rowid"));
    while (statement->step()) {
        const QString key = folded(statement->columnText(0));
        if (!titles_.contains(key))
            titles_.insert(key, statement->columnText(1));
    }
}

std::optional<QString> ChartTitles::find(const QString& code) const
{
    const auto found = titles_.constFind(folded(code));
    if (found == titles_.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace talvern
