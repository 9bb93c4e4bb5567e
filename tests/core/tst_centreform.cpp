/*
 * Checks CentreForm, which places a widget in the middle of a screen rectangle without resizing
 * it. Along any side where the widget is larger than the rectangle, it goes to that rectangle's
 * top or left edge. One test passes the rectangle explicitly and compares exact positions. The
 * other lets a laid-out dialog grow past the size it was given, then checks that the dialog ends
 * up centred on its own screen at the size it shows with.
 */
#include "core/forms/CentreForm.h"
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace talvern;

class TestCentreForm : public QObject {
    Q_OBJECT

private slots:
    void centre_data();
    void centre();
    void centredOnceLaidOut_data();
    void centredOnceLaidOut();
};

void TestCentreForm::centre_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("position");

    // Worked: (1000 - 400) / 2 = 300 and (800 - 300) / 2 = 250.
    QTest::newRow("smaller than the screen") << QRect(0, 0, 1000, 800) << QSize(400, 300) << QPoint(300, 250);
    // The form is 200 taller than the screen, so y is held at the rectangle's top rather than
    // going to -100.
    QTest::newRow("taller than the screen") << QRect(0, 0, 1000, 800) << QSize(400, 1000) << QPoint(300, 0);
    QTest::newRow("wider than the screen") << QRect(0, 0, 1000, 800) << QSize(1200, 300) << QPoint(0, 250);
    // The rectangle's origin is added to the centring offset: 1920 + 300 = 2220.
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1000, 800) << QSize(400, 300)
                                                << QPoint(2220, 250);
}

void TestCentreForm::centre()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, form);
    QFETCH(QPoint, position);

    QWidget widget;
    widget.resize(form);
    CentreForm(widget, screen);
    QCOMPARE(widget.pos(), position);
    QCOMPARE(widget.size(), form);
}

void TestCentreForm::centredOnceLaidOut_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("centred while hidden, as its constructor does") << false;
    QTest::newRow("centred while shown") << true;
}

// A form whose layout makes it larger than it was made: centred on the size it shows with, not the
// size it had when it was centred.
void TestCentreForm::centredOnceLaidOut()
{
    QFETCH(bool, shownFirst);

    QDialog form;
    form.resize(120, 90);
    auto* layout = new QVBoxLayout(&form);
    auto* content = new QWidget(&form);
    content->setMinimumSize(460, 330);
    layout->addWidget(content);
    if (shownFirst)
        form.show();
    CentreForm(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The layout's minimum content size has taken effect, so the form is no longer the 120 by 90
    // it was given.
    QVERIFY(form.width() >= 460);
    const QRect screen = form.screen()->geometry();
    const QPoint offCentre = form.frameGeometry().center() - screen.center();
    // Up to two pixels of offset, x and y together, are allowed between the frame's centre and the
    // screen's centre.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("form at %1,%2 size %3x%4 on a screen of %5x%6")
                            .arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height())
                            .arg(screen.width()).arg(screen.height())));
}

QTEST_MAIN(TestCentreForm)
#include "tst_centreform.moc"
