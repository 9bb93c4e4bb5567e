#pragma once
#include "platform/Dialogs.h"

namespace talvern {

// Dialogs for a benchmark run, which is never asked anything it must answer: every message is
// acknowledged and every choice cancelled.
class NoQuestions final : public Dialogs {
public:
    MessageAnswer ask(const Message&) override { return MessageAnswer::Ok; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }
};

} // namespace talvern
