/*
 * Names the copy of a database file that a job keeps before replacing it, and removes that job's
 * earlier copies. freeKeptName adds a time stamp and probes numbered suffixes until a name is
 * free. removeOlderKeptCopies scans the folder for names of exactly that form and deletes them,
 * except any file that is one of the spared paths.
 */
#include "KeptCopies.h"
#include "DatabaseFileTask.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace talvern {

namespace {

QString keptPrefix(const QString& destination, const QString& job)
{
    return destination + QStringLiteral(".before-") + job + QLatin1Char('-');
}

bool nameTaken(const QString& path)
{
    const QFileInfo info(path);
    // A dangling link does not count as existing, but it still holds the name, so it is treated as
    // taken.
    return info.exists() || info.isSymLink();
}

} // namespace

QString freeKeptName(const QString& destination, const QString& job, const QDateTime& at)
{
    const QString stamped = keptPrefix(destination, job) + at.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stamped;
    // When the stamped name is taken, "-2", "-3" and so on are tried in turn after the stamp.
    for (int n = 2; nameTaken(name); ++n)
        name = stamped + QLatin1Char('-') + QString::number(n);
    return name;
}

QStringList removeOlderKeptCopies(const QString& destination, const QString& job, const QStringList& spared)
{
    const QFileInfo info(destination);
    const QDir folder = info.absoluteDir();
    // The stamp, and the number from 2 that a job of the same second adds.
    const QRegularExpression kept(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(keptPrefix(info.fileName(), job))
        + QStringLiteral("[0-9]{8}-[0-9]{6}(?:-(?:[2-9]|[1-9][0-9]+))?")));
    QStringList removed;
    // Links are never listed, so never removed; hidden files are included.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        if (!kept.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        // Spared paths are compared as files through isSameFile, not as text; empty entries are
        // skipped.
        const auto isPath = [&](const QString& s) { return !s.isEmpty() && isSameFile(path, s); };
        if (std::any_of(spared.begin(), spared.end(), isPath))
            continue;
        // A file that cannot be removed is left in place and is not reported.
        if (QFile::remove(path))
            removed << name;
    }
    return removed;
}

} // namespace talvern
