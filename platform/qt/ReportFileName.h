#pragma once
#include <QDateTime>
#include <QString>

namespace talvern {

// The job name reduced to letters, digits, '-' and '_' so it is safe as a file name; "Report" when nothing is left.
QString safeFileStem(const QString& jobName);

// "<reportsDir>/<job>_<yyyyMMdd_HHmmss>.pdf", with "_2", "_3", ... added when that file exists already.
QString reportPdfPath(const QString& reportsDir, const QString& jobName, const QDateTime& at);

} // namespace talvern
