/*
 * Serves the charts of accounts profile: a printed report, a grid display, and a pass that splits
 * new codes into their parts, all through the one Chart record set. ChartsRecordSource turns the
 * form's options into the SQL that both the report and the display open. CodeColumnText and
 * DisplayCodes shape the code columns from the old code and from the FF-CCC-EEEE form of the new
 * one. The report numbers each chart, prints that serial only on the chart's first wrapped title
 * line, and records in LastRunPages how far it got.
 */
#include "ChartsProfile.h"
#include "ProfileDisplay.h"
#include "ProfileReport.h"
#include "core/ColumnText.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "report/ProfileWrap.h"

namespace talvern {

namespace {
const QString OldChartCode = QStringLiteral("OldChartCode");
const QString NewChartCode = QStringLiteral("NewChartCode");
const QString ChartTitle = QStringLiteral("ChartTitle");
const QString OldChartTitle = QStringLiteral("CHARTS OF ACCOUNTS");

QString codeCaption(ChartCodeOption option)
{
    switch (option) {
    case ChartCodeOption::OldCode: return QStringLiteral("OLD CODE");
    case ChartCodeOption::NewCode: return QStringLiteral("NEW CODE");
    case ChartCodeOption::BothCodes: return QStringLiteral("NEW CODE   OLD CODE");
    case ChartCodeOption::None: break;
    }
    return {};
}

int codeChars(ChartCodeOption option)
{
    switch (option) {
    case ChartCodeOption::OldCode:
    // A single code column: nine characters of old code or eleven of formatted new code fit in
    // fourteen.
    case ChartCodeOption::NewCode: return 14;
    // Eleven of new code, two blanks, then nine of old code make the 22 that CodeColumnText
    // produces for both codes.
    case ChartCodeOption::BothCodes: return 22;
    case ChartCodeOption::None: break;
    }
    return 0;
}
} // namespace

QString ChartsProfile::ChartsRecordSource(const ChartsSelection& selection)
{
    // The sort by old code outranks the fund choice. Otherwise FundFirst puts Chart1 before
    // Chart2, and clearing it puts Chart2 first.
    const QString order = selection.SortByOldCode ? QStringLiteral(" order by OldChartCode")
                          : selection.FundFirst   ? QStringLiteral(" order by Chart1, Chart2, Chart3")
                                                  : QStringLiteral(" order by Chart2, Chart1, Chart3");
    // The stored order is asked for by name: a scan of the bare table may come out of an index.
    const QString stored = QStringLiteral(" order by rowid");
    switch (selection.Rows) {
    case ChartRowOption::None:
        // With no row option, both sort choices are ignored.
        return QStringLiteral("Select * from Charts") + stored;
    case ChartRowOption::NewCodesOnly:
        return QStringLiteral("Select * from Charts where IsNull(NewChartCode) = false and Trim(NewChartCode) <> ''")
               + order;
    case ChartRowOption::BlankCodesOnly:
        // Sorted by new code, blank codes have no order of their own: the stored order.
        return QStringLiteral("Select * from Charts where IsNull(NewChartCode) = true or Trim(NewChartCode) = ''")
               + (selection.SortByOldCode ? order : stored);
    case ChartRowOption::AllRows:
        return QStringLiteral("Select * from Charts") + order;
    }
    return QStringLiteral("Select * from Charts") + stored;
}

bool ChartsProfile::HasNewCode(const QString& newCode) { return !trimBlanks(newCode).isEmpty(); }

QString ChartsProfile::FormattedNewCode(const QString& newCode)
{
    // Example: "011234567" gives "01-123-4567", and "0112" gives "01-12-" because mid past the end
    // yields empty text.
    return newCode.mid(0, 2) + QLatin1Char('-') + newCode.mid(2, 3) + QLatin1Char('-') + newCode.mid(5, 4);
}

QString ChartsProfile::CodeColumnText(ChartCodeOption option, const QString& oldCode, const QString& newCode)
{
    const bool hasNew = HasNewCode(newCode);
    switch (option) {
    case ChartCodeOption::OldCode:
        return padOrCut(oldCode, 9);
    case ChartCodeOption::NewCode:
        return hasNew ? FormattedNewCode(newCode) : QString();
    case ChartCodeOption::BothCodes:
        // A missing new code leaves 13 blanks, the width of eleven formatted characters plus their
        // two-blank gap, so the old code keeps its column.
        return (hasNew ? padOrCut(FormattedNewCode(newCode), 11) + QStringLiteral("  ") : QString(13, QLatin1Char(' ')))
               + padOrCut(oldCode, 9);
    case ChartCodeOption::None:
        break;
    }
    return {};
}

QString ChartsProfile::DisplayCodes(const QString& oldCode, const QString& newCode)
{
    // Eleven blanks, the length of a full formatted code, stand in the display for an absent new
    // code.
    return padOrCut(oldCode, 9) + (HasNewCode(newCode) ? FormattedNewCode(newCode) : QString(11, QLatin1Char(' ')));
}

void ChartsProfile::selectCharts(const QString& recordSource)
{
    Chart.Open(s_.state.MainDbPath, recordSource);
}

bool ChartsProfile::PrintChartsOfAccounts(const ChartsReportOptions& options)
{
    const std::optional<ProfileReportSizes> sizes = readProfileReportSizes(options.Boxes, s_.dialogs);
    // Reset before any refusal, so a run that never reaches a chart leaves nullopt.
    LastRunPages.reset();
    if (!sizes)
        return false;
    ProfileReport report(s_);
    ProfileReport::Layout layout;
    layout.FontName = QStringLiteral("Courier New");
    layout.LeftMargin = 300;
    layout.BottomReserve = 1000;
    layout.SerialSample = QStringLiteral("55555555");
    layout.CodeChars = codeChars(options.Codes);
    layout.Title = options.Codes == ChartCodeOption::OldCode
                       ? OldChartTitle
                       : QStringLiteral("UNIFORM ACCOUNTING SYSTEM  -  Charts of Accounts");
    // Both titles start where the short one would be centred, so the long one is not centred.
    layout.TitleCentredOn = OldChartTitle;
    layout.TitleCentreOffset = -2500;
    layout.CodeCaption = codeCaption(options.Codes);
    layout.JobName = QStringLiteral("RKOV 01 Charts of Accounts");
    if (!report.begin(layout, options.Boxes, *sizes))
        return false;

    selectCharts(ChartsRecordSource(options.Selection));
    // Zero once the report has begun, even if the selection holds no charts; the end or the break
    // below replaces it.
    LastRunPages = 0;
    const ProfileWrap wrap(report.frame().Measure());
    int serialNo = 0;
    for (; !Chart.EndOfSet(); Chart.MoveNext()) {
        const QStringList lines = ProfileWrap::nonBlankLines(
            wrap.WrapTitleToPrinterWidth(report.TitleColumnWidth(), trimBlanks(Chart.FieldText(ChartTitle))));
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QString serial;
            QString code;
            // Serial and code appear on a chart's first line only, and wrapped continuation lines
            // leave both columns blank. The serial therefore counts charts, not lines.
            if (k == 0) {
                ++serialNo;
                serial = rightAligned(groupedThousands(serialNo), 6);
                code = CodeColumnText(options.Codes, Chart.FieldText(OldChartCode), Chart.FieldText(NewChartCode));
            }
            if (!report.printLine(serial, code, lines[k])) {
                LastRunPages = report.frame().PageNo() - 1;  // the page past the end page was not laid out
                return false;
            }
        }
    }
    report.end();
    LastRunPages = report.frame().PageNo();
    return true;
}

void ChartsProfile::FillChartDisplay(GridModel& grid, ReportDisplayControls* controls, const ChartsSelection& selection)
{
    // The display opens the same record source as the report, so its rows and their order follow
    // the same options.
    selectCharts(ChartsRecordSource(selection));
    ProfileDisplay display;
    display.Caption = QStringLiteral("Display of Charts of Account");
    display.CodeHeader = QStringLiteral("Old Code  New Code");
    display.CodeWidth = 2500;
    display.TitleField = ChartTitle;
    display.CodeText = [](const db::TableAccess& row) {
        return DisplayCodes(row.FieldText(OldChartCode), row.FieldText(NewChartCode));
    };
    FillProfileDisplay(display, Chart, s_, grid, controls);
}

int ChartsProfile::SplitNewChart()
{
    BusyGuard busy(s_.cursor);
    // The connection that serves the file to the record set: its writes join this transaction.
    const auto file = db::Connection::resolve(s_.state.MainDbPath);
    db::Transaction transaction(*file.connection);
    // Only rows missing at least one part are read, so rows already split are never rewritten.
    selectCharts(QStringLiteral(
        "Select * from Charts where IsNull(Chart1) = true or IsNull(Chart2) = true or IsNull(Chart3) = true"));
    int changed = 0;
    try {
        for (; !Chart.EndOfSet(); Chart.MoveNext()) {
            const QString code = Chart.FieldText(NewChartCode);
            // Rows whose new code is Null or blank are skipped and not counted.
            if (!HasNewCode(code))
                continue;
            Chart.Edit();
            // The parts of the code as stored; a short code leaves the parts it lacks empty.
            Chart.SetFieldText(QStringLiteral("Chart1"), code.mid(0, 2));
            Chart.SetFieldText(QStringLiteral("Chart2"), code.mid(2, 3));
            // mid(5) keeps everything after the fifth character: "011234567" gives "01", "123" and
            // "4567", and a code longer than nine gives a longer Chart3.
            Chart.SetFieldText(QStringLiteral("Chart3"), code.mid(5));
            Chart.Update();
            ++changed;
        }
    } catch (...) {
        // A pending edit buffer is dropped before the rethrow, and commit is never reached, so no
        // row of this pass is kept.
        if (Chart.IsEditing())
            Chart.CancelUpdate();
        throw;
    }
    transaction.commit();
    return changed;
}

} // namespace talvern
