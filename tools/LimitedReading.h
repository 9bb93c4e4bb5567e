#pragma once
#include <QString>
#include <QTextStream>
#include <functional>

namespace talvern::admin {

// How much an old file's reading may take before it is given up as damaged.
struct ReadingLimits {
    qint64 memoryMB = 2048;
    int seconds = 3600;
};

// Runs the reading of an old Access file in a process of its own, so that a damaged file cannot
// take the machine with it: the process is stopped once it holds more memory than the ceiling or
// runs longer than the time limit (the ceiling counts what it takes beyond this process's own
// pages). What the work prints on its stream reaches `out`; whatever else the process prints on
// stdout or stderr (the reader library's warnings) is counted and summarised in one line.
// A failure (AdminError in the work, the limits reached, a crash) throws one AdminError naming
// the file; the work's files are then to be thrown away by the caller.
class LimitedReading {
public:
    using Work = std::function<void(QTextStream& out)>;
    static void run(const QString& source, const ReadingLimits& limits, const Work& work, QTextStream& out);
};

} // namespace talvern::admin
