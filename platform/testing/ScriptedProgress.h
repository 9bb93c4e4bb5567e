#pragma once
#include "../Progress.h"
#include <QStringList>

namespace talvern {

// The test form of a run's progress: records what the run reported and presses Cancel at the step
// the test chooses.
class ScriptedProgress final : public Progress {
public:
    // advance answers false from its `step`th call on (counted from 1); 0 never cancels.
    void cancelAtStep(int step) { cancelAt_ = step; }

    void start(const QString& title) override
    {
        titles_ << title;
        ++started_;
    }
    bool advance(const QString& done) override
    {
        steps_ << done;
        return cancelAt_ == 0 || steps_.size() < cancelAt_;
    }
    void finish() override { ++finished_; }

    const QStringList& titles() const { return titles_; }
    const QStringList& steps() const { return steps_; }
    int started() const { return started_; }
    int finished() const { return finished_; }

private:
    int cancelAt_ = 0;
    QStringList titles_;
    QStringList steps_;
    int started_ = 0;
    int finished_ = 0;
};

} // namespace talvern
