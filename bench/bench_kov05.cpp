// The daily proofs in voucher sequence over March's 1,000,000 receipts and 1,000,000 payments,
// written straight into KovData of a DATN file. Prints the median of three runs, each from the OK
// press to the end:
//   kov05r_1m_display_s  KOV05R, the whole month of receipts shown in the grid;
//   kov05p_pages_per_s   KOV05P printed through the Qt printer into a PDF file at 10 points, End Page 5000.
#include "NoQuestions.h"
#include "KovDataBulk.h"
#include "ReportBench.h"
#include "dailyproofs/VoucherSequence.h"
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
    bulkLoadKovData(state.DataDbPath, [](db::Connection& c) {
        writeVoucherMonth(c, QStringLiteral("R"));
        writeVoucherMonth(c, QStringLiteral("P"));
    });

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs("bench_kov05");
    PlainCursor cursor;
    NoForm form;

    ReportSelection receipts;
    receipts.OutputMode = ReportOutputMode::Display;
    receipts.ReportDatabase = state.DataDbPath;
    receipts.DataType = DataTypeChoice::Receipt;
    receipts.ReportTitle = QStringLiteral("Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024");
    receipts.ReportCode = QStringLiteral("KOV05R");
    ReportSelection payments;
    payments.OutputMode = ReportOutputMode::Print;
    payments.ReportDatabase = state.DataDbPath;
    payments.DataType = DataTypeChoice::Payment;
    payments.ReportTitle = QStringLiteral("Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024");
    payments.ReportCode = QStringLiteral("KOV05P");
    payments.FontSize = 10;
    payments.EndPage = QString::number(EndPage);

    RunTimes display, print;
    for (int i = 0; i < Runs; ++i) {
        GridModel grid;
        ReportServices services{state, dialogs, cursor, printer, clock, grid, form};
        if (!filledGrid(timed(display, [&] { return PrintDailyProofReceiptsByVoucher(receipts, services); }), grid,
                        1000000))
            return 1;
        if (!printedPages(timed(print, [&] { return PrintDailyProofPaymentsByVoucher(payments, services); }), EndPage))
            return 1;
    }
    std::printf("bench: kov05r_1m_display_s %.3f s\n", display.wallMedian());
    std::printf("bench: kov05p_pages_per_s %.1f pages/s\n", EndPage / print.wallMedian());
    std::printf("bench: kov05r_1m_display_cpu_s %.3f s\n", display.cpuMedian());
    std::printf("bench: kov05p_pages_per_cpu_s %.1f pages/s\n", EndPage / print.cpuMedian());
    return 0;
}
