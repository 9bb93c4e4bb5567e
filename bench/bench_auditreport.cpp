// The tasks-performed report of all users over the whole span of 1,000,000 audit rows of 200 users
// and 100 tasks: into the grid, and on paper through the Qt printer with the start page after the
// last page, so that every page is laid out and none is painted. Prints the median of three runs, in
// wall-clock and in processor seconds (the latter less moved by other work on a shared machine).
#include "BenchTiming.h"
#include "NoQuestions.h"
#include "admin/TasksPerformedReport.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Transaction.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace talvern;

namespace {

// Each timing takes this many samples and keeps their median, so one slow run caused by other work
// on the machine does not move the figure.
constexpr int Runs = 3;

// Fills the main database with 200 users, 100 tasks and 1,000,000 audit rows inside one
// transaction, so the three inserts are committed together.
void loadAudit(const QString& path)
{
    auto c = db::Connection::open(path);
    db::Transaction t(*c);
    // The surname index (i * 37) % 200 takes every value from 0 to 199 exactly once, because 37
    // and 200 share no factor. This puts surname order out of step with code order: user 001 gets
    // Surname037 and user 002 gets Surname074.
    c->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
        " INSERT INTO Users (UserCode_U, Surname_U, Othernames_U, AccessCode_U)"
        " SELECT printf('%03d', i), printf('Surname%03d', (i * 37) % 200), 'Other Names', '1' FROM n"));
    c->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
        " INSERT INTO Tasks (TaskCode_Tc, TaskTitle_Tc, AccessCodes_Tc, SubSys)"
        " SELECT printf('%03d', i), printf('Task number %03d of the system', i), '1111111111', '0' FROM n"));
    // i runs from 0 to 999999, giving 1,000,000 rows. The user is i % 200 + 1, the task is i % 100
    // + 1, and the start date is 2025-01-01 plus i % 700 days, so every start falls inside the
    // requested span. Odd i finish one day later. For example, i = 701 gives user 202, task 002,
    // start 2025-01-02, finish 2025-01-03, times 16:41:00 and 16:41:30.
    c->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
        " INSERT INTO Audit (UserCode_At, TaskCode_At, StartDate_At, FinishDate_At, StartTime_At, FinishTime_At)"
        " SELECT printf('%03d', i % 200 + 1), printf('%03d', i % 100 + 1),"
        " CAST(strftime('%Y%m%d', '2025-01-01', '+' || (i % 700) || ' days') AS INTEGER),"
        " CAST(strftime('%Y%m%d', '2025-01-01', '+' || (i % 700 + i % 2) || ' days') AS INTEGER),"
        " printf('%02d:%02d:00', 8 + i % 9, i % 60), printf('%02d:%02d:30', 8 + i % 9, i % 60) FROM n"));
    t.commit();
}

// Median seconds of one measured operation, by the wall clock and by processor time.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Runs the callable Runs times, bracketing each run with both clocks, and takes the median of each
// series separately. The wall median and the processor median can therefore come from different
// runs.
template <class Run>
Timing medianOf(Run run)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = cpuSeconds();
        timer.start();
        run();
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        cpu.push_back(cpuSeconds() - cpuStart);
    }
    return {median(wall), median(cpu)};
}

} // namespace

int main(int argc, char** argv)
{
    // A platform the caller has already set is kept; otherwise the offscreen one is used, so the
    // benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    // Builds the 2026 year files in the temporary directory; the audit rows go into that year's
    // main database.
    db::DatabaseFiles::createYearFiles(dataDir.path() + u'/', 2026);
    Kov1State state;
    state.MainDbPath = db::DatabaseFiles::mainDbPath(dataDir.path() + u'/', 2026);
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    state.ReportFontName = QStringLiteral("Courier New");
    state.ReportFontSize = 9;
    loadAudit(state.MainDbPath);

    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")));
    NoQuestions dialogs("bench_auditreport");
    PlainCursor cursor;
    SystemClock clock;
    GridModel grid;
    TasksPerformedReport report(state, dialogs, cursor, printer, clock, grid);
    TasksPerformedReport::Request request;
    // The date span 20250101 to 20261231 covers all 700 start dates written by loadAudit.
    request.selection = {TasksPerformed::AllUsersEntry, true, 20250101, 20261231};
    request.periodText = QStringLiteral("01/01/2025 - 31/12/2026");

    request.mode = ReportOutputMode::Display;
    const Timing display = medianOf([&] { report.run(request); });
    // The test expects exactly one run's worth of rows, not three runs' worth, so each display run
    // must leave the grid holding only its own rows.
    if (grid.rows() != 1 + 200 + 1000000 + 1) {
        std::fprintf(stderr, "the grid holds %d rows\n", grid.rows());
        return 1;
    }
    request.mode = ReportOutputMode::Print;
    // The printed output starts after the final page, so every page is still laid out but none is
    // painted. The lastOutput check below confirms that nothing was painted.
    request.startPage = 30000;  // after the last of about 27,800 pages
    const Timing layout = medianOf([&] { report.run(request); });
    if (!printer.lastOutput().isEmpty()) {
        std::fprintf(stderr, "pages were painted into %s\n", qPrintable(printer.lastOutput()));
        return 1;
    }
    std::printf("bench: audit_report_1m_display %.3f s\n", display.wall);
    std::printf("bench: audit_report_1m_display_cpu_s %.3f s\n", display.cpu);
    std::printf("bench: audit_report_1m_layout %.3f s\n", layout.wall);
    std::printf("bench: audit_report_1m_layout_cpu_s %.3f s\n", layout.cpu);
    // NoQuestions counts the messages it was asked to show. Any such message turns the exit status
    // into 1, even though the timings have already been printed.
    return dialogs.messages == 0 ? 0 : 1;
}
