/*
 * Puts the program's dialog requests on Qt widgets: message boxes, file dialogs, font dialogs and
 * the printer choice. Each public request builds its widget with a static builder, which a test
 * can call without showing anything. It then runs the widget modally over parentWidget() and turns
 * the result back into the program's own types. Message buttons go out through qtButtons and come
 * back through answerFor, and bar-separated file filters pass through qtFileFilter before the
 * dialog sees them. A cancelled file, font or printer dialog yields an empty optional.
 */
#include "QtDialogs.h"
#include "PrinterChoiceDialog.h"
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPrinterInfo>

namespace talvern {

namespace {

// Maps the program's icon onto Qt's; None, and any value the switch does not list, gives no icon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons a box offers, together with the one Enter presses and the one Escape presses.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// For YesNoCancel, Escape means Cancel, not No; for YesNo it means No. Ok and any unlisted value
// give a lone Ok that is also the default and the escape button.
ButtonSet qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
    case MessageButtons::Ok: break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// One "description|patterns" pair: the patterns are ';'-separated in the old form, space-separated in Qt's.
QString qtFilterEntry(QString description, const QString& patterns)
{
    // Example: "*.mdb;*.accdb" becomes "*.mdb *.accdb"; empty pieces from ";;" or a trailing ';'
    // are dropped before joining.
    const QString qtPatterns = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
    description = description.trimmed();
    // With no patterns left, the trimmed description alone is the entry.
    if (qtPatterns.isEmpty())
        return description;
    // Qt reads the patterns from the last bracket of the entry, so keep a description that already ends in them
    // (in any letter case: the dialog's filters ignore it).
    if (description.endsWith(QLatin1Char('(') + qtPatterns + QLatin1Char(')'), Qt::CaseInsensitive))
        return description;
    // A description ending in the ';' form, e.g. "Data (*.mdb;*.accdb)", loses that bracket (the
    // patterns' length plus the two brackets), so the result reads "Data (*.mdb *.accdb)" rather
    // than carrying both brackets.
    if (description.endsWith(QLatin1Char('(') + patterns.trimmed() + QLatin1Char(')'), Qt::CaseInsensitive))
        description.chop(patterns.trimmed().size() + 2);
    return description.trimmed() + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
}

} // namespace

// Splits at every '|' and pairs the pieces as description, patterns. Example: "Db
// (*.Mdb)|*.Mdb|All (*.*)|*.*" gives four pieces and two entries joined by ";;". A string with no
// '|' is taken as already in Qt's form.
QString qtFileFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append(qtFilterEntry(parts[i], parts[i + 1]));
    // An odd piece left at the end, as in "Db|*.mdb|*.txt", serves as both description and
    // patterns and gives "*.txt (*.txt)"; a blank one, as after a trailing '|', is dropped.
    if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty())
        entries.append(qtFilterEntry(parts.last(), parts.last()));
    return entries.join(QStringLiteral(";;"));
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

// parent_ is a QPointer, so a parent destroyed since construction reads as null and the dialog
// falls back to the active window, which may itself be null.
QWidget* QtDialogs::parentWidget() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

std::unique_ptr<QMessageBox> QtDialogs::buildMessageBox(const Message& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(message.title);
    // Messages break lines with CR LF, as the old boxes did; a Qt label wants LF alone.
    QString shown = message.text;
    // CR LF pairs are replaced first; replacing lone CRs first would turn each pair into two line
    // feeds and a blank line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setText(shown);
    // Plain text, so a '<' or '&' in a message shows as written rather than being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(qtIcon(message.icon));
    ButtonSet set = qtButtons(message.buttons);
    // defaultNo moves Enter to No only on YesNo boxes; with other button sets it has no effect.
    if (message.buttons == MessageButtons::YesNo && message.defaultNo)
        set.defaultButton = QMessageBox::No;
    box->setStandardButtons(set.buttons);
    box->setDefaultButton(set.defaultButton);
    box->setEscapeButton(set.escapeButton);
    return box;
}

// A button without an answer of its own falls back to what Escape gives in qtButtons: Ok for an Ok
// box, No for YesNo, and Cancel for OkCancel and YesNoCancel.
MessageAnswer QtDialogs::answerFor(QMessageBox::StandardButton pressed, MessageButtons buttons)
{
    switch (pressed) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closed without a button: the box's escape answer.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: break;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer QtDialogs::ask(const Message& message)
{
    const auto box = buildMessageBox(message, parentWidget());
    box->exec();
    // The box is owned by the unique_ptr and stays alive past exec(), so its clicked button can
    // still be read here.
    return answerFor(box->standardButton(box->clickedButton()), message.buttons);
}

std::unique_ptr<QFileDialog> QtDialogs::buildFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                                                        QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.directory);
    // Qt's own dialog on every platform, with filters that ignore letter case: "*.db" offers "KOV2026.DB".
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Only the CaseSensitive flag is cleared; the dialog's other filter flags stay as they were.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setAcceptMode(mode);
    // Only an open dialog with mustExist insists on an existing file; a save dialog, or an open
    // one without mustExist, accepts any name.
    const bool existing = mode == QFileDialog::AcceptOpen && request.mustExist;
    dialog->setFileMode(existing ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filter.isEmpty()) {
        dialog->setNameFilter(qtFileFilter(request.filter));
        const QStringList entries = dialog->nameFilters();
        // firstFilter counts from 0 over the entries Qt parsed; 0 and out-of-range values leave
        // the dialog's default selection.
        if (request.firstFilter > 0 && request.firstFilter < entries.size())
            dialog->selectNameFilter(entries[request.firstFilter]);
    }
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

std::optional<QString> QtDialogs::runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    const auto dialog = buildFileDialog(request, mode, parentWidget());
    // An accepted dialog with no file selected counts as cancelled; otherwise the first selected
    // file is returned, since both file modes used here select a single file.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::unique_ptr<QFontDialog> QtDialogs::buildFontDialog(const FontChoice& current, const QString& title,
                                                       QWidget* parent)
{
    // The name may resolve to a different installed family when shown; fontChoiceFrom compares
    // against that resolution.
    QFont font(current.name);
    font.setPointSizeF(current.size);
    font.setBold(current.bold);
    font.setItalic(current.italic);
    auto dialog = std::make_unique<QFontDialog>(font, parent);
    dialog->setOption(QFontDialog::ScalableFonts);
    dialog->setWindowTitle(title);
    return dialog;
}

FontChoice QtDialogs::fontChoiceFrom(const QFont& chosen, const FontChoice& current)
{
    // The dialog shows the family the current name resolved to; an untouched family keeps the name as set.
    const bool sameFamily = chosen.family() == QFontInfo(QFont(current.name)).family();
    return FontChoice{sameFamily ? current.name : chosen.family(), chosen.pointSizeF(), chosen.bold(),
                      chosen.italic()};
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& current, const QString& title)
{
    const auto dialog = buildFontDialog(current, title, parentWidget());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return fontChoiceFrom(dialog->selectedFont(), current);
}

std::optional<QString> QtDialogs::choosePrinter(const QString& current)
{
    // The printer names are read afresh on each call, so a printer installed while the program
    // runs is offered.
    PrinterChoiceDialog dialog(current, QPrinterInfo::availablePrinterNames(), parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace talvern
