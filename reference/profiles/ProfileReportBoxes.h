#pragma once
#include "core/BlankText.h"
#include "platform/Dialogs.h"
#include "report/ReportOptions.h"
#include <QString>
#include <optional>

namespace talvern {

// The boxes both profile report forms share, as the user typed them: the report options (Text1 start
// page, Text2 end page, Combo1 font size) and the title width.
struct ProfileReportBoxes : ReportOptions {
    ProfileReportBoxes() = default;
    // In the order of the form's boxes: Text1, Text2, Text3, Combo1.
    ProfileReportBoxes(QString startPage, QString endPage, QString titleChars, QString fontSize)
        : TitleChars(std::move(titleChars))
    {
        StartPage = std::move(startPage);
        EndPage = std::move(endPage);
        FontSize = std::move(fontSize);
    }

    QString TitleChars;  // Text3, "No of Characters in Title"
};

// What a run needs of those boxes as whole numbers.
struct ProfileReportSizes {
    int BodyFontSize = 0;
    int TitleChars = 0;
};

// The messages of the forms' own checks, shown as the user types.
QString fontSizeMessage();
QString titleCharsMessage();
// Reads the font size and title width a Print run needs. A size or width that is not a whole number
// in range is refused with a message (a zero width would never end a wrap, and a size of nothing
// cannot be measured), so the run never starts on them.
std::optional<ProfileReportSizes> readProfileReportSizes(const ProfileReportBoxes& boxes, Dialogs& dialogs);

} // namespace talvern
