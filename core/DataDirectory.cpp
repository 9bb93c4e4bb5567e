/*
 * Resolves the data directory from the command line, the user's settings or a per-platform
 * default, each result made absolute and ended with "/".
 */
#include "DataDirectory.h"
#include <QDir>

namespace talvern {

QString DataDirectory::defaultPath()
{
#ifdef Q_OS_WIN
    return withTrailingSeparator(QStringLiteral("C:/VEZIZURAR"));
#else
    return withTrailingSeparator(QDir::home().filePath(QStringLiteral("VEZIZURAR")));
#endif
}

QString DataDirectory::fromSettings(const QSettings& settings)
{
    const QString stored = settings.value(QLatin1String(settingsKey)).toString();
    // A blank or whitespace-only stored value falls back to the default rather than to the current
    // directory.
    return stored.trimmed().isEmpty() ? defaultPath() : withTrailingSeparator(stored);
}

void DataDirectory::store(QSettings& settings, const QString& directory)
{
    settings.setValue(QLatin1String(settingsKey), withTrailingSeparator(directory));
}

QString DataDirectory::resolve(const std::optional<QString>& commandLineValue, const QSettings& settings)
{
    // A blank command-line value is ignored, so the settings decide.
    if (commandLineValue && !commandLineValue->trimmed().isEmpty())
        return withTrailingSeparator(*commandLineValue);
    return fromSettings(settings);
}

QSettings DataDirectory::userSettings()
{
    return QSettings(QStringLiteral("Talvern"), QStringLiteral("Talvern"));
}

QString DataDirectory::withTrailingSeparator(const QString& directory)
{
    // cleanPath drops a trailing separator except on a root ("/", "C:/"), which keeps it.
    const QString clean = QDir::cleanPath(QDir(QDir::fromNativeSeparators(directory)).absolutePath());
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

} // namespace talvern
