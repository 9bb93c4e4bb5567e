/*
 * Builds a year's files through LoginFixture and fills a Kov1State with their paths, the chosen
 * user code and the access level. Beside them it keeps scripted dialogs, a fixed clock and a call
 * counter for a form under test. addUser and addTask put rows in, and rows, userCodes and tasks
 * read them back in the order they were added. The free helpers find a named control, stopping the
 * whole test program with qFatal when none exists. They then work it as a user would: show a form
 * active, click, type, read its text, name the focused control or pick a combo line.
 */
#pragma once
#include "../core/LoginFixture.h"
#include "core/Kov1State.h"
#include "core/db/TableAccess.h"
#include "platform/Clock.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A year's files with a logged-in user (the system login unless told), the state and the
// scripted dialogs the administration forms are given, and helpers to work their controls.
struct AdminFixture {
    // The defaults log in user code "000" at access level 0, and the level is kept in the state as
    // a 16-bit value.
    explicit AdminFixture(const QString& userCode = QStringLiteral("000"), int accessLevel = 0)
    {
        files.setSystemVariables(LoginFixture::quickHash(QStringLiteral("abcdef")));
        state.MainDbPath = files.mainDb();
        state.AppDir = files.dataDir();
        // The state's line ending is CR LF whatever the platform.
        state.NewLine = QStringLiteral("\r\n");
        state.CurrentUserCode = userCode;
        state.AccessLevel = static_cast<std::int16_t>(accessLevel);
    }

    // With withLimit the row is inserted directly so that ProcessLimit_U can be set, with
    // Othernames_U fixed to 'Ada'. Otherwise LoginFixture::addUser adds it and processLimit is
    // ignored.
    void addUser(const QString& code, const QString& surname, const QString& level, const QString& stored = {},
                 const QString& processLimit = {}, bool withLimit = false)
    {
        if (withLimit) {
            files.execute(QStringLiteral("INSERT INTO Users (UserCode_U, Surname_U, Othernames_U, AccessCode_U, "
                                         "Password_U, ProcessLimit_U) VALUES (?, ?, 'Ada', ?, ?, ?)"),
                          {code, surname, level, stored, processLimit});
        } else {
            files.addUser(code, surname, level, stored);
        }
    }
    // SubSys is "0" unless given, and accessCodes is stored exactly as passed.
    void addTask(const QString& code, const QString& title, const QString& accessCodes, const QString& subSys = "0")
    {
        files.execute(QStringLiteral("INSERT INTO Tasks (TaskCode_Tc, TaskTitle_Tc, AccessCodes_Tc, SubSys) "
                                     "VALUES (?, ?, ?, ?)"),
                      {code, title, accessCodes, subSys});
    }

    // Every row of a table, its fields joined by "|", in the order the rows were added.
    QStringList rows(const QString& table, const QStringList& fields) const
    {
        talvern::db::TableAccess access;
        // The table name is pasted into the SQL unquoted, so callers pass a plain table name.
        access.Open(files.mainDb(), QStringLiteral("Select * from %1 order by rowid").arg(table));
        QStringList lines;
        // Each row becomes one string, and an empty table gives an empty list.
        for (; !access.EndOfSet(); access.MoveNext()) {
            QStringList values;
            for (const QString& field : fields)
                values << access.FieldText(field);
            lines << values.join(u'|');
        }
        return lines;
    }
    QStringList userCodes() const { return rows(QStringLiteral("Users"), {"UserCode_U"}); }
    QStringList tasks() const { return rows(QStringLiteral("Tasks"), {"TaskCode_Tc", "TaskTitle_Tc", "AccessCodes_Tc"}); }

    LoginFixture files;
    talvern::Kov1State state;
    talvern::ScriptedDialogs dialogs;
    talvern::FixedClock clock;
    // A counter for the tests to raise; nothing here changes it.
    int endCalls = 0;
};

// Searches every descendant of form, not just direct children, for the type and object name. A
// missing control ends the whole test program rather than failing one test.
template <class Widget>
Widget* control(QWidget& form, const QString& name)
{
    auto* w = form.findChild<Widget*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// True only when the form becomes the active window within QTest's default wait.
inline bool showActive(QWidget& form)
{
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

// The button is found by object name and clicked with the left button at its centre.
inline void click(QWidget& form, const char* button)
{
    QTest::mouseClick(control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

// Focus comes first so the keys go where a user's would. A line edit has its text selected so the
// typing replaces it, while any other control gets the keys added to what it holds.
inline void typeInto(QWidget& form, const char* box, const QString& text)
{
    auto* edit = control<QWidget>(form, QString::fromLatin1(box));
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    QTest::keyClicks(edit, text);
}

// The text a control shows.
inline QString textOf(QWidget& form, const QString& name)
{
    QWidget* w = control<QWidget>(form, name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    qFatal("no text for %s", qPrintable(name));
}

// Empty when no widget of the application has focus.
inline QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Picks a line of a combo box's list as a click on it would.
inline void pick(QWidget& form, const char* combo, int row)
{
    auto* box = control<QComboBox>(form, QString::fromLatin1(combo));
    box->setFocus();
    box->setCurrentIndex(row);
    emit box->activated(row);
}
