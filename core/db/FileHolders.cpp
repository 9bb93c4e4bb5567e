/*
 * Finds whether another process has a file open by scanning Linux's /proc. The file is stat'ed
 * once for its device and inode. Then each numeric /proc entry other than this process is visited,
 * and holds compares every descriptor link in that process's fd folder against the file.
 */
#include "FileHolders.h"
#include <QFile>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace talvern::db {

namespace {

struct CloseDir {
    void operator()(DIR* d) const { ::closedir(d); }
};
using Dir = std::unique_ptr<DIR, CloseDir>;

bool holds(const std::string& fdFolder, const struct stat& target)
{
    const Dir fds(::opendir(fdFolder.c_str()));
    // An fd folder that cannot be opened, such as another user's or one for a process that has
    // exited, counts as not holding the file.
    if (!fds)
        return false;
    while (const dirent* entry = ::readdir(fds.get())) {
        // Skips "." and "..".
        if (entry->d_name[0] == '.')
            continue;
        struct stat st {};
        // Each entry is a link to what the descriptor has open; stat follows it to the file itself.
        if (::fstatat(::dirfd(fds.get()), entry->d_name, &st, 0) == 0 && st.st_dev == target.st_dev
            && st.st_ino == target.st_ino)
            return true;
    }
    return false;
}

} // namespace

bool isOpenInAnotherProcess(const QString& path)
{
    struct stat target {};
    // A file that cannot be stat'ed is treated as held by no one.
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    const Dir processes(::opendir("/proc"));
    if (!processes)
        return false;
    const long self = ::getpid();
    while (const dirent* entry = ::readdir(processes.get())) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Entries that are not all digits (not processes) are skipped, as is this process.
        if (*end != '\0' || pid <= 0 || pid == self)
            continue;
        if (holds("/proc/" + std::string(entry->d_name) + "/fd", target))
            return true;
    }
    return false;
}

} // namespace talvern::db
