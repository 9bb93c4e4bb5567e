#pragma once
#include "ProfileReportBoxes.h"
#include "core/TaskContext.h"
#include "report/ReportPageLayout.h"

namespace talvern {

// One run of a profile report: the report frame set up with the three columns both profile reports
// print (serial number, code, title), their captions and the heading texts they share.
class ProfileReport {
public:
    // What differs between the two reports.
    struct Layout {
        QString FontName;          // empty keeps the printer's current font
        int LeftMargin = 0;
        int BottomReserve = 0;
        QString SerialSample;      // the run of "5" the serial column is measured on
        int CodeChars = 0;         // the code column's run of "X"; 0 for no column
        QString Title;
        QString TitleCentredOn;    // empty: the title itself
        int TitleCentreOffset = -1000;
        int PageTextOffset = 0;
        QString CodeCaption;       // empty for none
        QString JobName;           // the print job, and the PDF file it names
    };

    explicit ProfileReport(const TaskContext& s);

    // Sets up the printer, measures the columns and checks the width. False when the run ended there.
    [[nodiscard]] bool begin(const Layout& layout, const ProfileReportBoxes& boxes, const ProfileReportSizes& sizes);
    // One report line: the serial and code when given (the first line of a record), then the title
    // text, all on one baseline. False once the end page has ended the run.
    [[nodiscard]] bool printLine(const QString& serial, const QString& code, const QString& title);
    void end() { frame_.EndReport(); }

    ReportPageLayout& frame() { return frame_; }
    // The title column's width on paper, which the titles are wrapped to.
    int TitleColumnWidth() const { return frame_.ColumnWidth(2); }

private:
    ReportPageLayout frame_;
    QString codeCaption_;
};

} // namespace talvern
