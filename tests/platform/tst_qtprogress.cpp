#include "platform/qt/QtProgress.h"
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

using namespace talvern;

// The progress dialog of a long run, offscreen: shown only once the run has lasted, Cancel heard by
// the run at its next step, gone when the run ends however it ends.
class TestQtProgress : public QObject {
    Q_OBJECT

private slots:
    void aShortRunShowsNothing()
    {
        QtProgress progress(nullptr, 60'000);
        progress.start(QStringLiteral("KOV09 Fund and Budget"));
        for (int page = 1; page <= 50; ++page)
            QVERIFY(progress.advance(QStringLiteral("%1 pages laid out").arg(page)));
        QVERIFY(!progress.dialog());
        progress.finish();
        QVERIFY(!progress.dialog());
    }

    void cancelStopsTheRunAtItsNextStep()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtProgress progress(&window, 0);
        progress.start(QStringLiteral("KOV09 Fund and Budget"));
        QVERIFY(progress.advance(QStringLiteral("1 pages laid out")));
        QProgressDialog* dialog = progress.dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("KOV09 Fund and Budget"));
        QVERIFY(dialog->labelText().contains(QStringLiteral("1 pages laid out")));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);

        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!progress.advance(QStringLiteral("2 pages laid out")));
        QVERIFY(!progress.advance(QStringLiteral("3 pages laid out")));
        progress.finish();
        QVERIFY(!progress.dialog());

        // The next run starts afresh.
        progress.start(QStringLiteral("KOV10 General Ledger"));
        QVERIFY(progress.advance(QStringLiteral("1 pages laid out")));
        QCOMPARE(progress.dialog()->windowTitle(), QStringLiteral("KOV10 General Ledger"));
        progress.finish();
    }

    void advanceOutsideARunDoesNothing()
    {
        QtProgress progress(nullptr, 0);
        QVERIFY(progress.advance(QStringLiteral("1 pages laid out")));
        QVERIFY(!progress.dialog());
    }
};

QTEST_MAIN(TestQtProgress)
#include "tst_qtprogress.moc"
