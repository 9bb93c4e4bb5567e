/*
 * Turns a job name and a time into a PDF path in the reports folder that no file holds yet.
 * safeFileStem reduces the name to ASCII letters, digits, '-' and '_'. reportPdfPath appends the
 * time stamp and counts up a suffix until the name is free.
 */
#include "ReportFileName.h"
#include <QDir>
#include <QFileInfo>

namespace talvern {

namespace {
constexpr qsizetype maxStemLength = 60;
}

QString safeFileStem(const QString& jobName)
{
    // Each run of other characters (blanks, brackets, separators) becomes one "_", and none is left at
    // either end: "(RKOV 01) Charts" reads "RKOV_01_Charts".
    QString stem;
    bool gap = false;
    // Only the first 60 characters are read, and each '_' replaces at least one skipped character,
    // so a stem never exceeds 60 characters.
    for (const QChar c : jobName.left(maxStemLength)) {
        const bool safe = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        if (!safe) {
            gap = true;
            continue;
        }
        // A gap before the first safe character adds nothing, and a trailing gap is never written,
        // since '_' is added only before a following safe character.
        if (gap && !stem.isEmpty())
            stem.append(QLatin1Char('_'));
        gap = false;
        stem.append(c);
    }
    return stem.isEmpty() ? QStringLiteral("Report") : stem;
}

QString reportPdfPath(const QString& reportsDir, const QString& jobName, const QDateTime& at)
{
    const QDir dir(reportsDir);
    const QString base = safeFileStem(jobName) + QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // If base.pdf exists, base_2.pdf is tried, then base_3.pdf, and so on until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf"));
    return path;
}

} // namespace talvern
