#include "SuppliersProfile.h"
#include "ProfileDisplay.h"
#include "ProfileReport.h"
#include "core/Kov1State.h"
#include "reference/ProfileWrap.h"

namespace talvern {

namespace {
const QString SupplierCode_S = QStringLiteral("SupplierCode_S");
const QString SupplierTitle_S = QStringLiteral("SupplierTitle_S");
} // namespace

SuppliersProfile::SuppliersProfile(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                                   const Clock& clock)
    : state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), clock_(clock)
{
}

void SuppliersProfile::selectSuppliers()
{
    Supp.Open(state_.MainDbPath, QStringLiteral("Select * from Suppliers order by SupplierCode_S"));
}

QStringList SuppliersProfile::titleLines(int width, bool joined)
{
    ProfileWrap wrap(state_, printer_);
    int count = 0;
    wrap.WrapLinesToPrinterWidth(width, count, trimBlanks(Supp.FieldText(SupplierTitle_S)));
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        const QString& line = state_.WrappedLines.at(i);
        if (!trimBlanks(line).isEmpty())
            lines << (joined ? trimBlanks(line) : line);
    }
    if (joined)
        return {lines.join(QStringLiteral(", "))};
    return lines;
}

bool SuppliersProfile::PrintSuppliersCodes(const SuppliersReportOptions& options)
{
    const std::optional<ProfileReportSizes> sizes = readProfileReportSizes(options.Boxes, dialogs_);
    if (!sizes)
        return false;
    ProfileReport report(printer_, dialogs_, cursor_, state_, clock_);
    ProfileReport::Layout layout;
    layout.LeftMargin = 800;
    layout.BottomReserve = 3000;
    layout.SerialSample = QStringLiteral("555555");
    layout.CodeChars = 10;
    layout.Title = QStringLiteral("SUPPLIERS CODES");
    layout.PageTextOffset = 500;
    layout.CodeCaption = QStringLiteral("CODE");
    if (!report.begin(layout, options.Boxes, *sizes))
        return false;

    selectSuppliers();
    int serialNo = 0;
    for (; !Supp.EndOfSet(); Supp.MoveNext()) {
        QStringList lines = titleLines(report.TitleColumnWidth, options.SuppressAddressBreak);
        // A supplier is always listed: with no title, its serial and code stand alone.
        if (lines.isEmpty())
            lines << QString();
        ++serialNo;
        if (!report.printLine(rightAligned(QString::number(serialNo), 5), Supp.FieldText(SupplierCode_S), lines[0]))
            return false;
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!report.printLine(QString(), QString(), lines[i]))
                return false;
    }
    report.end();
    return true;
}

void SuppliersProfile::FillSuppliersDisplay(GridModel& grid, ReportDisplayControls* controls)
{
    ReportPageLayout frame(printer_, dialogs_, cursor_, state_, clock_);
    frame.SetDisplay(grid, controls);
    selectSuppliers();
    ProfileDisplay display;
    display.Caption = QStringLiteral("Suppliers Codes Display");
    display.CodeHeader = QStringLiteral("Chart Code");
    display.CodeWidth = 1000;
    display.TitleField = SupplierTitle_S;
    display.CodeText = [](const db::TableAccess& row) { return row.FieldText(SupplierCode_S); };
    display.ShowGridFirst = true;
    ProfileWrap wrap(state_, printer_);
    FillProfileDisplay(display, Supp, frame, wrap, state_);
}

} // namespace talvern
