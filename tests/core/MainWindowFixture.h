#pragma once
#include "LoginFixture.h"
#include "core/Kov1State.h"
#include "core/db/Connection.h"
#include "core/forms/FormOpener.h"
#include "core/forms/MainForm.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/Cursor.h"
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <functional>
#include <memory>

// A clock that moves on one second each time it is read, so every task takes time.
class TickingClock final : public talvern::Clock {
public:
    QDateTime now() const override
    {
        const QDateTime t = at_;
        at_ = at_.addSecs(1);
        return t;
    }

private:
    mutable QDateTime at_{QDate(2026, 6, 15), QTime(9, 0, 0)};
};

// Records every task the main window opens, with what the task saw when it opened.
class RecordingOpener final : public talvern::FormOpener {
public:
    struct Opened {
        QString form;             // the form, its argument and, for the trial balance, the pass
        QString code;             // CurrentTaskCode when it opened
        QString startTime;        // TaskStartTime when it opened
    };

    void open(const talvern::TaskRequest& request, const talvern::TaskContext& context) override
    {
        QString form = request.form;
        if (!request.argument.isEmpty())
            form += u' ' + request.argument;
        opened << Opened{form, context.state.CurrentTaskCode, context.state.TaskStartTime};
        if (whileOpen)
            whileOpen(context);
    }

    QStringList forms() const
    {
        QStringList out;
        for (const Opened& o : opened)
            out << o.form;
        return out;
    }

    QList<Opened> opened;
    std::function<void(const talvern::TaskContext&)> whileOpen;
};

// A year's files, a logged-in user and a main window over them with recording doubles.
class MainWindowFixture {
public:
    explicit MainWindowFixture(const QString& userCode = QStringLiteral("001"), int accessLevel = 3)
    {
        files.setSystemVariables(QStringLiteral("x"));
        state.Period = talvern::ProcessPeriod{2026, QStringLiteral("06"), 1};
        state.AppDir = files.dataDir();
        state.MainDbPath = files.mainDb();
        state.CurrentUserCode = userCode;
        state.AccessLevel = static_cast<std::int16_t>(accessLevel);
        state.ReportFontName = QStringLiteral("Courier New");
        state.ReportFontSize = 9;
    }

    // Every task code the main window can record, granted to every level unless denied here.
    void addAllTasks(const QStringList& deniedToLevel3 = {})
    {
        static const QStringList codes{"000", "001", "002", "003", "004", "010", "020", "030", "040", "041", "042",
                                       "043", "044", "050", "051", "060", "100", "101", "102", "103", "104", "110",
                                       "111", "112", "113", "114", "115", "300", "301", "302", "303", "310", "311"};
        for (const QString& code : codes)
            files.addTask(code, deniedToLevel3.contains(code) ? QStringLiteral("1110111111") : QStringLiteral("1111111111"));
    }

    talvern::MainForm& window(const talvern::Clock& withClock)
    {
        if (!form) {
            form = std::make_unique<talvern::MainForm>(talvern::MainFormServices{
                talvern::TaskContext{state, dialogs, withClock, cursor, printer, [this] { ++endCalls; }}, opener,
                [] { return QStringLiteral("Office Laser"); },
                [this](const QString& name) { keptPrinter << name; }});
        }
        return *form;
    }
    talvern::MainForm& window() { return window(clock); }

    QAction* action(const QString& name) const { return form->findChild<QAction*>(name); }
    QListWidget* list() const { return form->findChild<QListWidget*>(QStringLiteral("List1")); }

    QStringList auditCodes() const { return auditColumn(QStringLiteral("TaskCode_At")); }
    QStringList auditColumn(const QString& field) const
    {
        auto st = talvern::db::Connection::open(files.mainDb())
                      ->prepare(QStringLiteral("SELECT %1 FROM Audit ORDER BY rowid").arg(field));
        QStringList out;
        while (st->step())
            out << st->columnText(0);
        return out;
    }

    LoginFixture files;
    talvern::Kov1State state;
    talvern::ScriptedDialogs dialogs;
    talvern::FixedClock clock;
    talvern::PlainCursor cursor;
    talvern::RecordingPrinter printer;
    RecordingOpener opener;
    int endCalls = 0;
    QStringList keptPrinter;
    std::unique_ptr<talvern::MainForm> form;
};
