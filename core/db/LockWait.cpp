/*
 * Holds process-wide wait settings. PatientCommit installs patientHandler, which sleeps in growing
 * steps and reports each wait until the patience is spent; its destructor restores the usual
 * timeout. writerHolding probes files for another writer.
 */
#include "LockWait.h"
#include <QFile>
#include <sqlite3.h>
#include <algorithm>

namespace talvern::db {

namespace {

struct Settings {
    LockWait::Observer observer;
    std::chrono::milliseconds patience = LockWait::DefaultCommitPatience;
};

Settings& settings()
{
    static Settings s;
    return s;
}

// Waits 1, 2, 5, 10, ... up to 100 ms between tries; gives up once the patience is spent.
int patientHandler(void*, int waits)
{
    static constexpr int steps[] = {1, 2, 5, 10, 20, 50, 100};
    const auto& s = settings();
    long long spent = 0;
    // spent sums the sleeps already taken: after 4 waits it is 1+2+5+10 = 18 ms.
    for (int i = 0; i < waits; ++i)
        spent += steps[std::min<int>(i, int(std::size(steps)) - 1)];
    if (spent >= s.patience.count())
        return 0;
    if (s.observer)
        s.observer(waits + 1);
    sqlite3_sleep(steps[std::min<int>(waits, int(std::size(steps)) - 1)]);
    return 1;
}

} // namespace

void LockWait::setObserver(Observer observer)
{
    settings().observer = std::move(observer);
}

void LockWait::setCommitPatience(std::chrono::milliseconds patience)
{
    settings().patience = patience;
}

QString LockWait::writerHolding(const QStringList& files)
{
    for (const QString& file : files) {
        sqlite3* probe = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &probe, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(probe);
            continue;
        }
        // BEGIN IMMEDIATE takes the write lock at once; a new connection has no busy timeout, so a
        // lock held elsewhere gives SQLITE_BUSY without waiting.
        const int rc = sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(probe);
        if ((rc & 0xff) == SQLITE_BUSY)
            return file;
    }
    return {};
}

LockWait::PatientCommit::PatientCommit(sqlite3* db) : db_(db)
{
    sqlite3_busy_handler(db_, patientHandler, nullptr);
}

LockWait::PatientCommit::~PatientCommit()
{
    // Setting a busy timeout replaces the patient handler.
    sqlite3_busy_timeout(db_, UsualTimeoutMs);
}

} // namespace talvern::db
