#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace talvern {

// The help texts of the help display file (Vemo.hlp in the data directory).
class HelpMessages {
public:
    // "Please, put Vemo.hlp file in directory:- <appDir> to activate help".
    static QString missingFileMessage(const QString& appDir);

    // Every row whose HelpNo is one of the numbers, in the file's order, each text followed by two
    // newLines. nullopt when the file is missing. The numbers are bound as parameters.
    // Throws db::DbError when the file cannot be read.
    static std::optional<QString> read(const QString& appDir, const QList<int>& helpNumbers, const QString& newLine);
};

} // namespace talvern
