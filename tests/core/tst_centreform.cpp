#include "core/forms/CentreForm.h"
#include <QTest>
#include <QWidget>

using namespace talvern;

class TestCentreForm : public QObject {
    Q_OBJECT

private slots:
    void centre_data();
    void centre();
};

void TestCentreForm::centre_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("smaller than the screen") << QRect(0, 0, 1000, 800) << QSize(400, 300) << QPoint(300, 250);
    QTest::newRow("taller than the screen") << QRect(0, 0, 1000, 800) << QSize(400, 1000) << QPoint(300, 0);
    QTest::newRow("wider than the screen") << QRect(0, 0, 1000, 800) << QSize(1200, 300) << QPoint(0, 250);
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

QTEST_MAIN(TestCentreForm)
#include "tst_centreform.moc"
