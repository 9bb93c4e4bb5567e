#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace talvern {

// A database file that a backup, restore or pack replaces is kept beside it as
// "<file>.before-<job>-<yyyyMMdd-HHmmss>", with "-<n>" (from 2) after it when a job of the same
// second holds that name already. One copy per file and job is kept: the one its latest job made.

// The first name of that form that nothing holds yet.
QString freeKeptName(const QString& destination, const QString& job, const QDateTime& at);

// Removes the copies job kept of destination earlier: files whose name has exactly the form
// above, but not a file that is one of spared (the copy just kept, the job's source). Runs only
// once the job has put its new file in place. Returns the names removed.
QStringList removeOlderKeptCopies(const QString& destination, const QString& job, const QStringList& spared);

} // namespace talvern
