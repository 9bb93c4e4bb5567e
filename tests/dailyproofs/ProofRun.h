#pragma once
#include "DailyProofFixture.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "report/ReportDisplayControls.h"
#include "report/ReportRoutines.h"

// The screen side of a display run, as a log.
class ControlsLog final : public talvern::ReportDisplayControls {
public:
    void showReportDisplay(const QString& caption) override { events.append("show " + caption); }
    void closeReportDisplay() override { events.append(QStringLiteral("close")); }
    QStringList events;
};

// One run of a daily proof over the fixture's files, with a recording printer and a grid.
template <class Printer = talvern::RecordingPrinter>
struct ProofRun : DailyProofFixture {
    Printer printer;
    talvern::ScriptedDialogs dialogs;
    talvern::PlainCursor cursor;
    talvern::FixedClock clock{QDateTime(QDate(2024, 4, 2), QTime(9, 0))};
    talvern::GridModel grid;
    ControlsLog controls;
    talvern::ReportSelection selection;

    ProofRun()
    {
        selection.ReportDatabase = datn;
        selection.DataType = talvern::DataTypeChoice::Payment;
        selection.ReportTitle = QStringLiteral("Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024");
        selection.ReportCode = QStringLiteral("KOV06P");
    }
    talvern::ReportServices services()
    {
        return talvern::ReportServices{state, dialogs, cursor, printer, clock, grid, controls};
    }
    QStringList gridRows() const
    {
        QStringList rows;
        for (int r = 0; r < grid.rows(); ++r)
            rows.append(grid.rowTexts(r).join(QLatin1Char('|')));
        return rows;
    }
};

// The page-width question every transaction report asks at a size its columns do not fit.
inline talvern::Message widthQuestion()
{
    return talvern::Message{
        QStringLiteral("Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
                       "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer "
                       "orientation using:\r\n  The Printer SetUp sub-menu of FILE main Menu\r\n\r\n"
                       "Proceed printing any how? "),
        QStringLiteral("Printer Width Message"), talvern::MessageButtons::YesNo, talvern::MessageIcon::Information};
}

// Where the daily proofs place their texts at 10 points on the recording printer's Courier metrics
// (an "X" 120.02 twips wide, a line 227 twips high).
namespace at10 {
constexpr int LocX = 560;        // left margin + column gap
constexpr int DetailX = 1460;    // left margin + 7 "X" + two gaps
constexpr int TotalX = 3740;     // left margin + 7 "X" + 20 "X"
constexpr int Caption2Y = 1862;  // the lowest heading text
} // namespace at10

// Each printed sheet of the first job: its page number, then every text below the captions, its
// blanks folded, except the texts placed at `skipX` (the detail lines, which a test reads apart).
inline QStringList sheetTexts(const talvern::RecordingPrinter& printer, int captionY, int skipX)
{
    QStringList out;
    for (int p = 1; p <= printer.sheetsPrinted(); ++p) {
        QStringList items;
        for (const auto& t : printer.textsOn(p)) {
            if (t.y <= captionY) {
                if (t.text.startsWith(QLatin1String("Page ")))
                    items << t.text;
            } else if (t.x != skipX) {
                items << t.text.simplified();
            }
        }
        out << items.join(QLatin1String(" | "));
    }
    return out;
}

// A daily proof's sheets at 10 points: voucher lines by Loc No, total lines by their text.
inline QStringList sheets(const talvern::RecordingPrinter& printer, int detailX = at10::DetailX)
{
    return sheetTexts(printer, at10::Caption2Y, detailX);
}
