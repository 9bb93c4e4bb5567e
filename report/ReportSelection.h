#pragma once
#include "report/ReportPageLayout.h"
#include <QString>
#include <functional>

namespace talvern {

enum class DataTypeChoice { None, Receipt, Payment };

// What the selection screen holds when "&OK" runs a report, taken once before the routine starts.
// Routines read only this: none of them touches the screen's controls, and none changes them.
struct ReportSelection {
    ReportOutputMode OutputMode = ReportOutputMode::Print;
    QString StartPage;           // "Start Page" as typed: a number starts output at that page
    QString EndPage;             // "End Page" as typed: a number ends the run past that page
    QString ReportDate;          // "Report Date" as typed; only the ledger reports print it
    int FontSize = 10;           // "Font Size", points
    bool Check1 = false;         // voucher break: "Break by Voucher?" or "Surpress Voucher break?"
    bool Check2 = true;          // "Surpress Chart Title Break?"
    bool ForVuz = false;         // "For VUZ?"
    QString ReportDatabase;      // the MDAN file when "For VUZ?" is ticked, else the DATN file
    DataTypeChoice DataType = DataTypeChoice::None;
    QString ReportTitle;
    QString ReportCode;
    // The screen's own width, in twips, of a run of `count` "X": the ledger displays size grid
    // columns with it. Empty when no screen is behind the run.
    std::function<int(int count)> FormXRunWidth;
};

} // namespace talvern
