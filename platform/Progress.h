#pragma once
#include <QString>

namespace talvern {

// A long run's sign of life: how far it has come and a way for the person to stop it. A run calls
// start, then advance as it goes (after each page laid out, every so many rows shown), then finish;
// advance answers false once the person has asked to stop, and the run then ends as an error would.
class Progress {
public:
    virtual ~Progress() = default;
    // `title` names the run, e.g. "KOV09 Fund and Budget".
    virtual void start(const QString& title) = 0;
    // `done` says how far the run has come ("120 pages laid out").
    virtual bool advance(const QString& done) = 0;
    virtual void finish() = 0;
};

// For runs no person watches: never shown, never stopped.
class NoProgress final : public Progress {
public:
    void start(const QString&) override {}
    bool advance(const QString&) override { return true; }
    void finish() override {}
};

// Starts a Progress for its lifetime, so every way out of a run finishes it.
class ProgressGuard {
public:
    ProgressGuard(Progress& progress, const QString& title) : progress_(progress) { progress_.start(title); }
    ~ProgressGuard() { progress_.finish(); }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;

private:
    Progress& progress_;
};

} // namespace talvern
