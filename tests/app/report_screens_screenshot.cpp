// Pictures the report selection screen, the general ledger shown maximised, the tasks-performed form
// showing its grid and the system variables form on the whole screen, over a demo data directory whose
// month is loaded and cumulated: scripts/screenshot-forms.sh runs it under Xvfb at 1366x768.
#include "admin/forms/AuditFrm.h"
#include "admin/forms/SysStrucForm.h"
#include "cardload/KovDataWriter.h"
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "ledgers/LedgerRoutines.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include "tests/tools/DemoSession.h"
#include "trialbalance/ComputeTriabalance.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

using namespace talvern;

namespace {

// Answers every question Yes and every file dialog Cancel, so the runs go through unattended.
class YesDialogs final : public Dialogs {
public:
    MessageAnswer ask(const Message& message) override
    {
        std::printf("asked: %s\n", qPrintable(QString(message.text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override { return std::nullopt; }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }
};

// The whole screen, so the picture shows where the form stands on it.
bool saveScreen(QWidget& form, const QString& folder, const char* name)
{
    QTest::qWait(300);
    return DemoSession::save(form.screen()->grabWindow(0), folder, name);
}

void loadTheMonth(Kov1State& state, Dialogs& dialogs, const Clock& clock, Cursor& cursor, PrinterDevice& printer)
{
    KovDataWriter writer(state, dialogs);
    EditForm load(TaskContext{state, dialogs, clock, cursor, printer, {}});
    load.setCommand2Caption(QStringLiteral("&Load"));
    load.setLoadRunWriter(&writer);
    DemoSession::chooseEveryOperatorAndType(load);
    DemoSession::control<QRadioButton>(load, "Option2")->setChecked(true);
    DemoSession::control<QPushButton>(load, "Command2")->click();
    runTrialBalancePasses(state, dialogs, cursor);
}

// Who did what in June, for the tasks-performed grid.
void recordTasks(const QString& mainDb)
{
    const auto file = db::Connection::open(mainDb);
    const char* const tasks[] = {"050", "040", "010", "020", "030"};
    for (int day = 1; day <= 12; ++day)
        for (const char* user : {"001", "002", "003"})
            file->execute(QStringLiteral("INSERT INTO Audit (UserCode_At, TaskCode_At, StartDate_At, FinishDate_At, "
                                         "StartTime_At, FinishTime_At) VALUES (?, ?, ?, ?, '09:00:00', '09:40:00')"),
                          {QString::fromLatin1(user), QString::fromLatin1(tasks[day % 5]), 20260600 + day,
                           20260600 + day});
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = DemoSession::outFolder(argc, argv);
    if (folder.isEmpty())
        return 2;
    DemoSession demo;
    Kov1State& state = demo.state;
    PlainCursor& cursor = demo.cursor;
    RecordingPrinter& printer = demo.printer;
    const FixedClock& clock = demo.clock;
    YesDialogs dialogs;

    loadTheMonth(state, dialogs, clock, cursor, printer);

    ReportRoutines routines;
    addDailyProofRoutines(routines);
    addLedgerRoutines(routines);
    TransReportFrm selection(state, dialogs, cursor, printer, clock, routines);
    selection.show();
    if (!QTest::qWaitForWindowExposed(&selection))
        return 1;
    DemoSession::control<QListWidget>(selection, "List2")->setCurrentRow(4);
    if (!DemoSession::saveForm(selection, folder, "selection-screen.png"))
        return 1;

    // The general ledger shown, on the whole screen.
    DemoSession::control<QListWidget>(selection, "List2")->setCurrentRow(5);
    DemoSession::control<QRadioButton>(selection, "Option2")->click();
    DemoSession::control<QPushButton>(selection, "Command2")->click();
    selection.showMaximized();
    // Without a window manager nothing maximises: the form is given the screen's room itself.
    selection.setGeometry(selection.screen()->availableGeometry());
    if (!DemoSession::saveForm(selection, folder, "ledger-display-maximised.png"))
        return 1;
    selection.hide();

    recordTasks(state.MainDbPath);
    AuditFrm audit(state, dialogs, cursor, printer, clock);
    audit.show();
    if (!QTest::qWaitForWindowExposed(&audit))
        return 1;
    DemoSession::control<QRadioButton>(audit, "dsp")->click();
    DemoSession::control<QLineEdit>(audit, "StartDate")->setText(QStringLiteral("01/06/2026"));
    DemoSession::control<QLineEdit>(audit, "EndDate")->setText(QStringLiteral("30/06/2026"));
    auto* users = DemoSession::control<QComboBox>(audit, "User");
    users->setCurrentIndex(users->findText(QStringLiteral("All Users      ")));
    DemoSession::control<QPushButton>(audit, "Ok")->click();
    if (!DemoSession::saveForm(audit, folder, "audit-display.png"))
        return 1;
    audit.hide();

    SysStrucForm variables(state, dialogs, clock, [] {});
    variables.show();
    if (!QTest::qWaitForWindowExposed(&variables))
        return 1;
    return saveScreen(variables, folder, "system-variables-screen.png") ? 0 : 1;
}
