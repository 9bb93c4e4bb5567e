#pragma once
#include <QString>
#include <functional>

namespace talvern {

class ReportPageLayout;

// The texts and offsets of the standard page heading that ReportPageLayout prints:
//   line 1  CentreLabel (underlined) at LeftMargin | company name in capitals, centred | page text
//   line 2  date at LeftMargin | SystemLine, centred | report code
//   title   underlined, TitleSizeStep points above the body size
//   captions, placed by the report's Captions step
// Right-aligned texts end at RightEdge + their offset. A centred text starts at
// (page width - width of its measured words) / 2 + LeftMargin + its centre offset.
struct ReportHeading {
    QString CentreLabel = QStringLiteral("Zovuderu Daroda");
    // The right-hand text of line 1; "Page " and the page number when the report gives none.
    std::function<QString(int PageNo)> PageText;
    int PageTextOffset = 0;

    // "TALVERN SYSTEM" on the profile reports, "TALVERN SYSTEM (KOV)" on the edit run and the
    // transaction reports.
    QString SystemLine;
    // The words the system line is centred on, and whose height sets the title's distance below
    // line 2; the whole system line when empty (the edit run centres on "TALVERN SYSTEM" alone).
    QString SystemLineCentredOn;
    int ReportCodeOffset = 500;
    // The date of line 2 as given (the "Report Date" box); today's date when blank.
    QString DateText;

    QString Title;
    // The words the title is centred on; the title itself when empty (the daily proofs measure it in
    // capitals, the charts report measures "CHARTS OF ACCOUNTS" whatever its title).
    QString TitleCentredOn;
    int TitleCentreOffset = -1000;
    // The profile reports print the title one point larger; the edit run and transaction reports at the body size.
    int TitleSizeStep = 1;

    // Underline state the captions start with; the frame switches underline off after them.
    bool CaptionsUnderlined = true;
    // Places the column captions. It is called at the body size with LineY on the title line, and
    // leaves LineY where the next AdvanceReportLine should start from.
    std::function<void(ReportPageLayout&)> Captions;
};

} // namespace talvern
