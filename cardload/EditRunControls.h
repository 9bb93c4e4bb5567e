#pragma once
#include "report/ReportDisplayControls.h"
#include <QString>

namespace talvern {

// The edit form as the run changes it: besides the display mode's controls, the print mode's
// controls and the status line the validators write into.
class EditRunControls : public ReportDisplayControls {
public:
    // Print mode: "&Close Display" hidden; the run and return buttons, the three boxes and both
    // check boxes shown.
    void showPrintControls() override = 0;
    virtual void setStatusLine(const QString& text) = 0;
    // The form as the run has left it so far is on screen, so that a question standing in front of
    // it does not hide a half-drawn form: the run holds the one thread until it ends.
    virtual void drawNow() = 0;
};

} // namespace talvern
