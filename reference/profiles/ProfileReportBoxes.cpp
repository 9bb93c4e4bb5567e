/*
 * Checks the two whole numbers a profile Print run needs, and supplies the messages the forms show
 * for them.
 */
#include "ProfileReportBoxes.h"
#include "core/NumericText.h"

namespace talvern {

namespace {
// Layout values are 16-bit twips: more characters than this could never fit a page.
constexpr int MostTitleChars = 32767;
} // namespace

QString fontSizeMessage() { return QStringLiteral("Font size must be numeric and integer"); }

QString titleCharsMessage() { return QStringLiteral("No of Character in Title must be numeric and integer"); }

std::optional<ProfileReportSizes> readProfileReportSizes(const ProfileReportBoxes& boxes, Dialogs& dialogs)
{
    // The font size is checked first; when it fails, the title width is never read and no sizes
    // are returned.
    const std::optional<int> size = boxes.checkedFontSize(dialogs);
    if (!size)
        return std::nullopt;
    const std::optional<int> chars = wholeNumberFromText(boxes.TitleChars);
    // Text that gives no whole number, or a value outside 1 to 32767 (for example "0"), is refused
    // with a message naming the upper bound.
    if (!chars || *chars < 1 || *chars > MostTitleChars) {
        dialogs.inform(
            QStringLiteral("No of Characters in Title must be a whole number from 1 to %1").arg(MostTitleChars));
        return std::nullopt;
    }
    return ProfileReportSizes{*size, *chars};
}

} // namespace talvern
