/*
 * Sets up the report frame for a profile report and prints its lines. A run calls begin once to
 * copy the Layout, the checked sizes and the typed options into the frame and define three
 * columns, then printLine for each line, then end. The heading captions are drawn later by the
 * frame through a callback that reads codeCaption_.
 */
#include "ProfileReport.h"

namespace talvern {

ProfileReport::ProfileReport(const TaskContext& s) : frame_(s.printer, s.dialogs, s.cursor, s.state.ReportCompanyName, s.clock)
{
}

bool ProfileReport::begin(const Layout& layout, const ProfileReportBoxes& boxes, const ProfileReportSizes& sizes)
{
    ReportPageLayout& f = frame_;
    f.FontName = layout.FontName;
    f.LeftMargin = layout.LeftMargin;
    f.BottomReserve = layout.BottomReserve;
    // The profile reports always print today's date.
    ReportOptions options = boxes;
    options.ReportDate.clear();
    // The body font size comes from the checked sizes, not from the box's text.
    options.applyTo(f, sizes.BodyFontSize);
    f.WidthWarning = WidthWarningVariant::OkOnly;
    f.ReportCode = QStringLiteral("(RKOV 01)");
    f.JobName = layout.JobName;
    f.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM");
    f.Heading.Title = layout.Title;
    f.Heading.TitleCentredOn = layout.TitleCentredOn;
    f.Heading.TitleCentreOffset = layout.TitleCentreOffset;
    f.Heading.PageTextOffset = layout.PageTextOffset;
    codeCaption_ = layout.CodeCaption;
    // The lambda captures this, so it reads codeCaption_ each time a heading is drawn. It moves
    // down two text heights, then offsets the CODE caption 300 into column 1 and TITLE 1000 into
    // column 2.
    f.Heading.Captions = [this](ReportPageLayout& l) {
        l.MoveDownBy(2 * l.TextHeight(QStringLiteral("MTH201")));
        l.PlaceText(l.LeftMargin, QStringLiteral("S/No"));
        if (!codeCaption_.isEmpty())
            l.PlaceText(l.ColumnX(1) + 300, codeCaption_);
        l.PlaceText(l.ColumnX(2) + 1000, QStringLiteral("TITLE"));
    };
    // Serial number, code (none when it has no characters) and title, each text a gap into its column.
    const int gap = f.ColumnGap;
    // Column 0 is measured on the serial sample, column 1 on CodeChars characters and column 2 on
    // the checked title width; the last column has no gap after it.
    f.Columns = {ReportColumn{.Sample = layout.SerialSample, .Gap = gap, .Indent = gap},
                 ReportColumn{.Chars = layout.CodeChars, .Gap = gap, .Indent = gap},
                 ReportColumn{.Chars = sizes.TitleChars, .Indent = gap}};
    return f.SetUp(ReportOutputMode::Print);
}

bool ProfileReport::printLine(const QString& serial, const QString& code, const QString& title)
{
    ReportPageLayout& f = frame_;
    // False means the end page has been passed, so nothing is placed on this line.
    if (!f.AdvanceReportLine())
        return false;
    if (!serial.isEmpty()) {
        f.PlaceText(f.ColumnTextX(0), serial);
        // The code is placed only together with a serial, so continuation lines that pass an empty
        // serial never show a code.
        if (!code.isEmpty())
            f.PlaceText(f.ColumnTextX(1), code);
    }
    if (!title.isEmpty())
        f.PlaceText(f.ColumnTextX(2), title);
    return true;
}

} // namespace talvern
