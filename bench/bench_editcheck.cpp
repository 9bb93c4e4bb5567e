// The edit check of June's 1,000,000 vouchers in 99 batches, on a DATN file that also holds May's
// 500,000, printed through the Qt printer into a PDF file. Prints the median of five checks, each on a
// freshly opened database file, from the button's click to the finished file.
#include "NoQuestions.h"
#include "KovDataBulk.h"
#include "editcheck/EditCheck.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace talvern;

namespace {

constexpr int Year = 2026;
constexpr int Checks = 5;

class NoForm final : public CheckFormControls {
public:
    void showReportDisplay(const QString&) override {}
    void closeReportDisplay() override {}
    void setCaption(const QString&) override {}
};

// Vouchers of one run and month, batches 01 to 99 in turn, dates spread over the month, written with
// the file's indexes dropped and built again after, as a bulk load would.
void loadVouchers(const QString& path)
{
    bulkLoadKovData(path, [](db::Connection& c) {
        const QString insert = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)"
            " INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
            " OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, SuppNo)"
            " SELECT printf('%06d', i % 1000000), '01', '00001', '1', ? + i % 28, printf('%09d', 100000000 + i % 20000),"
            " '01', (i % 1000000 + 1) * 100, CASE WHEN i % 3 = 0 THEN '1' ELSE ' ' END,"
            " 'PARTICULARS OF THE VOUCHER LINE', 'AB00001', printf('%02d', i % 99 + 1), '1', '2', '001', ?, 'AB',"
            " substr('RPJVS', i % 5 + 1, 1), '1' FROM n");
        c.execute(insert, {db::Value(std::int64_t(500000)), db::Value(std::int64_t(Year * 10000 + 501)),
                           db::Value(std::int64_t(Year * 10000 + 601))});
        c.execute(insert, {db::Value(std::int64_t(1000000)), db::Value(std::int64_t(Year * 10000 + 601)),
                           db::Value(std::int64_t(Year * 10000 + 701))});
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    const Kov1State state = benchMonth(dataDir.path(), Year, QStringLiteral("06"));
    loadVouchers(state.DataDbPath);

    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs;
    PlainCursor cursor;
    GridModel grid;
    NoForm form;
    std::vector<double> seconds;
    for (int i = 0; i < Checks; ++i) {
        EditCheck check(state, dialogs, cursor, printer, clock, grid, form);
        QElapsedTimer timer;
        timer.start();
        if (!check.RunEditCheck(ReportOutputMode::Print) || printer.lastOutput().isEmpty()) {
            std::fprintf(stderr, "the check printed nothing\n");
            return 1;
        }
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("bench: edit_check_1m_vouchers %.3f s\n", seconds[seconds.size() / 2]);
    return 0;
}
