/*
 * Builds a file or folder under a temporary name beside its final path and moves it there when
 * done. The constructor refuses an existing final path and clears any leftover build, the
 * destructor removes an unplaced build, and undo removes a placed one.
 */
#include "PendingFile.h"
#include "AdminError.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvern::admin {

// A dangling symbolic link also counts: exists() follows the link and isSymLink() does not.
void refuseExisting(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw AdminError(QDir::toNativeSeparators(path) + QStringLiteral(" already exists (it is not overwritten)"));
}

PendingFile::PendingFile(const QString& finalPath)
    : finalPath_(QFileInfo(finalPath).absoluteFilePath()),
      buildPath_(finalPath_ + QStringLiteral(".building-%1").arg(QCoreApplication::applicationPid()))
{
    refuseExisting(finalPath_);
    // Clears a build left under the same name by an earlier run.
    removeBuild();
}

PendingFile::~PendingFile()
{
    if (!moved_)
        removeBuild();
}

void PendingFile::removeBuild()
{
    const QFileInfo info(buildPath_);
    if (info.isDir())
        QDir(buildPath_).removeRecursively();
    else
        QFile::remove(buildPath_);
    // The build's "-journal" sibling is removed too.
    QFile::remove(buildPath_ + QStringLiteral("-journal"));
}

void PendingFile::moveIntoPlace()
{
    // Checked again, since something may have appeared at the final path after construction.
    refuseExisting(finalPath_);
    if (!QDir().rename(buildPath_, finalPath_))
        throw AdminError(QStringLiteral("%1 cannot be created").arg(QDir::toNativeSeparators(finalPath_)));
    moved_ = true;
}

void PendingFile::undo()
{
    // Only a moved file is removed; an unmoved build is left to the destructor.
    if (!moved_)
        return;
    if (QFileInfo(finalPath_).isDir())
        QDir(finalPath_).removeRecursively();
    else
        QFile::remove(finalPath_);
    moved_ = false;
}

} // namespace talvern::admin
