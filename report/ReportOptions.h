#pragma once
#include "platform/Dialogs.h"
#include "report/ReportPageLayout.h"
#include <QString>
#include <optional>

namespace talvern {

// The selection boxes every report form has, as the user left them. A form fills it from its
// controls; the report reads and checks it here, once, rather than each report reading boxes of its own.
struct ReportOptions {
    bool Display = false;      // "Display" chosen rather than "Print"
    QString StartPage;         // "Start Page" as typed; blank or not numeric prints from the first page
    QString EndPage;           // "End Page" as typed; blank or not numeric prints to the last page
    QString FontSize = QStringLiteral("10");  // "Font Size"
    QString ReportDate;        // "Report Date" as typed; blank prints today's date
    // The forms' check boxes, by control name; what each means is the report's own.
    bool Check1 = false;
    bool Check2 = false;
    bool Check3 = false;

    ReportOutputMode outputMode() const { return Display ? ReportOutputMode::Display : ReportOutputMode::Print; }
    // The font size as a whole number of at least 1. Anything else is refused with a message, so a
    // run never starts on a size that cannot be measured.
    [[nodiscard]] std::optional<int> checkedFontSize(Dialogs& dialogs) const;
    // The frame's start and end page, body size and heading date from the boxes.
    void applyTo(ReportPageLayout& layout, int fontSize) const;
};

} // namespace talvern
