#pragma once
#include "../Dialogs.h"
#include <QList>
#include <QStringList>
#include <variant>

namespace talvern {

// Answers the program's questions from a script given in order. A question that is not the next
// one expected fails the running QtTest function, and so does an answer left over at destruction.
class ScriptedDialogs final : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // The next message box must show exactly this text (and title, buttons and icon when given).
    ScriptedDialogs& expectMessage(const QString& text, MessageAnswer answer = MessageAnswer::Ok);
    ScriptedDialogs& expectMessage(const Message& message, MessageAnswer answer);
    // The next message box must start with this text.
    ScriptedDialogs& expectMessageStartingWith(const QString& prefix, MessageAnswer answer = MessageAnswer::Ok);
    ScriptedDialogs& expectOpenFile(std::optional<QString> answer);
    // The next question must be a font dialog; under this title when one is given.
    ScriptedDialogs& expectFont(std::optional<FontChoice> answer, const QString& title = {});
    ScriptedDialogs& expectPrinter(std::optional<QString> answer);

    MessageAnswer ask(const Message& message) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current, const QString& title) override;
    std::optional<QString> choosePrinter(const QString& current) override;

    // Every message shown so far, in order.
    const QList<Message>& shown() const { return shown_; }
    const QList<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    bool allAnswered() const { return script_.isEmpty(); }
    // Drops what is left without failing (for tests that stop half way on purpose).
    void forgetRemaining() { script_.clear(); }

private:
    enum class Kind { Message, MessagePrefix, OpenFile, SaveFile, Font, Printer };
    struct Step {
        Kind kind = Kind::Message;
        Message message;
        bool checkTitle = false;
        bool checkButtons = false;
        bool checkIcon = false;
        MessageAnswer answer = MessageAnswer::Ok;
        std::optional<QString> fileAnswer;
        std::optional<FontChoice> fontAnswer;
    };
    // Appends a step to the script and hands it back for what else the step expects.
    Step& addStep(Kind kind, const Message& message = {}, MessageAnswer answer = MessageAnswer::Ok);
    bool takeStep(Kind kind, const QString& what, Step& step);

    QList<Step> script_;
    QList<Message> shown_;
    QList<FileDialogRequest> fileRequests_;
};

} // namespace talvern
