// The journal voucher report (KOV08J) and the stores issue listing (KOV07V) over a month of a million
// lines each, written straight into KovData of a DATN file. Prints the median of three runs, each
// from the OK press to the end:
//   kov08j_1m_display_s  the month's 1,000,000 journal lines shown in the grid;
//   kov07v_pages_per_s   1,000,000 stores issue lines in 300,000 vouchers printed through the Qt
//                        printer into a PDF file at 10 points, End Page 5000.
#include "BenchTiming.h"
#include "KovDataBulk.h"
#include "NoQuestions.h"
#include "ledgers/JournalVouchers.h"
#include "ledgers/StoresIssueListing.h"
#include "platform/qt/QtPrinterDevice.h"
#include "report/ReportDisplayControls.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

namespace {

// Runs sets how many times each report is produced; every figure printed at the end is a median
// over these runs.
constexpr int Year = 2024;
constexpr int Runs = 3;
// EndPage caps the stores print run, and the check below demands exactly this many pages, so it is
// also the page count in both pages-per-second figures.
constexpr int EndPage = 5000;
// Lines is the least number of grid rows a display run must fill, matching the million rows each
// insert in loadMonth makes.
constexpr int Lines = 1000000;

// Takes the display's show and close calls and does nothing with them, so a report can display
// into the grid model alone.
class NoForm final : public ReportDisplayControls {
public:
    void showReportDisplay(const QString&) override {}
    void closeReportDisplay() override {}
};

// Journals of run 1 in March, four lines a voucher (debits then credits), 99 batches; then stores
// issues in 300,000 CRIVs of three or four lines on the inventory and clearing sub-accounts.
void loadMonth(const QString& path)
{
    // Both statements number i from 0 to 999999 with a recursive CTE, one row per number. In the
    // journal rows, VoucherNo uses i / 4, so rows 0-3 are J0000 and rows 4-7 are J0001. DRCR is
    // blank on the first two rows of each four and '1' on the last two. ProcessDate adds (i / 40)
    // % 28 to 20240301, giving runs of 40 rows per day from 1 to 28 March. BatchNo (i / 10000) %
    // 99 + 1 wraps at i = 990000, so batch 01 takes 20,000 rows.
    bulkLoadKovData(path, [](db::Connection& c) {
        c.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
            " INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
            " OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, SuppNo)"
            " SELECT printf('J%04d', (i / 4) % 10000), '', '', '5', 20240301 + (i / 40) % 28,"
            " printf('%09d', 11234567 + i % 20), '00', (i / 2 % 100000 + 1) * 100,"
            " CASE WHEN i % 4 < 2 THEN ' ' ELSE '1' END, 'TRANSFER OF COSTS BETWEEN DEPARTMENTS',"
            " printf('J%04dAB', i % 10000), printf('%02d', (i / 10000) % 99 + 1), '1', 'A', '001', 20240401, 'AB',"
            " 'J', '1' FROM n"));
        // In the stores rows, VoucherNo is i * 3 / 10, so in every ten rows i = 0-3 give voucher
        // 0, 4-6 give voucher 1 and 7-9 give voucher 2: 300,000 vouchers of three or four lines.
        // The digit after 0164 in InvCode alternates with i % 2, and ProcessDate steps one day
        // every 36 rows.
        c.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
            " INSERT INTO KovData (VoucherNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields, RecPos,"
            " BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, InvCode, SuppNo)"
            " SELECT printf('%06d', i * 3 / 10), '1', 20240301 + (i / 36) % 28, '021234567', '00',"
            " (i % 1000 + 1) * 10000, ' ',"
            " printf('CEMENT BAGS 50KG    BG00010%05d%05d%06d.%02d', 30000 + i % 99, i % 500 + 1, i % 1000 + 1, i % 100),"
            " printf('V%04dAB', i % 10000), '01', '1', 'A', '001', 20240401, 'AB', 'V',"
            " printf('0164%d30%02d', 1 + i % 2, i % 99 + 1), '1' FROM n"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller chose one, so the bench runs without a
    // display; it must be set before the QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    // The month's state and files are made first, and the million journal rows and million stores
    // rows then go straight into its data file.
    const Kov1State state = benchMonth(dataDir.path(), Year, QStringLiteral("03"));
    loadMonth(state.DataDbPath);

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs("bench_ledgers");
    PlainCursor cursor;
    NoForm form;

    ReportSelection journal;
    journal.ReportDatabase = state.DataDbPath;
    journal.OutputMode = ReportOutputMode::Display;
    journal.ReportTitle = QStringLiteral("Journal Voucher  --  MARCH 2024");
    journal.ReportCode = QStringLiteral("KOV08J");
    // The stores selection starts as a copy of the journal one, so both read the same data file;
    // only the mode, font, page limit, title and code are changed.
    ReportSelection stores = journal;
    stores.OutputMode = ReportOutputMode::Print;
    stores.FontSize = 10;
    stores.EndPage = QString::number(EndPage);
    stores.ReportTitle = QStringLiteral("Stores Issue - Daily Proof Listing  --  MARCH 2024");
    stores.ReportCode = QStringLiteral("KOV07V");

    std::vector<double> display, displayCpu, pagesPerSecond, pagesPerCpuSecond;
    for (int i = 0; i < Runs; ++i) {
        // A new grid each run, so rows() counts only this run's display.
        GridModel grid;
        ReportServices services{state, dialogs, cursor, printer, clock, grid, form};
        QElapsedTimer timer;
        timer.start();
        // cpuSeconds is read before and after each report, so its processor time is recorded next
        // to the wall time.
        double cpu = cpuSeconds();
        const ReportOutcome shown = PrintJournalVouchers(journal, services);
        display.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        displayCpu.push_back(cpuSeconds() - cpu);
        if (shown.Ending != ReportOutcome::End::Displayed || grid.rows() < Lines) {
            std::fprintf(stderr, "the display did not fill the grid (%d rows)\n", grid.rows());
            return 1;
        }

        timer.restart();
        cpu = cpuSeconds();
        const ReportOutcome printed = PrintStoresIssueListing(stores, services);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        // If the page check below fails, the program returns at once, so no median is ever printed
        // from a short run.
        pagesPerCpuSecond.push_back(EndPage / (cpuSeconds() - cpu));
        if (printed.Ending != ReportOutcome::End::Printed || printed.PagesLaidOut != EndPage) {
            std::fprintf(stderr, "the print run did not make %d pages: %s\n", EndPage, qPrintable(printed.Error));
            return 1;
        }
        // EndPage stands in for the page count here because the check above requires PagesLaidOut
        // == EndPage.
        pagesPerSecond.push_back(EndPage / seconds);
    }
    std::printf("bench: kov08j_1m_display_s %.3f s\n", median(display));
    std::printf("bench: kov07v_pages_per_s %.1f pages/s\n", median(pagesPerSecond));
    std::printf("bench: kov08j_1m_display_cpu_s %.3f s\n", median(displayCpu));
    std::printf("bench: kov07v_pages_per_cpu_s %.1f pages/s\n", median(pagesPerCpuSecond));
    return 0;
}
