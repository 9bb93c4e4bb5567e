// The general ledger (KOV10) and the fund and budget report (KOV09) over December's trial balance,
// computed from 1,000,000 vouchers on 20,000 accounts built as bench_trialbalance builds them.
// Prints the median of three runs, each from the OK press to the end:
//   general_ledger_display_s   KOV10 shown in the grid;
//   general_ledger_pages_per_s KOV10 printed whole through the Qt printer into a PDF file at 10 points;
//   fund_budget_1m_display_s   KOV09 shown in the grid, every account with its vouchers, and the
//                              processor seconds of it (fund_budget_1m_display_cpu_s, all threads);
//   fund_budget_pages_per_s    KOV09 printed into a PDF file at 10 points, Check2 unticked, End Page 5000.
#include "NoQuestions.h"
#include "ReportBench.h"
#include "TrialBalanceVouchers.h"
#include "core/db/Transaction.h"
#include "ledgers/FundAndBudget.h"
#include "ledgers/GeneralLedger.h"
#include "platform/qt/QtPrinterDevice.h"
#include "trialbalance/ComputeTriabalance.h"
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

using namespace talvern;

namespace {

constexpr int Year = 2014;
constexpr int Runs = 3;
constexpr int EndPage = 5000;

// A title for every account and stock account, of 12 to 90 characters, so some wrap.
void addChartTitles(const QString& mainDb)
{
    auto c = db::Connection::open(mainDb);
    db::Transaction t(*c);
    auto insert = c->prepare(QStringLiteral("INSERT INTO Charts (NewChartCode, ChartTitle) VALUES (?, ?)"));
    const QString words = QStringLiteral("DEPARTMENT OF ACCOUNTS RECURRENT EXPENDITURE PERSONAL EMOLUMENTS OVERHEAD "
                                         "COSTS CAPITAL DEVELOPMENT FUND RESEARCH GRANTS");
    for (int i = 0; i < Accounts + 300; ++i) {
        insert->bind(1, accountCode(i));
        insert->bind(2, words.left(12 + (i * 7) % 79).trimmed());
        insert->run();
    }
    for (int objectClass = 1; objectClass <= 7; ++objectClass) {
        insert->bind(1, QStringLiteral("  .  %1").arg(objectClass, 2, 10, QLatin1Char('0')));
        insert->bind(2, QStringLiteral("OBJECT CLASS %1").arg(objectClass));
        insert->run();
    }
    t.commit();
}

using Routine = std::function<ReportOutcome(const ReportSelection&, const ReportServices&)>;

// Median seconds of the display runs (wall and, when cpuFigure is given, processor) and median pages
// per second of the print runs.
bool measure(const char* name, const char* displayFigure, const char* cpuFigure, const char* pagesFigure,
             const Routine& routine,
             ReportSelection selection, const Kov1State& state, PrinterDevice& printer, int endPage)
{
    SystemClock clock;
    NoQuestions dialogs(name);
    PlainCursor cursor;
    NoForm form;
    RunTimes display, print;
    std::vector<double> pagesPerSecond;
    for (int i = 0; i < Runs; ++i) {
        GridModel grid;
        const ReportServices services{state, dialogs, cursor, printer, clock, grid, form};
        selection.OutputMode = ReportOutputMode::Display;
        const ReportOutcome shown = timed(display, [&] { return routine(selection, services); });
        if (!filledGrid(shown, grid, Accounts)) {
            std::fprintf(stderr, "%s: no display\n", name);
            return false;
        }
        selection.OutputMode = ReportOutputMode::Print;
        selection.FontSize = 10;
        selection.EndPage = endPage > 0 ? QString::number(endPage) : QString();
        const ReportOutcome printed = timed(print, [&] { return routine(selection, services); });
        if (printed.Ending != ReportOutcome::End::Printed || printed.PagesLaidOut < 100) {
            std::fprintf(stderr, "%s: the print run made %d pages\n", name, printed.PagesLaidOut);
            return false;
        }
        pagesPerSecond.push_back(printed.PagesLaidOut / print.wall.back());
    }
    std::printf("bench: %s %.3f s\n", displayFigure, display.wallMedian());
    if (cpuFigure)
        std::printf("bench: %s %.3f s\n", cpuFigure, display.cpuMedian());
    std::printf("bench: %s %.1f pages/s\n", pagesFigure, median(pagesPerSecond));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    Kov1State state = benchMonth(dataDir.path(), Year, QStringLiteral("12"));
    state.MainDbPath = db::DatabaseFiles::mainDbPath(dataDir.path(), Year);
    state.Period.previousRun = 1;
    addMonthVouchers(state.DataDbPath, Year, 12);
    addChartTitles(state.MainDbPath);
    {
        AnswerYes yes;
        PlainCursor cursor;
        if (ComputeTriabalance(state, yes, cursor, TransactionFile::Data) != TrialBalanceOutcome::Completed) {
            std::fprintf(stderr, "the trial balance did not complete\n");
            return 1;
        }
    }

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    ReportSelection selection;
    selection.ReportDatabase = state.DataDbPath;
    selection.FormXRunWidth = [](int count) { return count * 100; };

    selection.ReportTitle = QStringLiteral("Detailed General Ledger - Trial Balance  --  DECEMBER 2014");
    selection.ReportCode = QStringLiteral("KOV10");
    const bool ledger = measure("KOV10", "general_ledger_display_s", nullptr, "general_ledger_pages_per_s",
                                PrintGeneralLedgerTrialBalance, selection, state, printer, 0);

    selection.ReportTitle = QStringLiteral("Fund and Budget  --  DECEMBER 2014");
    selection.ReportCode = QStringLiteral("KOV09");
    selection.Check2 = false;
    const bool fund = measure("KOV09", "fund_budget_1m_display_s", "fund_budget_1m_display_cpu_s",
                              "fund_budget_pages_per_s", PrintFundAndBudget,
                              selection, state, printer, EndPage);
    return ledger && fund ? 0 : 1;
}
