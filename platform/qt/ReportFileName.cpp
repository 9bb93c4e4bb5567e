#include "ReportFileName.h"
#include <QDir>
#include <QFileInfo>

namespace talvern {

namespace {
constexpr qsizetype maxStemLength = 60;
}

QString safeFileStem(const QString& jobName)
{
    QString stem;
    for (const QChar c : jobName.trimmed().left(maxStemLength)) {
        const bool safe = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                          c == QLatin1Char('_');
        stem.append(safe ? c : QLatin1Char('_'));
    }
    const bool onlyFiller = stem.count(QLatin1Char('_')) == stem.size();
    return onlyFiller ? QStringLiteral("Report") : stem;
}

QString reportPdfPath(const QString& reportsDir, const QString& jobName, const QDateTime& at)
{
    const QDir dir(reportsDir);
    const QString base = safeFileStem(jobName) + QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf"));
    return path;
}

} // namespace talvern
