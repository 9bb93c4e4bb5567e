/*
 * Prints and displays the Suppliers table in supplier code order. Both paths first reopen Supp
 * through selectSuppliers. Printing checks the sizes, begins a ProfileReport with the suppliers
 * layout, wraps each title to the title column and prints one or more lines per supplier, then
 * records the page count. Displaying describes the grid in a ProfileDisplay and hands Supp to
 * FillProfileDisplay.
 */
#include "SuppliersProfile.h"
#include "ProfileDisplay.h"
#include "ProfileReport.h"
#include "core/ColumnText.h"
#include "report/ProfileWrap.h"

namespace talvern {

namespace {
const QString SupplierCode_S = QStringLiteral("SupplierCode_S");
const QString SupplierTitle_S = QStringLiteral("SupplierTitle_S");
} // namespace

void SuppliersProfile::selectSuppliers()
{
    Supp.Open(s_.state.MainDbPath, QStringLiteral("Select * from Suppliers order by SupplierCode_S"));
}

QStringList SuppliersProfile::titleLines(const ProfileWrap& wrap, int width, bool joined)
{
    // The title is trimmed, wrapped to the printer width, and its blank lines are dropped.
    QStringList lines =
        ProfileWrap::nonBlankLines(wrap.WrapLinesToPrinterWidth(width, trimBlanks(Supp.FieldText(SupplierTitle_S))));
    if (!joined)
        return lines;
    // Each wrapped line is trimmed before joining, so the lines "A" and "B" give "A, B". The
    // joined line may be wider than the column.
    for (QString& line : lines)
        line = trimBlanks(line);
    return {lines.join(QStringLiteral(", "))};
}

bool SuppliersProfile::PrintSuppliersCodes(const SuppliersReportOptions& options)
{
    const std::optional<ProfileReportSizes> sizes = readProfileReportSizes(options.Boxes, s_.dialogs);
    // Reset before the checks, so a run refused here or in begin leaves it nullopt.
    LastRunPages.reset();
    if (!sizes)
        return false;
    ProfileReport report(s_);
    ProfileReport::Layout layout;
    layout.LeftMargin = 800;
    layout.BottomReserve = 3000;
    layout.SerialSample = QStringLiteral("555555");
    layout.CodeChars = 10;
    layout.Title = QStringLiteral("SUPPLIERS CODES");
    layout.PageTextOffset = 500;
    layout.CodeCaption = QStringLiteral("CODE");
    layout.JobName = QStringLiteral("RKOV 01 Suppliers Codes");
    if (!report.begin(layout, options.Boxes, *sizes))
        return false;

    selectSuppliers();
    LastRunPages = 0;
    // The page past the end page was not laid out.
    const auto endPagePassed = [&] {
        // Returning false without calling end tells the caller the run stopped before the last
        // supplier.
        LastRunPages = report.frame().PageNo() - 1;
        return false;
    };
    // Measuring uses the frame as begin set it up, so the wrap must be built after begin.
    const ProfileWrap wrap(report.frame().Measure());
    int serialNo = 0;
    for (; !Supp.EndOfSet(); Supp.MoveNext()) {
        QStringList lines = titleLines(wrap, report.TitleColumnWidth(), options.SuppressAddressBreak);
        // A supplier is always listed: with no title, its serial and code stand alone.
        if (lines.isEmpty())
            lines << QString();
        // The serial counts suppliers, not lines: the seventh supplier prints as "    7",
        // right-aligned in five characters.
        ++serialNo;
        if (!report.printLine(rightAligned(QString::number(serialNo), 5), Supp.FieldText(SupplierCode_S), lines[0]))
            return endPagePassed();
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!report.printLine(QString(), QString(), lines[i]))
                return endPagePassed();
    }
    report.end();
    // Read after end, so the count includes the last page.
    LastRunPages = report.frame().PageNo();
    return true;
}

void SuppliersProfile::FillSuppliersDisplay(GridModel& grid, ReportDisplayControls* controls)
{
    selectSuppliers();
    ProfileDisplay display;
    display.Caption = QStringLiteral("Suppliers Codes Display");
    display.CodeHeader = QStringLiteral("Chart Code");
    display.CodeWidth = 1000;
    display.TitleField = SupplierTitle_S;
    // The display's code column shows the supplier code, 1000 wide.
    display.CodeText = [](const db::TableAccess& row) { return row.FieldText(SupplierCode_S); };
    display.ShowGridFirst = true;
    FillProfileDisplay(display, Supp, s_, grid, controls);
}

} // namespace talvern
