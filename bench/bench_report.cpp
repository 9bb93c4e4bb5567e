// Lays out a transaction listing of 10,000 pages through ReportPageLayout into a PDF
// file (the Qt printer with no printer chosen) and prints the pages per second of the whole run,
// from the printer set-up to the finished file.
#include "NoQuestions.h"
#include "platform/qt/QtPrinterDevice.h"
#include "report/ReportPageLayout.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

namespace {
// The loop below stops only once this page is full, and the final check demands exactly this many
// pages.
constexpr int Pages = 10000;
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dataDir;
    SystemClock clock;
    QtPrinterDevice printer(dataDir.filePath(QStringLiteral("Reports")), clock);
    NoQuestions dialogs;
    PlainCursor cursor;
    QElapsedTimer timer;
    // The timer starts before the layout is built, so the printer set-up, the whole layout and the
    // finished file all count in the measured time.
    timer.start();
    // A daily-proof style listing: landscape A4, a locator column and a 116-character voucher line.
    ReportPageLayout layout(printer, dialogs, cursor, QStringLiteral("Tenuro Kesande University"), clock);
    layout.FontName = QStringLiteral("Courier New");
    layout.LandscapeA4 = true;
    layout.BodyFontSize = 8;
    layout.LeftMargin = 500;
    layout.BottomReserve = 1400;
    layout.WidthWarning = WidthWarningVariant::YesNo;
    layout.ReportCode = QStringLiteral("KOV06P");
    layout.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM (KOV)");
    layout.Heading.Title = QStringLiteral("Daily Proof of Payments by Bank  --  JUNE 2026");
    layout.Heading.TitleSizeStep = 0;
    layout.Heading.PageTextOffset = 1000;
    layout.Heading.CaptionsUnderlined = false;
    int detailX = 0;
    // The lambda captures detailX by reference, so any call made after the widths are measured
    // below reads the computed column and not the 0 it starts at.
    layout.Heading.Captions = [&detailX](ReportPageLayout& l) {
        l.MoveDown(2);
        l.PlaceText(l.LeftMargin, QStringLiteral("Loc"));
        l.PlaceText(detailX, QStringLiteral(" VCR  BK CHEQ  R             ACCOUNT  OB"));
        l.SetUnderline(true);
        l.MoveDown();
        l.PlaceText(l.LeftMargin, QStringLiteral("No"));
        l.PlaceText(detailX, QStringLiteral(" NO   CD  NO   T  DATE        CODE    CD"));
        l.MoveDown();
    };
    layout.SetUpReportPrinter();
    // Seven X characters make the locator column and 112 make the detail line, both measured once
    // after the printer set-up.
    const int locWidth = layout.RunWidth(QLatin1Char('X'), 7);
    const int detailWidth = layout.RunWidth(QLatin1Char('X'), 112);
    // There is one gap before the locator and one after it, because the locator is placed at
    // LeftMargin + ColumnGap.
    detailX = layout.LeftMargin + locWidth + 2 * layout.ColumnGap;
    layout.RightEdge = layout.LeftMargin + detailWidth;
    layout.RequiredWidth = locWidth + layout.ColumnGap + detailWidth + layout.ColumnGap;
    // If the width check fails, the benchmark ends with code 1 before any line is placed.
    if (!layout.CheckReportWidth())
        return 1;

    long voucher = 0;
    // The loop runs while the page number is below Pages or the line position is still above the
    // bottom, so the last page is filled to its foot as well.
    while (layout.PageNo() < Pages || layout.LineY() < layout.PageBottom()) {
        // A false result from the layout aborts the run with code 1.
        if (!layout.AdvanceReportLine())
            return 1;
        ++voucher;
        // The voucher number modulo 10000 is padded to four digits, so voucher 12345 gives
        // "P2345AB".
        const QString loc = QStringLiteral("P%1AB").arg(voucher % 10000, 4, 10, QLatin1Char('0'));
        // Both placeholders take the same five-digit number: voucher 123456 puts "23456" in the
        // voucher and cheque slots.
        const QString line = QStringLiteral("%1 12 %2 1 15/06/2026 021034101 23       1,234,567.89 DR    "
                                            "KELO SUPPLIES LT 12345 678901 23456 34567   01 A 1 ")
                                 .arg(voucher % 100000, 5, 10, QLatin1Char('0'))
                                 .arg(voucher % 100000, 5, 10, QLatin1Char('0'));
        layout.PlaceText(layout.LeftMargin + layout.ColumnGap, loc);
        layout.PlaceText(detailX, line);
    }
    // The report is finished before the timer is read, so writing the file is part of the timed
    // run.
    layout.EndReport();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    // A wrong page count or a missing output file fails the run instead of reporting a rate.
    if (layout.PageNo() != Pages || !QFileInfo::exists(layout.ReportOutput())) {
        std::fprintf(stderr, "bench_report: expected %d pages in a PDF file, got %d\n", Pages, layout.PageNo());
        return 1;
    }
    std::printf("bench: report_pages_per_s %.0f per_s\n", Pages / seconds);
    return 0;
}
