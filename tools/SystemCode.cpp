/*
 * Gives the code given on the command line when there is one; otherwise it asks once through the
 * ask function, and an empty answer or a missing asker is an AdminError naming the file.
 */
#include "SystemCode.h"
#include "AdminError.h"
#include <QDir>

namespace talvern::admin {

QString SystemCode::obtain(const QString& mainDbPath) const
{
    if (isGiven())
        return given_;
    const QString shown = QDir::toNativeSeparators(mainDbPath);
    const QString answer = ask_ ? ask_(QStringLiteral("System-login code for %1: ").arg(shown)) : QString();
    if (answer.isEmpty())
        throw AdminError(QStringLiteral("%1 needs a system-login code: type one when asked, or give --system-code").arg(shown));
    return answer;
}

} // namespace talvern::admin
