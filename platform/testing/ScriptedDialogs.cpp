/*
 * Answers dialog requests from a script a test writes in advance. Each expect call appends a step
 * naming the kind of dialog and the answer to give. Each request takes the first step and fails
 * the running QtTest test when the script is empty or the kinds differ. Messages are also checked
 * for text, and for title, buttons and icon when a full Message was scripted. Steps left over at
 * destruction fail the test, and shown messages and file requests are kept for the test to
 * inspect.
 */
#include "ScriptedDialogs.h"
#include <QTest>

namespace talvern {

namespace {
const char* kindName(int k)
{
    static const char* names[] = {"message", "message", "file-open dialog", "file-save dialog", "font dialog",
                                  "printer dialog"};
    return names[k];
}
// The failure is recorded through QTest and the call returns, so the caller carries on with a
// fallback answer.
void fail(const QString& why) { QTest::qFail(qPrintable(why), __FILE__, __LINE__); }
} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    if (!script_.isEmpty()) {
        const Step& s = script_.first();
        fail(QStringLiteral("%1 scripted answer(s) left over; next expected %2: \"%3\"")
                 .arg(script_.size())
                 .arg(QString::fromLatin1(kindName(static_cast<int>(s.kind))), s.message.text));
    }
}

ScriptedDialogs::Step& ScriptedDialogs::addStep(Kind kind, const Message& message, MessageAnswer answer)
{
    Step& s = script_.emplaceBack();
    s.kind = kind;
    s.message = message;
    s.answer = answer;
    return s;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, MessageAnswer answer)
{
    // Text only: title, buttons and icon are not compared for a step made this way.
    addStep(Kind::Message, Message{text, {}, MessageButtons::Ok, MessageIcon::None}, answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const Message& message, MessageAnswer answer)
{
    Step& s = addStep(Kind::Message, message, answer);
    // Besides the text, a full Message compares the title, the buttons together with defaultNo,
    // and the icon.
    s.checkTitle = s.checkButtons = s.checkIcon = true;
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessageStartingWith(const QString& prefix, MessageAnswer answer)
{
    addStep(Kind::MessagePrefix, Message{prefix, {}, MessageButtons::Ok, MessageIcon::None}, answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::optional<QString> answer)
{
    addStep(Kind::OpenFile).fileAnswer = std::move(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFont(std::optional<FontChoice> answer, const QString& title)
{
    Step& s = addStep(Kind::Font, Message{{}, title, MessageButtons::Ok, MessageIcon::None});
    s.fontAnswer = std::move(answer);
    // An empty title leaves the font dialog's title unchecked.
    s.checkTitle = !title.isEmpty();
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinter(std::optional<QString> answer)
{
    // The printer's answer is kept in the same field as a file answer.
    addStep(Kind::Printer).fileAnswer = std::move(answer);
    return *this;
}

bool ScriptedDialogs::takeStep(Kind kind, const QString& what, Step& step)
{
    const bool isMessage = kind == Kind::Message;
    if (script_.isEmpty()) {
        fail(QStringLiteral("unexpected %1: \"%2\"").arg(QString::fromLatin1(kindName(static_cast<int>(kind))), what));
        return false;
    }
    // The step is copied before the kind check and removed only on a match, so a mismatched step
    // stays first for later requests.
    step = script_.first();
    // A prefix step stands in for a message; every other kind must match exactly.
    const bool kindMatches = step.kind == kind || (isMessage && step.kind == Kind::MessagePrefix);
    if (!kindMatches) {
        fail(QStringLiteral("expected %1 \"%2\" but got %3: \"%4\"")
                 .arg(QString::fromLatin1(kindName(static_cast<int>(step.kind))), step.message.text,
                      QString::fromLatin1(kindName(static_cast<int>(kind))), what));
        return false;
    }
    script_.removeFirst();
    return true;
}

MessageAnswer ScriptedDialogs::ask(const Message& message)
{
    shown_.append(message);
    Step s;
    if (!takeStep(Kind::Message, message.text, s))
        return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    const bool textOk = s.kind == Kind::MessagePrefix ? message.text.startsWith(s.message.text)
                                                      : message.text == s.message.text;
    // Only the first difference found is reported, and the scripted answer is returned either way.
    if (!textOk)
        fail(QStringLiteral("message text differs:\n  expected \"%1\"\n  actual   \"%2\"").arg(s.message.text, message.text));
    else if (s.checkTitle && message.title != s.message.title)
        fail(QStringLiteral("message title: expected \"%1\", actual \"%2\"").arg(s.message.title, message.title));
    else if (s.checkButtons && (message.buttons != s.message.buttons || message.defaultNo != s.message.defaultNo))
        fail(QStringLiteral("message buttons differ for \"%1\"").arg(message.text));
    else if (s.checkIcon && message.icon != s.message.icon)
        fail(QStringLiteral("message icon differs for \"%1\"").arg(message.text));
    return s.answer;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    fileRequests_.append(request);
    Step s;
    return takeStep(Kind::OpenFile, request.title, s) ? s.fileAnswer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    fileRequests_.append(request);
    Step s;
    return takeStep(Kind::SaveFile, request.title, s) ? s.fileAnswer : std::nullopt;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& current, const QString& title)
{
    Step s;
    // The current font name is what a failure message shows.
    if (!takeStep(Kind::Font, current.name, s))
        return std::nullopt;
    if (s.checkTitle && title != s.message.title)
        fail(QStringLiteral("font dialog title: expected \"%1\", actual \"%2\"").arg(s.message.title, title));
    return s.fontAnswer;
}

std::optional<QString> ScriptedDialogs::choosePrinter(const QString& current)
{
    Step s;
    return takeStep(Kind::Printer, current, s) ? s.fileAnswer : std::nullopt;
}

} // namespace talvern
