#pragma once
#include "platform/Dialogs.h"
#include <cstdio>

namespace talvern {

// Dialogs for a benchmark run, which is never asked anything it must answer: every message is
// acknowledged and counted, and every choice cancelled. A run that should show no message at all
// names itself, and each message is then shown on stderr under that name.
class NoQuestions : public Dialogs {
public:
    NoQuestions() = default;
    explicit NoQuestions(const char* program) : program_(program) {}

    MessageAnswer ask(const Message& message) override
    {
        ++messages;
        if (program_)
            std::fprintf(stderr, "%s: message \"%s\"\n", program_, qPrintable(message.text));
        return MessageAnswer::Ok;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override { return std::nullopt; }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }

    int messages = 0;

private:
    const char* program_ = nullptr;
};

// Dialogs that confirm every question (a computation asks before it starts) and name any other message.
class AnswerYes final : public NoQuestions {
public:
    MessageAnswer ask(const Message& m) override
    {
        if (m.buttons != MessageButtons::YesNo)
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(m.text));
        return MessageAnswer::Yes;
    }
};

} // namespace talvern
