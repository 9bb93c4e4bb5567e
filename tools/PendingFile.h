#pragma once
#include <QString>

namespace talvern::admin {

// A file or folder built under a passing name beside its final place and moved there only when
// complete, so that a run that fails half way leaves nothing behind and never a half-made file.
class PendingFile {
public:
    explicit PendingFile(const QString& finalPath);
    ~PendingFile();  // removes the passing file or folder unless it was moved into place
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const QString& finalPath() const { return finalPath_; }
    const QString& buildPath() const { return buildPath_; }
    // Moves it into place; AdminError when something has appeared at the final path meanwhile.
    void moveIntoPlace();
    // Takes back a move (when a later file of the same run could not be moved).
    void undo();

private:
    void removeBuild();
    QString finalPath_;
    QString buildPath_;
    bool moved_ = false;
};

// AdminError "<path> already exists (it is not overwritten)" when anything is at the path.
void refuseExisting(const QString& path);

} // namespace talvern::admin
