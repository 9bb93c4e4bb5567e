#pragma once
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "report/ReportDisplayControls.h"
#include "report/ReportPageLayout.h"

// The form around a report's grid, as a log of what the frame asked of it.
class DisplayControlsLog final : public talvern::ReportDisplayControls {
public:
    void showReportDisplay(const QString& caption) override { events.append("show " + caption); }
    void closeReportDisplay() override { events.append(QStringLiteral("close")); }
    void showPrintControls() override
    {
        if (logPrintControls)
            events.append(QStringLiteral("print controls"));
    }
    bool logPrintControls = false;
    QStringList events;
};

// Everything a report run needs, on the test forms of the platform.
struct Fixture {
    Fixture() { layout.SetDisplay(grid, &controls); }
    talvern::RecordingPrinter printer;
    talvern::ScriptedDialogs dialogs;
    talvern::PlainCursor cursor;
    talvern::FixedClock clock;
    talvern::GridModel grid;
    DisplayControlsLog controls;
    const QString company = QStringLiteral("Kelo Works");
    talvern::ReportPageLayout layout{printer, dialogs, cursor, company, clock};
};
