#include "../core/MainWindowDriver.h"
#include "app/TaskForms.h"
#include "core/Kov1.h"
#include "core/db/DatabaseFiles.h"
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

using namespace talvern;

// The program's own task forms behind the main window: what exists opens, the rest is a placeholder.
class TaskFormsTest : public QObject {
    Q_OBJECT

private slots:
    void trialBalanceAsksOncePerDatabase();
    void chartOfAccountsOpensItsForm();
    void formNotBuiltYetOpensAPlaceholder();
    void transactionReportsOpenTheSelectionScreen();
};

namespace {

struct ProgramHub {
    MainWindowFixture f;
    TaskFormRegistry forms;
    std::unique_ptr<MainForm> window;

    ProgramHub()
    {
        f.addAllTasks();
        f.state.DataDbPath = db::DatabaseFiles::dataDbPath(f.files.dataDir(), 2026);
        f.state.MergedDbPath = db::DatabaseFiles::mergedDbPath(f.files.dataDir(), 2026);
        registerTaskForms(forms);
        window = std::make_unique<MainForm>(
            MainFormServices{f.state, f.dialogs, f.clock, f.cursor, f.printer, forms, [] {}, {}, {}});
    }
};

// Closes the modal form that opens next with the button named, after noting its caption.
void closeWhenShown(QString& caption, const QString& button)
{
    QTimer::singleShot(0, [&caption, button] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        caption = shown->windowTitle();
        auto* close = shown->findChild<QPushButton*>(button);
        QVERIFY2(close, qPrintable(button));
        close->click();
    });
}

} // namespace

void TaskFormsTest::trialBalanceAsksOncePerDatabase()
{
    ProgramHub hub;
    const QString question =
        QStringLiteral("Start of Processing: Date = 2026-06; Run No = 1, Proceed Processing?");
    for (int pass = 0; pass < 2; ++pass)
        hub.f.dialogs.expectMessage(Message{question, QStringLiteral("Proceed Confirmation"), MessageButtons::YesNo,
                                            MessageIcon::Question},
                                    MessageAnswer::No);
    choose(*hub.window, QStringLiteral("Data_2"));
    QVERIFY(hub.f.dialogs.allAnswered());
    QCOMPARE(hub.f.state.TrialBalancePass, 1);
}

void TaskFormsTest::chartOfAccountsOpensItsForm()
{
    ProgramHub hub;
    QString caption;
    closeWhenShown(caption, QStringLiteral("Command2"));
    choose(*hub.window, QStringLiteral("DataProf_0"));
    QCOMPARE(caption, QStringLiteral("Charts of Accounts"));
    QCOMPARE(hub.f.state.CurrentTaskCode, QStringLiteral("110"));
}

void TaskFormsTest::formNotBuiltYetOpensAPlaceholder()
{
    ProgramHub hub;
    QString caption;
    closeWhenShown(caption, QStringLiteral("PrevScrn"));
    choose(*hub.window, QStringLiteral("Control_0"));
    QCOMPARE(caption, QStringLiteral("Audit Trail"));
}

void TaskFormsTest::transactionReportsOpenTheSelectionScreen()
{
    ProgramHub hub;
    LoadLookupTables(hub.f.state);
    QString caption;
    closeWhenShown(caption, QStringLiteral("Command3"));
    choose(*hub.window, QStringLiteral("Report_1"));
    QCOMPARE(caption, QStringLiteral("REPORT SELECTION FORM -- JUNE 2026"));
}

QTEST_MAIN(TaskFormsTest)
#include "tst_taskforms.moc"
