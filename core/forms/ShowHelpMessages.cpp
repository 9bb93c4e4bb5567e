/*
 * Reads the numbered help texts from the application folder and, when the file is there, shows
 * them in the report viewer under the caption, modally.
 */
#include "ShowHelpMessages.h"
#include "ReportFrm.h"
#include "core/HelpMessages.h"

namespace talvern {

void ShowHelpMessages(const TaskContext& context, const QString& caption, const QList<int>& helpNumbers)
{
    const std::optional<QString> text = HelpMessages::read(context.state.AppDir, helpNumbers, context.state.NewLine);
    if (!text) {
        context.dialogs.inform(HelpMessages::missingFileMessage(context.state.AppDir));
        return;
    }
    ReportFrm viewer(context.printer, context.dialogs, context.parent);
    // The new viewer is emptied and then gets the whole text in one append.
    viewer.clearText();
    viewer.setWindowTitle(caption);
    viewer.appendText(*text);
    viewer.exec();
}

} // namespace talvern
