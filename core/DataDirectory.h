#pragma once
#include <QSettings>
#include <QString>
#include <optional>

namespace talvern {

// Where the system's files live (AppDir). Kept in the user's configuration under "AppDir";
// the command-line option --data-dir DIR wins over it for one run without changing it.
// Paths come back absolute, with Qt's "/" separators and a trailing separator.
class DataDirectory {
public:
    static constexpr const char* settingsKey = "AppDir";

    // "C:/VEZIZURAR/" on Windows, the folder VEZIZURAR in the home directory elsewhere.
    static QString defaultPath();
    static QString fromSettings(const QSettings& settings);
    static void store(QSettings& settings, const QString& directory);
    static QString resolve(const std::optional<QString>& commandLineValue, const QSettings& settings);
    // The settings store of the program ("Talvern"/"Talvern").
    static QSettings userSettings();

    static QString withTrailingSeparator(const QString& directory);
};

} // namespace talvern
