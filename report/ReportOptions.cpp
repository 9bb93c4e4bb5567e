/*
 * Checks the typed font size once. The typed pages and date go to the layout as text, which it
 * reads when it heads pages.
 */
#include "ReportOptions.h"
#include "ReportPageLayout.h"
#include "core/NumericText.h"

namespace talvern {

std::optional<int> ReportOptions::checkedFontSize(Dialogs& dialogs) const
{
    const std::optional<int> size = wholeNumberFromText(FontSize);
    if (!size || *size < 1) {
        dialogs.inform(QStringLiteral("Font size must be a whole number of at least 1"));
        return std::nullopt;
    }
    return size;
}

void ReportOptions::applyTo(ReportPageLayout& layout, int fontSize) const
{
    layout.StartPage = StartPage;
    layout.EndPage = EndPage;
    layout.BodyFontSize = fontSize;
    layout.Heading.DateText = ReportDate;
}

} // namespace talvern
