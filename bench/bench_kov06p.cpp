// KOV06P over March's 1,000,000 payments on 12 banks, written straight into KovData of a DATN file.
// Prints the median of three runs, each from the OK press to the end:
//   kov06p_1m_display_s  the whole month shown in the grid;
//   kov06p_pages_per_s   printed through the Qt printer into a PDF file at 10 points, End Page 5000.
#include "NoQuestions.h"
#include "KovDataBulk.h"
#include "ReportBench.h"
#include "dailyproofs/PaymentsByBank.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace talvern;

namespace {

constexpr int Year = 2024;
constexpr int Runs = 3;
constexpr int EndPage = 5000;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    const Kov1State state = benchMonth(dataDir.path(), Year, QStringLiteral("03"));
    bulkLoadKovData(state.DataDbPath, [](db::Connection& c) { writeVoucherMonth(c, QStringLiteral("P")); });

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

    RunTimes display, print;
    for (int i = 0; i < Runs; ++i) {
        GridModel grid;
        ReportServices services{state, dialogs, cursor, printer, clock, grid, form};
        selection.OutputMode = ReportOutputMode::Display;
        if (!filledGrid(timed(display, [&] { return PrintDailyProofPaymentsByBank(selection, services); }), grid,
                        1000000))
            return 1;
        selection.OutputMode = ReportOutputMode::Print;
        selection.FontSize = 10;
        selection.EndPage = QString::number(EndPage);
        if (!printedPages(timed(print, [&] { return PrintDailyProofPaymentsByBank(selection, services); }), EndPage))
            return 1;
    }
    std::printf("bench: kov06p_1m_display_s %.3f s\n", display.wallMedian());
    std::printf("bench: kov06p_pages_per_s %.1f pages/s\n", EndPage / print.wallMedian());
    std::printf("bench: kov06p_1m_display_cpu_s %.3f s\n", display.cpuMedian());
    std::printf("bench: kov06p_pages_per_cpu_s %.1f pages/s\n", EndPage / print.cpuMedian());
    return 0;
}
