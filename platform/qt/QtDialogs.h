#pragma once
#include "platform/Dialogs.h"
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <memory>

namespace talvern {

// "Name (*.Mdb)|*.Mdb|All (*.*)|*.*" as the old common dialog took it, in Qt's form
// "Name (*.Mdb);;All (*.*)". A filter already in Qt's form is returned unchanged.
QString qtFileFilter(const QString& filter);

// The real dialogs. Each is built by a function of its own so a test can inspect it without showing it.
class QtDialogs final : public Dialogs {
public:
    // Dialogs open over `parent`, or over the active window when there is none.
    explicit QtDialogs(QWidget* parent = nullptr);

    MessageAnswer ask(const Message& message) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current, const QString& title) override;
    std::optional<QString> choosePrinter(const QString& current) override;

    static std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent = nullptr);
    // The answer a pressed button (or a box closed without one: NoButton) stands for.
    static MessageAnswer answerFor(QMessageBox::StandardButton pressed, MessageButtons buttons);
    static std::unique_ptr<QFileDialog> buildFileDialog(const FileDialogRequest& request,
                                                        QFileDialog::AcceptMode mode, QWidget* parent = nullptr);
    static std::unique_ptr<QFontDialog> buildFontDialog(const FontChoice& current, const QString& title,
                                                        QWidget* parent = nullptr);
    // What the person chose in the font dialog; keeps the current name when the family was left alone.
    static FontChoice fontChoiceFrom(const QFont& chosen, const FontChoice& current);

private:
    QWidget* parentWidget() const;
    std::optional<QString> runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode);

    QPointer<QWidget> parent_;
};

} // namespace talvern
