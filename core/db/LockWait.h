#pragma once
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

struct sqlite3;

namespace talvern::db {

// How a write waits for other programs that hold its files. A run takes its write locks when it
// starts, so a program writing into a file is found before any work; readers may go on reading
// until the commit, which then waits for them as long as they need (up to the patience below).
class LockWait {
public:
    // Told of each wait at a commit, with the number of waits so far (the caller shows the busy
    // pointer meanwhile; a test releases its reader here).
    using Observer = std::function<void(int waits)>;
    static void setObserver(Observer observer);
    static void setCommitPatience(std::chrono::milliseconds patience);

    // The first of the files that another connection holds for writing (or "" when none does):
    // each is tried with a lock of its own that is given back at once, so nothing changes.
    static QString writerHolding(const QStringList& files);

    // For the length of a commit: waits patiently for the readers instead of the usual short time.
    class PatientCommit {
    public:
        explicit PatientCommit(sqlite3* db);
        ~PatientCommit();
        PatientCommit(const PatientCommit&) = delete;
        PatientCommit& operator=(const PatientCommit&) = delete;

    private:
        sqlite3* db_;
    };

    // How long a commit waits for readers unless told otherwise.
    static constexpr std::chrono::minutes DefaultCommitPatience{10};
    // How long any statement waits for a lock outside a commit.
    static constexpr int UsualTimeoutMs = 2000;
};

} // namespace talvern::db
