/*
 * Checks how numbered help texts reach the ReportFrm viewer. addHelp writes rows to the help file,
 * and closeViewerWhenShown queues a zero-delay timer. Once the modal viewer runs, that timer
 * records the viewer's caption and text, runs an optional step and clicks Close. The timer has to
 * be queued before the call that opens the viewer, because that call stays inside the viewer's
 * modal loop until Close is clicked. The remaining tests cover a missing help file, typing into
 * the read-only text and printing the form.
 */
#include "MainWindowDriver.h"
#include "core/db/DatabaseFiles.h"
#include "core/forms/ReportFrm.h"
#include "core/forms/ShowHelpMessages.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace talvern;

// The help display: texts of Vemo.hlp in the screen report viewer.
class MainWindowHelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpMenuShowsBothRowsOfHelpOne();
    void onlyTheAskedNumbersAreShown();
    void missingHelpFileIsReported();
    void typingLeavesTheTextAsItWas();
    void printScreenPrintsTheFormOnLightMagenta();
};

namespace {

// Creates the help file on first use, so later calls add to the same table. The same number may be
// inserted more than once, and both rows are kept.
void addHelp(const MainWindowFixture& f, int number, const QString& text)
{
    const QString path = db::DatabaseFiles::helpDisplayPath(f.state.AppDir);
    if (!QFileInfo::exists(path))
        db::DatabaseFiles::createHelpFile(path);
    db::TableAccess help;
    help.Open(path, QStringLiteral("Help"));
    help.Execute(QStringLiteral("INSERT INTO Help (HelpNo, HelpText) VALUES (?, ?)"), {db::number(number), db::text(text)});
}

// What the viewer showed when it opened, read before it is closed with "&Close".
struct Seen {
    QString caption;
    QString text;
    bool shown = false;
};

// meanwhile is copied into the timer lambda because the lambda runs after this function returns.
// seen is held by reference and must outlive the modal loop that choose() or ShowHelpMessages
// enters.
void closeViewerWhenShown(Seen& seen, const std::function<void(ReportFrm&)>& meanwhile = {})
{
    QTimer::singleShot(0, [&seen, meanwhile] {
        auto* viewer = qobject_cast<ReportFrm*>(QApplication::activeModalWidget());
        QVERIFY(viewer);
        seen.shown = true;
        seen.caption = viewer->windowTitle();
        // Text1 and CloseButton are the object names the viewer's text box and close button are
        // found by.
        seen.text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        if (meanwhile)
            meanwhile(*viewer);
        viewer->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
    });
}

} // namespace

// The main-menu help shows every row numbered 1, in insertion order, each followed by a blank
// line, skips number 2, and opens no task form.
void MainWindowHelpTest::helpMenuShowsBothRowsOfHelpOne()
{
    MainWindowFixture f;
    addHelp(f, 1, QStringLiteral("Choose the period on the login form."));
    addHelp(f, 2, QStringLiteral("Not about the main menu."));
    addHelp(f, 1, QStringLiteral("Each task opens from a menu or a picture."));
    Seen seen;
    closeViewerWhenShown(seen);
    choose(f.window(), QStringLiteral("MainMenu_4"));

    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Student Profile"));
    QCOMPARE(seen.text, QStringLiteral("Choose the period on the login form.\n\n"
                                       "Each task opens from a menu or a picture.\n\n"));
    QCOMPARE(f.opener.forms(), QStringList());
}

void MainWindowHelpTest::onlyTheAskedNumbersAreShown()
{
    MainWindowFixture f;
    // Even with NewLine set to CRLF, the text reads back from the viewer with plain \n separators.
    f.state.NewLine = QStringLiteral("\r\n");
    addHelp(f, 1, QStringLiteral("one"));
    addHelp(f, 2, QStringLiteral("two"));
    addHelp(f, 3, QStringLiteral("three"));
    Seen seen;
    closeViewerWhenShown(seen);
    // Numbers are asked as {3, 1}, yet the text comes out as one then three, and number 2 is left
    // out.
    ShowHelpMessages(TaskContext{f.state, f.dialogs, f.clock, f.cursor, f.printer, {}, nullptr},
                     QStringLiteral("Ledger help"), {3, 1});

    QCOMPARE(seen.caption, QStringLiteral("Ledger help"));
    QCOMPARE(seen.text, QStringLiteral("one\n\nthree\n\n"));
}

// Without any addHelp call no help file exists. The message names AppDir, and no viewer is left
// open afterwards.
void MainWindowHelpTest::missingHelpFileIsReported()
{
    MainWindowFixture f;
    MainForm& window = f.window();
    f.dialogs.expectMessage(QStringLiteral("Please, put Vemo.hlp file in directory:- ") + f.state.AppDir
                            + QStringLiteral(" to activate help"));
    choose(window, QStringLiteral("MainMenu_4"));
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(!QApplication::activeModalWidget());
}

// Typing "xyz" and a backspace at the end leaves the text unchanged, because the viewer's text
// cannot be edited.
void MainWindowHelpTest::typingLeavesTheTextAsItWas()
{
    MainWindowFixture f;
    addHelp(f, 1, QStringLiteral("Read only."));
    Seen seen;
    QString afterTyping;
    closeViewerWhenShown(seen, [&](ReportFrm& viewer) {
        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QTest::keyClick(text, Qt::Key_Backspace);
        afterTyping = text->toPlainText();
    });
    choose(f.window(), QStringLiteral("MainMenu_4"));
    QCOMPARE(afterTyping, QStringLiteral("Read only.\n\n"));
}

// Printing the screen renders the form in device pixels on a light-magenta background, then
// restores its palette. The printed width is in twips: a 400-pixel-wide form at 96 dpi prints 400
// * 1440 / 96 = 6000 twips wide. One print job is ended.
void MainWindowHelpTest::printScreenPrintsTheFormOnLightMagenta()
{
    MainWindowFixture f;
    ReportFrm viewer(f.printer, f.dialogs);
    viewer.appendText(QStringLiteral("A help text\r\n\r\n"));
    viewer.show();
    const QColor before = viewer.palette().color(QPalette::Window);
    viewer.findChild<QPushButton*>(QStringLiteral("Prt"))->click();

    QCOMPARE(f.printer.images().size(), 1);
    const RecordingPrinter::PlacedImage& printed = f.printer.images().first();
    QCOMPARE(printed.image.size(), viewer.size() * viewer.devicePixelRatio());
    QCOMPARE(printed.image.pixelColor(2, 2), QColor(255, 0, 255));
    QCOMPARE(printed.width, viewer.width() * 1440 / viewer.logicalDpiX());
    QCOMPARE(f.printer.jobsEnded(), 1);
    QCOMPARE(viewer.palette().color(QPalette::Window), before);
}

QTEST_MAIN(MainWindowHelpTest)
#include "tst_mainwindow_help.moc"
