#pragma once
#include <QString>

namespace talvern::db {

// Whether a process other than this one has the file open. Read from the system's table of each
// process's open files, so only processes whose files this user may see are found; a missing file
// is held by no one. A file is replaced by renaming another over it, which a program holding it
// would not notice: it would go on writing into a file no longer under that name.
bool isOpenInAnotherProcess(const QString& path);

} // namespace talvern::db
