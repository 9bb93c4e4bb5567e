// Shows the main window of the system login over a fresh data directory, opens the Database list
// and saves the window as a PNG: scripts/screenshot-main.sh runs it under Xvfb.
#include "core/Kov1State.h"
#include "core/db/DatabaseFiles.h"
#include "core/forms/MainForm.h"
#include "core/forms/TaskFormRegistry.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/qt/QtDialogs.h"
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace talvern;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mainform_screenshot OUT.png\n");
        return 2;
    }
    QTemporaryDir dir;
    const int year = 2026;
    db::DatabaseFiles::createYearFiles(dir.path(), year);

    Kov1State state;
    state.Period = ProcessPeriod{static_cast<std::int16_t>(year), QStringLiteral("06"), 1};
    state.AppDir = dir.path() + u'/';
    state.MainDbPath = db::DatabaseFiles::mainDbPath(dir.path(), year);
    state.CurrentUserCode = QStringLiteral("000");
    QtDialogs dialogs;
    SystemClock clock;
    PlainCursor cursor;
    RecordingPrinter printer;
    TaskFormRegistry forms;
    MainForm window(MainFormServices{TaskContext{state, dialogs, clock, cursor, printer, {}}, forms, {}, {}});
    // Xvfb has no window manager to maximise it.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Image0_0")), Qt::LeftButton);
    QTest::qWait(200);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
