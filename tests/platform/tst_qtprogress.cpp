#include "platform/qt/QtProgress.h"
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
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

    // The window's title is the report and its period, in the title bar at a bold font beside the bar's
    // buttons: the dialog is wide enough for all of it, and its label holds the title whole.
    void theWholeTitleFits()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtProgress progress(&window, 0);
        const QString title = QStringLiteral("KOV09 Fund and Budget  --  DECEMBER 2026");
        progress.start(title);
        QVERIFY(progress.advance(QStringLiteral("1 pages laid out")));
        QProgressDialog* dialog = progress.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), title);
        QFont bold = dialog->font();
        bold.setBold(true);
        const int buttons = 3 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
        QVERIFY2(dialog->width() >= QFontMetrics(bold).horizontalAdvance(title) + buttons,
                 qPrintable(QString::number(dialog->width())));
        auto* label = dialog->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), title + QStringLiteral("\n1 pages laid out"));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(title));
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
