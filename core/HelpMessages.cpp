/*
 * Fetches help texts by number from the help display file, reporting a missing file apart from an
 * empty request.
 */
#include "HelpMessages.h"
#include "db/DatabaseFiles.h"
#include "db/TableAccess.h"
#include <QFileInfo>

namespace talvern {

QString HelpMessages::missingFileMessage(const QString& appDir)
{
    return QStringLiteral("Please, put Vemo.hlp file in directory:- ") + appDir + QStringLiteral(" to activate help");
}

std::optional<QString> HelpMessages::read(const QString& appDir, const QList<int>& helpNumbers, const QString& newLine)
{
    const QString path = db::DatabaseFiles::helpDisplayPath(appDir);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QString text;
    // An empty list gives an empty text without any query, but only after a missing file has
    // already been reported as nullopt.
    if (helpNumbers.isEmpty())
        return text;
    QStringList marks;
    std::vector<db::Value> parameters;
    // For the numbers 3 and 7 the query reads "IN (?,?)", with both numbers bound as parameters.
    for (int number : helpNumbers) {
        marks << QStringLiteral("?");
        parameters.push_back(db::number(number));
    }
    db::TableAccess help;
    help.Open(path, QStringLiteral("SELECT * FROM Help WHERE HelpNo IN (%1)").arg(marks.join(u',')),
              std::move(parameters));
    for (; !help.EndOfSet(); help.MoveNext())
        text += help.FieldText(QStringLiteral("HelpText")) + newLine + newLine;
    return text;
}

} // namespace talvern
