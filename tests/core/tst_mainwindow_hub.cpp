/*
 * Checks the main window apart from task dispatch: caption, menu tree, frames and pictures, the
 * session line, and how denied task codes disable menu actions and trim the pop-up lists. It also
 * covers the list's size and place, the altered-results warning, font and printer set-up, exit and
 * program end from a task form, and the task form registry. Most tests build a MainWindowFixture,
 * optionally register tasks with some codes denied, choose an action or picture by object name,
 * then inspect the fixture's opener, dialogs, printer, audit codes and end calls. Dialog answers
 * are scripted with expect calls before the choice that asks for them.
 */
#include "MainWindowDriver.h"
#include "core/Kov1.h"
#include "core/forms/TaskFormRegistry.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace talvern;

// The main window's load, access rights, pop-up lists, font and printer set-up and the ways out.
class MainWindowHubTest : public QObject {
    Q_OBJECT

private slots:
    void captionMenusAndPictures();
    void statusLineShowsThePeriodAndTheUser_data();
    void statusLineShowsThePeriodAndTheUser();
    void popupLists_data();
    void popupLists();
    void databaseListItemsAndPlace();
    void deniedFontDisablesMenuItemAndPicture();
    void listHidesOnFileMaintenancePicturesAndFrames();
    void processingShowsTheListEmpty();
    void alteredResultsWarning_data();
    void alteredResultsWarning();
    void cancelledFontChangesNothing();
    void chosenFontBecomesTheReportFont();
    void printerSetupKeepsTheChoiceAndEnds_data();
    void printerSetupKeepsTheChoiceAndEnds();
    void exitWritesNothing_data();
    void exitWritesNothing();
    void taskFormEndingTheProgramStopsTheHub();
    void unregisteredFormSaysSo();
};

namespace {

// Only actions with an object name count, and the names are sorted so the comparison does not
// depend on creation order.
QStringList disabledActions(const MainForm& window)
{
    QStringList names;
    for (const QAction* a : window.findChildren<QAction*>()) {
        if (!a->objectName().isEmpty() && !a->isEnabled())
            names << a->objectName();
    }
    names.sort();
    return names;
}

} // namespace

void MainWindowHubTest::captionMenusAndPictures()
{
    MainWindowFixture f;
    MainForm& window = f.window();
    QCOMPARE(window.windowTitle(),
             QStringLiteral("NEW TALVERN PACKAGE (JANUARY-DECEMBER), Tenuro Kesande University, Kelo-Vun"));
    // The window must have neither a minimize nor a maximize button.
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.action(QStringLiteral("MainMenu_0"))->text(), QStringLiteral("&File (Maintenace)"));
    QCOMPARE(f.action(QStringLiteral("File_11"))->text(), QStringLiteral("&Exit"));
    QCOMPARE(f.action(QStringLiteral("DataRef_2"))->text(), QStringLiteral("&Departments"));
    QCOMPARE(f.action(QStringLiteral("Report_1"))->text(), QStringLiteral("&Transactions (Daily Proof, Journal ...."));
    // Checks the menu tree through parents: Data_2 sits under MainMenu_1, and Profile_1 under the
    // Report_0 submenu.
    QCOMPARE(f.action(QStringLiteral("Data_2"))->parent()->objectName(), QStringLiteral("MainMenu_1"));
    QCOMPARE(f.action(QStringLiteral("Profile_1"))->parent()->objectName(), QStringLiteral("Report_0"));
    QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("Frame0"))->title(),
             QStringLiteral("File (System Maintenace)..."));
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("Frame4"))->isAncestorOf(
        window.findChild<QWidget*>(QStringLiteral("Image3_1"))));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("Profiles (Reference files)"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Exit"));
    // The exit picture Image4 lies outside Frame4, while Image3_1 lies inside it.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Frame4"))->isAncestorOf(
        window.findChild<QWidget*>(QStringLiteral("Image4"))));
    // At load the pop-up list is hidden, the report font is Courier New and NewLine is CRLF.
    QVERIFY(f.list()->isHidden());
    QCOMPARE(f.state.ReportFontName, QStringLiteral("Courier New"));
    QCOMPARE(f.state.NewLine, QStringLiteral("\r\n"));
}

// The run number is written as an ordinal, "000" shows as "system login", and a code missing from
// the users shows bare.
void MainWindowHubTest::statusLineShowsThePeriodAndTheUser_data()
{
    QTest::addColumn<QString>("userCode");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("run");
    QTest::addColumn<QString>("line");
    QTest::newRow("a named user in June")
        << "001" << "06" << 1 << "Process period: JUNE 2026, 1st Run      Signed in: Okafor, Ada - 001";
    QTest::newRow("the system login in December's third run")
        << "000" << "12" << 3 << "Process period: DECEMBER 2026, 3rd Run      Signed in: system login";
    QTest::newRow("a code no longer in the users") << "077" << "11" << 1
                                                   << "Process period: NOVEMBER 2026, 1st Run      Signed in: 077";
}

// Users, period and lookup tables are all set before f.window(). The line is then read straight
// after construction, before the window is shown.
void MainWindowHubTest::statusLineShowsThePeriodAndTheUser()
{
    QFETCH(QString, userCode);
    QFETCH(QString, month);
    QFETCH(int, run);
    QFETCH(QString, line);
    MainWindowFixture f(userCode);
    f.files.addStandardUsers();
    f.state.Period.month = month;
    f.state.Period.run = static_cast<std::int16_t>(run);
    talvern::LoadLookupTables(f.state);
    MainForm& window = f.window();
    auto* session = window.findChild<QLabel*>(QStringLiteral("SessionLine"));
    QVERIFY(session);
    QCOMPARE(session->text(), line);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(session->isVisible());
    // The caption stays the program's own.
    QCOMPARE(window.windowTitle(),
             QStringLiteral("NEW TALVERN PACKAGE (JANUARY-DECEMBER), Tenuro Kesande University, Kelo-Vun"));
}

// Each row gives the denied codes, the picture to click, the captions its list should hold and the
// menu actions that should end up disabled.
void MainWindowHubTest::popupLists_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("denied");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("disabled");

    using L = QStringList;
    const QString u = QStringLiteral("001"), sys = QStringLiteral("000");
    // With every database code denied the list is empty. Db_0 to Db_3 are disabled, and so is
    // their File_0 submenu.
    QTest::newRow("database tasks all denied")
        << u << L{"000", "001", "002", "003"} << "Image0_0" << L{} << L{"Db_0", "Db_1", "Db_2", "Db_3", "File_0"};
    QTest::newRow("database list, other user")
        << u << L{} << "Image0_0" << L{"Backup Database", "Restore Database", "Pack Database", "Select Database"}
        << L{};
    // For the system login, denying 000 neither removes Backup Database nor disables anything, and
    // the extra system-only items appear.
    QTest::newRow("database list, system login")
        << sys << L{"000"} << "Image0_0"
        << L{"Backup Database", "Restore Database", "Pack Database", "Select Database", "Initialize Database"} << L{};
    QTest::newRow("administration list, other user")
        << u << L{} << "Image0_4" << L{"Define Users", "Assign Tasks to Access Levels"} << L{};
    QTest::newRow("administration list, system login")
        << sys << L{} << "Image0_4"
        << L{"Define Users", "Assign Tasks to Access Levels", "Define Tasks", "Set Score Grades", "Set GPA Ranges"}
        << L{};
    QTest::newRow("define users denied")
        << u << L{"040"} << "Image0_4" << L{"Assign Tasks to Access Levels"} << L{"DataDefinitions_0"};
    QTest::newRow("security list by access level")
        << u << L{} << "Image0_5" << L{"Audit Trail", "Altered Results"} << L{};
    QTest::newRow("security list denied")
        << u << L{"050", "051"} << "Image0_5" << L{} << L{"Control_0", "File_5"};
    QTest::newRow("data creation list, edit runs denied")
        << u << L{"101"} << "Image1_0" << L{"Edit Data", "Load Data"} << L{"Create_1"};
    // Denying 111 disables two menu actions, DataProf_1 and DataRef_1, which share that code.
    QTest::newRow("profiles list, 111 denied")
        << u << L{"111"} << "Image1_1" << L{"Charts of Accounts", "Faculties/Units", "Departments"}
        << L{"DataProf_1", "DataRef_1"};
    QTest::newRow("second reports list denied")
        << u << L{"310", "311"} << "Image3_1" << L{} << L{"Report_1"};
    // With 301 denied, the first reports list holds three items whose captions read back empty.
    QTest::newRow("first reports list, one denied") << u << L{"301"} << "Image3_0" << L{"", "", ""} << L{};
}

void MainWindowHubTest::popupLists()
{
    QFETCH(QString, user);
    QFETCH(QStringList, denied);
    QFETCH(QString, picture);
    QFETCH(QStringList, items);
    QFETCH(QStringList, disabled);

    MainWindowFixture f(user, user == u"000" ? 0 : 3);
    f.addAllTasks(denied);
    MainForm& window = f.window();
    window.show();
    choose(window, picture);

    QCOMPARE(listCaptions(f.list()), items);
    // The list is visible exactly when it has items.
    QCOMPARE(f.list()->isVisible(), !items.isEmpty());
    QCOMPARE(disabledActions(window), disabled);
}

// Items are the caption, padded with spaces, then the item's index. PickType reports which picture
// filled the list: 0 for Image0_0, 11 for Image1_1.
void MainWindowHubTest::databaseListItemsAndPlace()
{
    MainWindowFixture f;
    MainForm& window = f.window();
    window.show();
    choose(window, QStringLiteral("Image0_0"));

    QCOMPARE(window.PickType(), 0);
    QCOMPARE(f.list()->item(0)->text(), QStringLiteral("Backup Database                     0"));
    QCOMPARE(f.list()->item(3)->text(), QStringLiteral("Select Database                     3"));
    // 2000 by 1000 twips on a 96-dots-per-inch screen.
    QCOMPARE(window.logicalDpiX(), 96);
    // 2000 * 96 / 1440 = 133.3 rounds to 133, and 1000 * 96 / 1440 = 66.7 rounds to 67.
    QCOMPARE(f.list()->size(), QSize(133, 67));
    const QWidget* picture = window.findChild<QWidget*>(QStringLiteral("Image0_0"));
    // The list's top-left sits at the picture's bottom-left, in central-widget coordinates.
    const QPoint pictureFoot = picture->mapTo(window.centralWidget(), QPoint(0, picture->height()));
    QCOMPARE(f.list()->pos(), pictureFoot);

    choose(window, QStringLiteral("Image1_1"));
    QCOMPARE(window.PickType(), 11);
    // Every item is padded to 61 characters, ending in a space and its index.
    QCOMPARE(f.list()->item(2)->text().size(), 61);
    QVERIFY(f.list()->item(2)->text().startsWith(QStringLiteral("Faculties/Units ")));
    QVERIFY(f.list()->item(2)->text().endsWith(QStringLiteral(" 2")));
}

// Denying 010 disables only File_1 and Image0_1; Image0_2 stays enabled.
void MainWindowHubTest::deniedFontDisablesMenuItemAndPicture()
{
    MainWindowFixture f;
    f.addAllTasks({QStringLiteral("010")});
    MainForm& window = f.window();
    QVERIFY(!f.action(QStringLiteral("File_1"))->isEnabled());
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Image0_1"))->isEnabled());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("Image0_2"))->isEnabled());
    // A click on the disabled picture does nothing: no font dialog is asked for.
    window.show();
    choose(window, QStringLiteral("Image0_1"));
    QCOMPARE(f.auditCodes(), QStringList());
}

// Clicking another list picture refills the visible list. The font picture hides it, with its
// dialog cancelled through expectFont(std::nullopt), and so does a click on a frame.
void MainWindowHubTest::listHidesOnFileMaintenancePicturesAndFrames()
{
    MainWindowFixture f;
    MainForm& window = f.window();
    window.show();
    choose(window, QStringLiteral("Image1_0"));
    QVERIFY(f.list()->isVisible());
    choose(window, QStringLiteral("Image3_0"));  // refills it, still shown
    QVERIFY(f.list()->isVisible());
    QCOMPARE(window.PickType(), 30);
    f.dialogs.expectFont(std::nullopt);
    choose(window, QStringLiteral("Image0_1"));
    QVERIFY(!f.list()->isVisible());

    choose(window, QStringLiteral("Image1_1"));
    QVERIFY(f.list()->isVisible());
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Frame3")), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!f.list()->isVisible());
}

// Image1_2 shows the list with no items and enables Data_2 again after the test disabled it.
void MainWindowHubTest::processingShowsTheListEmpty()
{
    MainWindowFixture f;
    f.addAllTasks({QStringLiteral("310"), QStringLiteral("311")});
    MainForm& window = f.window();
    window.show();
    choose(window, QStringLiteral("Image1_0"));
    f.action(QStringLiteral("Data_2"))->setEnabled(false);
    choose(window, QStringLiteral("Image1_2"));
    QVERIFY(f.list()->isVisible());
    QCOMPARE(f.list()->count(), 0);
    QVERIFY(f.action(QStringLiteral("Data_2"))->isEnabled());
}

// A warning is expected only when the activation tag is "1" and the change tag reads as a non-zero
// number, negatives included. "2", empty and non-numeric tags never warn.
void MainWindowHubTest::alteredResultsWarning_data()
{
    QTest::addColumn<QString>("activate");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<bool>("warns");
    QTest::newRow("activated and changed") << "1" << "1" << true;
    QTest::newRow("activated, changed by a negative count") << "1" << "-2" << true;
    QTest::newRow("activated, nothing changed") << "1" << "0" << false;
    QTest::newRow("not activated") << "0" << "5" << false;
    QTest::newRow("activation 2") << "2" << "5" << false;
    QTest::newRow("never filled in") << "" << "" << false;
    QTest::newRow("change tag not a number") << "1" << "x" << false;
}

void MainWindowHubTest::alteredResultsWarning()
{
    QFETCH(QString, activate);
    QFETCH(QString, changed);
    QFETCH(bool, warns);
    MainWindowFixture f;
    f.files.execute(QStringLiteral("UPDATE SysVariables SET ActivateChangeResultTag_Sv = ?, ChangeResultTag_Sv = ?"),
                    {activate, changed});
    const QString warning =
        QStringLiteral("SCORES or (TNU, TCP, GPA for Present or Previous or Cumulative) may have been altered; "
                       "\r\n\r\nPlease, generate ALTERED RESULT list \r\nfrom Security Report Sub-Menu\r\n"
                       "of FILE Main-Menu to list affected records\r\n\r\n                   And\r\n\r\n"
                       "Correct AFFECTED records and RECOMPUTE RESULTS to proceed");
    if (warns)
        f.dialogs.expectMessage(Message{warning, QStringLiteral("ATTENTION"), MessageButtons::Ok,
                                        MessageIcon::Exclamation},
                                MessageAnswer::Ok);
    MainForm& window = f.window();
    // AlteredResultsWarning returns the text whether or not the message box was shown.
    QCOMPARE(window.AlteredResultsWarning(), warning);
    QVERIFY(f.dialogs.allAnswered());
}

// Cancelling the font dialog leaves the printer's font and the report font untouched. The state's
// size of 9 is separate from the printer's 10.
void MainWindowHubTest::cancelledFontChangesNothing()
{
    MainWindowFixture f;
    f.addAllTasks();
    MainForm& window = f.window();
    f.printer.setFontName(QStringLiteral("Courier New"));
    f.printer.setFontSize(10);
    f.dialogs.expectFont(std::nullopt, QStringLiteral("Font Settings"));
    choose(window, QStringLiteral("File_1"));

    QCOMPARE(f.printer.fontName(), QStringLiteral("Courier New"));
    QCOMPARE(f.printer.fontSize(), 10.0);
    QCOMPARE(f.state.ReportFontName, QStringLiteral("Courier New"));
    QCOMPARE(f.state.ReportFontSize, 9);
    QVERIFY(f.dialogs.allAnswered());
}

// The chosen font goes to the printer, bold and italic included, and to the state's report font.
// It also sets EditMode to 2 and leaves no task code pending.
void MainWindowHubTest::chosenFontBecomesTheReportFont()
{
    MainWindowFixture f;
    f.addAllTasks();
    MainForm& window = f.window();
    window.show();
    f.dialogs.expectFont(FontChoice{QStringLiteral("Liberation Mono"), 12, true, true}, QStringLiteral("Font Settings"));
    choose(window, QStringLiteral("Image0_1"));

    QCOMPARE(f.printer.fontName(), QStringLiteral("Liberation Mono"));
    QCOMPARE(f.printer.fontSize(), 12.0);
    QVERIFY(f.printer.fontBold());
    QVERIFY(f.printer.fontItalic());
    QCOMPARE(f.state.ReportFontName, QStringLiteral("Liberation Mono"));
    QCOMPARE(f.state.ReportFontSize, 12);
    QCOMPARE(f.state.EditMode, 2);
    QCOMPARE(f.state.CurrentTaskCode, QString());
}

void MainWindowHubTest::printerSetupKeepsTheChoiceAndEnds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<QString>>("choice");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("menu, PDF file") << "File_2" << std::optional<QString>(QStringLiteral("PDF file"))
                                    << QStringList{"PDF file"};
    QTest::newRow("picture, a printer") << "Image0_2" << std::optional<QString>(QStringLiteral("Office Laser 2"))
                                        << QStringList{"Office Laser 2"};
    QTest::newRow("menu, cancelled") << "File_2" << std::optional<QString>() << QStringList{};
}

// Printer set-up keeps the chosen printer, or nothing when cancelled. It still shows the restart
// message and ends the program once. It writes no audit row even though a second passes, and after
// that no further choice opens a form.
void MainWindowHubTest::printerSetupKeepsTheChoiceAndEnds()
{
    QFETCH(QString, path);
    QFETCH(std::optional<QString>, choice);
    QFETCH(QStringList, kept);
    MainWindowFixture f;
    f.addAllTasks();
    MainForm& window = f.window();
    window.show();
    f.dialogs.expectPrinter(choice);
    f.dialogs.expectMessage(QStringLiteral("Please, restart package to activate Printer Setup"));
    f.clock.advanceSeconds(1);
    choose(window, path);

    QCOMPARE(f.keptPrinter, kept);
    QCOMPARE(f.endCalls, 1);
    QVERIFY(window.ending());
    QCOMPARE(f.auditCodes(), QStringList());
    // Nothing more happens once the program is ending.
    choose(window, QStringLiteral("Control_0"));
    QCOMPARE(f.opener.forms(), QStringList());
}

void MainWindowHubTest::exitWritesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("menu") << "File_11";
    QTest::newRow("picture") << "Image4";
}

// Exit ends the program once and hides the window without logging the 040 left pending by the
// earlier item, even after 30 seconds.
void MainWindowHubTest::exitWritesNothing()
{
    QFETCH(QString, path);
    MainWindowFixture f;
    f.addAllTasks();
    f.opener.whileOpen = [&](const TaskContext&) { f.clock.advanceSeconds(30); };
    MainForm& window = f.window();
    window.show();
    choose(window, QStringLiteral("DataDefinitions_0"));  // leaves 040 to be logged
    choose(window, path);

    QCOMPARE(f.endCalls, 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(f.auditCodes(), QStringList());
}

// A task form calling endProgram while open ends the program once, and no audit row is written for
// its 30 seconds.
void MainWindowHubTest::taskFormEndingTheProgramStopsTheHub()
{
    MainWindowFixture f;
    f.addAllTasks();
    f.opener.whileOpen = [&](const TaskContext& c) {
        f.clock.advanceSeconds(30);
        c.endProgram();
    };
    choose(f.window(), QStringLiteral("Data_2"));

    QCOMPARE(f.opener.forms(), QStringList{"ComputeTriabalance"});
    QCOMPARE(f.endCalls, 1);
    QCOMPARE(f.auditCodes(), QStringList());
}

// Uses the registry directly. A registered form gets the request's argument and no message is
// shown. An unknown form shows a message naming the task caption and the form, and calls no
// registered opener.
void MainWindowHubTest::unregisteredFormSaysSo()
{
    Kov1State state;
    ScriptedDialogs dialogs;
    FixedClock clock;
    PlainCursor cursor;
    RecordingPrinter printer;
    TaskFormRegistry forms;
    int registered = 0;
    forms.add(QStringLiteral("ChartFrm"), [&](const TaskRequest& r, const TaskContext&) {
        ++registered;
        QCOMPARE(r.argument, QStringLiteral("x"));
    });
    const TaskContext context{state, dialogs, clock, cursor, printer, {}, nullptr};
    forms.open(TaskRequest{QStringLiteral("ChartFrm"), QStringLiteral("Chart of Accounts"), QStringLiteral("x")},
               context);
    QCOMPARE(registered, 1);
    QVERIFY(dialogs.shown().isEmpty());

    dialogs.expectMessage(QStringLiteral("The task Load Data cannot be opened: this program has no form EditForm."));
    forms.open(TaskRequest{QStringLiteral("EditForm"), QStringLiteral("Load Data"), QStringLiteral("&Load")}, context);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(registered, 1);
}

QTEST_MAIN(MainWindowHubTest)
#include "tst_mainwindow_hub.moc"
