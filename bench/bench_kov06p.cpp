// KOV06P over March's 1,000,000 payments on 12 banks, written straight into KovData of a DATN file.
// Prints the median of three runs, each from the OK press to the end:
//   kov06p_1m_display_s  the whole month shown in the grid;
//   kov06p_pages_per_s   printed through the Qt printer into a PDF file at 10 points, End Page 5000.
#include "BenchTiming.h"
#include "NoQuestions.h"
#include "KovDataBulk.h"
#include "dailyproofs/PaymentsByBank.h"
#include "platform/qt/QtPrinterDevice.h"
#include "report/ReportDisplayControls.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

namespace {

constexpr int Year = 2024;
constexpr int Runs = 3;
constexpr int EndPage = 5000;

class NoForm final : public ReportDisplayControls {
public:
    void showReportDisplay(const QString&) override {}
    void closeReportDisplay() override {}
};

// Payments of run 1 in March: three lines a voucher, the banks in turn, days spread over the month,
// written with the file's indexes dropped and built again after, as a bulk load would.
void loadPayments(const QString& path)
{
    bulkLoadKovData(path, [](db::Connection& c) {
        c.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
            " INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
            " OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, SuppNo)"
            " SELECT printf('C%04d', (i / 3) % 10000), printf('%02d', (i / 3) % 12 + 1), printf('%05d', i % 99999), '1',"
            " 20240301 + (i / 36) % 28, printf('%09d', 118004070 + i % 20), '01', (i % 100000 + 1) * 100,"
            " CASE WHEN i % 3 = 2 THEN '1' ELSE ' ' END, 'JOHN DOE        0012300045600789S0001',"
            " printf('P%04dAB', i % 10000), printf('%02d', i % 99 + 1), '1', 'A', '001', 20240401, 'AB', 'P', '1' FROM n"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    const Kov1State state = benchMonth(dataDir.path(), Year, QStringLiteral("03"));
    loadPayments(state.DataDbPath);

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs("bench_kov06p");
    PlainCursor cursor;
    NoForm form;

    ReportSelection selection;
    selection.ReportDatabase = state.DataDbPath;
    selection.DataType = DataTypeChoice::Payment;
    selection.ReportTitle = QStringLiteral("Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024");
    selection.ReportCode = QStringLiteral("KOV06P");

    std::vector<double> display, pagesPerSecond, displayCpu, pagesPerCpuSecond;
    for (int i = 0; i < Runs; ++i) {
        GridModel grid;
        ReportServices services{state, dialogs, cursor, printer, clock, grid, form};
        selection.OutputMode = ReportOutputMode::Display;
        QElapsedTimer timer;
        timer.start();
        double cpu = cpuSeconds();
        const ReportOutcome shown = PrintDailyProofPaymentsByBank(selection, services);
        display.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        displayCpu.push_back(cpuSeconds() - cpu);
        if (shown.Ending != ReportOutcome::End::Displayed || grid.rows() < 1000000) {
            std::fprintf(stderr, "the display did not fill the grid (%d rows)\n", grid.rows());
            return 1;
        }

        selection.OutputMode = ReportOutputMode::Print;
        selection.FontSize = 10;
        selection.EndPage = QString::number(EndPage);
        timer.restart();
        cpu = cpuSeconds();
        const ReportOutcome printed = PrintDailyProofPaymentsByBank(selection, services);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        pagesPerCpuSecond.push_back(EndPage / (cpuSeconds() - cpu));
        if (printed.Ending != ReportOutcome::End::Printed || printed.PagesLaidOut != EndPage) {
            std::fprintf(stderr, "the print run did not make %d pages\n", EndPage);
            return 1;
        }
        pagesPerSecond.push_back(EndPage / seconds);
    }
    std::printf("bench: kov06p_1m_display_s %.3f s\n", median(display));
    std::printf("bench: kov06p_pages_per_s %.1f pages/s\n", median(pagesPerSecond));
    std::printf("bench: kov06p_1m_display_cpu_s %.3f s\n", median(displayCpu));
    std::printf("bench: kov06p_pages_per_cpu_s %.1f pages/s\n", median(pagesPerCpuSecond));
    return 0;
}
