#include "ProfileReport.h"

namespace talvern {

ProfileReport::ProfileReport(const ProfileServices& s) : frame_(s.printer, s.dialogs, s.cursor, s.state, s.clock)
{
}

bool ProfileReport::begin(const Layout& layout, const ProfileReportBoxes& boxes, const ProfileReportSizes& sizes)
{
    ReportPageLayout& f = frame_;
    f.FontName = layout.FontName;
    f.BodyFontSize = sizes.BodyFontSize;
    f.LeftMargin = layout.LeftMargin;
    f.BottomReserve = layout.BottomReserve;
    f.StartPage = boxes.StartPage;
    f.EndPage = boxes.EndPage;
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
        l.LineY += 2 * l.TextHeight(QStringLiteral("MTH201"));
        l.PrintReportText(l.LeftMargin, l.LineY, QStringLiteral("S/No"));
        if (!codeCaption_.isEmpty())
            l.PrintReportText(CodeColumnX + 300, l.LineY, codeCaption_);
        l.PrintReportText(TitleColumnX + 1000, l.LineY, QStringLiteral("TITLE"));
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
        f.PrintReportText(f.LeftMargin + f.ColumnGap, f.LineY, serial);
        if (!code.isEmpty())
            f.PrintReportText(CodeColumnX + f.ColumnGap, f.LineY, code);
    }
    if (!title.isEmpty())
        f.PrintReportText(TitleColumnX + f.ColumnGap, f.LineY, title);
    return true;
}

} // namespace talvern
