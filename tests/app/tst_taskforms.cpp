#include "../core/MainWindowDriver.h"
#include "app/TaskForms.h"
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
    void administrationPathsOpenTheirForms_data();
    void administrationPathsOpenTheirForms();
    void operatorListEndsTheProgramForAUserNoLongerDefined();
};

namespace {

struct ProgramHub {
    MainWindowFixture f;
    TaskFormRegistry forms;
    std::unique_ptr<MainForm> window;
    int endCalls = 0;

    explicit ProgramHub(const QString& userCode = QStringLiteral("001"))
        : f(userCode, userCode == QLatin1String("000") ? 0 : 3)
    {
        f.addAllTasks();
        f.state.DataDbPath = db::DatabaseFiles::dataDbPath(f.files.dataDir(), 2026);
        f.state.MergedDbPath = db::DatabaseFiles::mergedDbPath(f.files.dataDir(), 2026);
        registerTaskForms(forms);
        window = std::make_unique<MainForm>(
            MainFormServices{f.state, f.dialogs, f.clock, f.cursor, f.printer, forms, [this] { ++endCalls; }, {}, {}});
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

// Closes the modal form that opens next with the button named, after noting its caption and
// whether it holds the control named.
void closeWhenShown(QString& caption, bool& holds, const QString& control, const QString& button)
{
    QTimer::singleShot(0, [&caption, &holds, control, button] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        caption = shown->windowTitle();
        holds = shown->findChild<QWidget*>(control) != nullptr;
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

void TaskFormsTest::administrationPathsOpenTheirForms_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::newRow("Define Users menu") << "001" << "DataDefinitions_0" << "UserCd" << "Mode" << "040";
    QTest::newRow("Assign Tasks menu") << "001" << "DataDefinitions_1" << "StTaskCode" << "PrevScrn" << "041";
    QTest::newRow("Tasks menu") << "001" << "DataDefinitions_2" << "TaskCd" << "Mode" << "042";
    QTest::newRow("Define Users list") << "001" << "Image0_4/Define Users" << "UserCd" << "Mode" << "";
    QTest::newRow("Assign Tasks list") << "001" << "Image0_4/Assign Tasks" << "StTaskCode" << "PrevScrn" << "";
    QTest::newRow("Define Tasks list") << "000" << "Image0_4/Define Tasks" << "TaskCd" << "Mode" << "";
}

void TaskFormsTest::administrationPathsOpenTheirForms()
{
    QFETCH(QString, user);
    QFETCH(QString, path);
    QFETCH(QString, control);
    QFETCH(QString, button);
    QFETCH(QString, code);
    ProgramHub hub(user);
    hub.f.files.addUser("001", "Okafor", "3", {});
    QString caption;
    bool holds = false;
    closeWhenShown(caption, holds, control, button);
    choose(*hub.window, path);
    QVERIFY2(holds, qPrintable(caption));
    // The menu items leave their code set; the list items have logged it on return.
    QCOMPARE(hub.f.state.CurrentTaskCode, code);
    QCOMPARE(hub.endCalls, 0);
}

void TaskFormsTest::operatorListEndsTheProgramForAUserNoLongerDefined()
{
    ProgramHub hub;  // user 001 is not in Users
    hub.f.dialogs.expectMessage(QStringLiteral("User not defined"));
    choose(*hub.window, QStringLiteral("Create_0"));
    QVERIFY(hub.f.dialogs.allAnswered());
    QCOMPARE(hub.endCalls, 1);
}

QTEST_MAIN(TaskFormsTest)
#include "tst_taskforms.moc"
