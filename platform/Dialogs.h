#pragma once
#include <QString>
#include <optional>

namespace talvern {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// One message box: what it says, under which title, with which buttons and icon.
struct Message {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // Yes/No: No is the default button, for a question whose Yes cannot easily be undone.
    bool defaultNo = false;
};

struct FontChoice {
    QString name;
    double size = 9;
    bool bold = false;
    bool italic = false;
};

struct FileDialogRequest {
    QString title;
    QString filter;      // "Database (*.Mdb)|*.Mdb" style or Qt style "Database (*.db)"
    QString directory;
    QString fileName;
    int firstFilter = 0;    // the filter entry offered first, counted from 0
    bool mustExist = true;  // openFile: only an existing file may be chosen, not any name typed
};

// Every question the program puts to a person goes through this interface:
// the Qt form shows real dialogs, the test form answers from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer ask(const Message& message) = 0;
    // nullopt when the person cancels.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current, const QString& title) = 0;
    // The printer's name, or "PDF file"; nullopt when cancelled.
    virtual std::optional<QString> choosePrinter(const QString& current) = 0;

    // Conveniences over ask().
    void inform(const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::None)
    {
        ask(Message{text, title, MessageButtons::Ok, icon});
    }
    bool askYesNo(const QString& text, const QString& title, MessageIcon icon = MessageIcon::Question)
    {
        return ask(Message{text, title, MessageButtons::YesNo, icon}) == MessageAnswer::Yes;
    }
};

} // namespace talvern
