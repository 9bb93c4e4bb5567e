/*
 * Checks the start-up splash form. The first key press or mouse click, in either order, emits
 * proceed exactly once and shows the main window. The splash hides at once and is later destroyed.
 * A second case checks the splash's captions and where it sits on screen.
 */
#include "MainWindowFixture.h"
#include "core/forms/VersForm.h"
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace talvern;

class MainWindowSplashTest : public QObject {
    Q_OBJECT

private slots:
    void firstKeyOrClickOpensTheMainWindowOnce_data();
    void firstKeyOrClickOpensTheMainWindowOnce();
    void showsThePackageAndTheUniversity();
};

// Two rows run the same test with the inputs swapped, so the once-only rule is checked whichever
// input comes first.
void MainWindowSplashTest::firstKeyOrClickOpensTheMainWindowOnce_data()
{
    QTest::addColumn<bool>("keyFirst");
    QTest::newRow("key, then click") << true;
    QTest::newRow("click, then key") << false;
}

void MainWindowSplashTest::firstKeyOrClickOpensTheMainWindowOnce()
{
    QFETCH(bool, keyFirst);
    MainWindowFixture f;
    int opened = 0;
    // QPointer turns null once the form is deleted, so the end of the test can wait for its
    // destruction without holding a dangling pointer.
    QPointer<VersForm> splash = new VersForm;
    connect(splash, &VersForm::proceed, this, [&] {
        ++opened;
        f.window().show();
    });
    splash->show();
    const auto key = [&] { QTest::keyClick(splash, Qt::Key_Space); };
    const auto click = [&] { QTest::mouseClick(splash, Qt::LeftButton); };
    keyFirst ? key() : click();
    QVERIFY(!splash->isVisible());
    // The second input and an extra Return reach a splash that is already hidden; the count below
    // proves they do not emit proceed again.
    keyFirst ? click() : key();
    QTest::keyClick(splash, Qt::Key_Return);

    QCOMPARE(opened, 1);
    QVERIFY(f.form && f.form->isVisible());
    QTRY_VERIFY(splash.isNull());
}

void MainWindowSplashTest::showsThePackageAndTheUniversity()
{
    QPointer<VersForm> splash = new VersForm;
    QCOMPARE(splash->windowTitle(), QStringLiteral("Tenuro Kesande University, Kelo-Vun"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("TALVERN PACKAGE"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("(KOV)"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Click Mouse or Press any key to Proceed"));
    // The form sits at the top-left of the screen's available geometry, the area Qt leaves free of
    // panels.
    QCOMPARE(splash->pos(), splash->screen()->availableGeometry().topLeft());
    // This splash is never shown or closed, so it is deleted here by hand.
    delete splash;
}

QTEST_MAIN(MainWindowSplashTest)
#include "tst_mainwindow_splash.moc"
