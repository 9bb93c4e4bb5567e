#pragma once
#include "BenchTiming.h"
#include "report/ReportDisplayControls.h"
#include "report/ReportRoutines.h"
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace talvern {

// A report display with no screen behind it.
class NoForm final : public ReportDisplayControls {
public:
    void showReportDisplay(const QString&) override {}
    void closeReportDisplay() override {}
};

// The wall and processor seconds of a report's runs, from the OK press to the end.
struct RunTimes {
    std::vector<double> wall, cpu;
    double wallMedian() const { return median(wall); }
    double cpuMedian() const { return median(cpu); }
};

inline ReportOutcome timed(RunTimes& times, const std::function<ReportOutcome()>& run)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = cpuSeconds();
    ReportOutcome outcome = run();
    times.wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    times.cpu.push_back(cpuSeconds() - cpu);
    return outcome;
}

// A display run that filled the grid with at least `rows` rows; otherwise says so.
inline bool filledGrid(const ReportOutcome& shown, const GridModel& grid, int rows)
{
    if (shown.Ending == ReportOutcome::End::Displayed && grid.rows() >= rows)
        return true;
    std::fprintf(stderr, "the display did not fill the grid (%d rows)\n", grid.rows());
    return false;
}

// A print run that laid out exactly `pages` pages; otherwise says so.
inline bool printedPages(const ReportOutcome& printed, int pages)
{
    if (printed.Ending == ReportOutcome::End::Printed && printed.PagesLaidOut == pages)
        return true;
    std::fprintf(stderr, "the print run did not make %d pages\n", pages);
    return false;
}

} // namespace talvern
