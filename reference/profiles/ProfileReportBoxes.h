#pragma once
#include "platform/Dialogs.h"
#include "reference/BlankText.h"
#include <QString>
#include <optional>

namespace talvern {

// The boxes both profile report forms share, as the user typed them.
struct ProfileReportBoxes {
    QString StartPage;   // Text1
    QString EndPage;     // Text2
    QString TitleChars;  // Text3, "No of Characters in Title"
    QString FontSize;    // Combo1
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

// The number right-aligned in `width` characters: the last `width` characters of blanks and the
// text. A longer number is printed whole rather than losing its leading digits.
QString rightAligned(const QString& number, int width);
// The text padded with blanks, or cut, to exactly `width` characters.
QString padOrCut(const QString& text, int width);

} // namespace talvern
