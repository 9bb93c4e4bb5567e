// Prints the charts-of-accounts report of a 20,000-account chart (new codes by fund, both codes, one
// title in four wrapping to two lines) into a PDF file through the Qt printer, and reports the pages
// per second of the whole run, from the printer set-up to the finished file.
#include "NoQuestions.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Transaction.h"
#include "platform/qt/QtPrinterDevice.h"
#include "reference/profiles/ChartsProfile.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

namespace {
constexpr int Accounts = 20000;

void fillChart(const QString& path)
{
    // The main file is created first, then filled under one transaction so the 20,000 inserts
    // commit once.
    db::DatabaseFiles::createDatabaseFile(path, db::DatabaseKind::Main);
    auto file = db::Connection::open(path);
    db::Transaction transaction(*file);
    for (int i = 0; i < Accounts; ++i) {
        // Fund runs from 01 to 40 and centre (i / 40 % 500) from 000 to 499; together they fix i %
        // 20000, so all new codes differ. For example, i = 12345 gives 26, 308 and 2372, making
        // 263082372.
        const QString fund = QStringLiteral("%1").arg(i % 40 + 1, 2, 10, QLatin1Char('0'));
        const QString centre = QStringLiteral("%1").arg(i / 40 % 500, 3, 10, QLatin1Char('0'));
        const QString expense = QStringLiteral("%1").arg(i % 9973, 4, 10, QLatin1Char('0'));
        // Every fourth title is the long one: 5,000 of the 20,000.
        const QString title = i % 4 == 0 ? QStringLiteral("PERSONAL EMOLUMENTS OF THE TEACHING AND NON-TEACHING STAFF "
                                                          "OF THE FACULTY OF ENGINEERING, DEPARTMENT %1")
                                               .arg(i)
                                         : QStringLiteral("RUNNING COSTS, ACCOUNT %1").arg(i);
        // OldChartCode is i / 10000 % 100, a dot, then i % 10000, so i = 12345 gives 01.2345;
        // Chart1 to Chart3 keep the three parts of the new code.
        file->execute(QStringLiteral("INSERT INTO Charts (OldChartCode, NewChartCode, ChartTitle, Chart1, Chart2, "
                                     "Chart3) VALUES (?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("%1.%2").arg(i / 10000 % 100, 2, 10, QLatin1Char('0')).arg(i % 10000, 4, 10,
                                                                                                 QLatin1Char('0')),
                       fund + centre + expense, title, fund, centre, expense});
    }
    transaction.commit();
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    Kov1State state;
    state.MainDbPath = db::DatabaseFiles::mainDbPath(dataDir.path() + QLatin1Char('/'), 2026);
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    fillChart(state.MainDbPath);

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs;  // the report fits the paper: nothing is asked
    PlainCursor cursor;
    ChartsProfile profile(TaskContext{state, dialogs, clock, cursor, printer, {}});
    ChartsReportOptions options;
    options.Codes = ChartCodeOption::BothCodes;
    options.Selection = {ChartRowOption::NewCodesOnly, false, true};
    options.Boxes = {QString(), QString(), QStringLiteral("80"), QStringLiteral("8")};

    // The timer spans the whole PrintChartsOfAccounts call, from printer set-up to the finished
    // file.
    QElapsedTimer timer;
    timer.start();
    const bool finished = profile.PrintChartsOfAccounts(options);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    const QString pdf = printer.lastOutput();
    // A missing page count reads as 0, which the check below rejects.
    const int pages = profile.LastRunPages.value_or(0);
    // The run fails unless the report finished, laid out at least one page and left a PDF file
    // that exists.
    if (!finished || pages < 1 || pdf.isEmpty() || !QFileInfo::exists(pdf)) {
        std::fprintf(stderr, "bench_profiles: the report did not reach a PDF file\n");
        return 1;
    }
    std::printf("bench: charts_report_pages_per_s %.0f per_s\n", pages / seconds);
    // The page count and time go to stderr, leaving the bench line as the only output on stdout.
    std::fprintf(stderr, "bench_profiles: %d pages in %.2f s\n", pages, seconds);
    return 0;
}
