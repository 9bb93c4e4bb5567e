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
    f.Heading.Captions = [this](ReportPageLayout& l) {
        l.MoveDownBy(2 * l.TextHeight(QStringLiteral("MTH201")));
        l.PlaceText(l.LeftMargin, QStringLiteral("S/No"));
        if (!codeCaption_.isEmpty())
            l.PlaceText(CodeColumnX + 300, codeCaption_);
        l.PlaceText(TitleColumnX + 1000, QStringLiteral("TITLE"));
    };

    f.SetUpReportPrinter();
    SerialColumnWidth = f.TextWidth(layout.SerialSample);
    CodeColumnWidth = layout.CodeChars > 0 ? f.RunWidth(QLatin1Char('X'), layout.CodeChars) : 0;
    TitleColumnWidth = f.RunWidth(QLatin1Char('X'), sizes.TitleChars);
    const QList<int> x = f.ColumnBaseX({SerialColumnWidth, CodeColumnWidth, TitleColumnWidth});
    CodeColumnX = x[1];
    TitleColumnX = x[2];
    f.RequiredWidth = SerialColumnWidth + f.ColumnGap + CodeColumnWidth + f.ColumnGap + TitleColumnWidth;
    f.RightEdge = f.LeftMargin + CodeColumnWidth + TitleColumnWidth;
    return f.CheckReportWidth();
}

bool ProfileReport::printLine(const QString& serial, const QString& code, const QString& title)
{
    ReportPageLayout& f = frame_;
    if (!f.AdvanceReportLine())
        return false;
    if (!serial.isEmpty()) {
        f.PlaceText(f.LeftMargin + f.ColumnGap, serial);
        if (!code.isEmpty())
            f.PlaceText(CodeColumnX + f.ColumnGap, code);
    }
    if (!title.isEmpty())
        f.PlaceText(TitleColumnX + f.ColumnGap, title);
    return true;
}

} // namespace talvern
