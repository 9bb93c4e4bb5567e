#include "tests/support/PdfProbe.h"
#include "platform/qt/PrinterSettings.h"
#include "platform/qt/QtPrinterDevice.h"
#include "platform/testing/RecordingPrinter.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace talvern;

// An image placed on the printer (a form printed as it looks on screen).
class PrintImageTest : public QObject {
    Q_OBJECT

private slots:
    void imageLandsWhereAndAsLargeAsAsked();
    void recorderKeepsTheImageAndItsPlace();
};

void PrintImageTest::imageLandsWhereAndAsLargeAsAsked()
{
    QTemporaryDir dir;
    QtPrinterDevice printer(dir.path());
    printer.setPrinterName(QString(PdfFilePrinter));
    printer.setJobName(QStringLiteral("SCREEN"));
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    // One inch in from the top-left corner, two inches wide and one high.
    printer.setCurrentX(1440);
    printer.setCurrentY(1440);
    printer.printImage(image, 2880, 1440);
    printer.endDocument();

    const QString pdf = printer.lastOutput();
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(pdfprobe::pageCount(pdf), 1);
    const QImage page = pdfprobe::render(pdf, 1, 72);
    QVERIFY(qGray(page.pixel(144, 108)) < 40);   // inside
    QVERIFY(qGray(page.pixel(76, 76)) < 40);     // just inside the top-left corner
    QVERIFY(qGray(page.pixel(212, 140)) < 40);   // just inside the bottom-right corner
    QVERIFY(qGray(page.pixel(68, 108)) > 215);   // left of it
    QVERIFY(qGray(page.pixel(220, 108)) > 215);  // right of it
    QVERIFY(qGray(page.pixel(144, 148)) > 215);  // below it
}

void PrintImageTest::recorderKeepsTheImageAndItsPlace()
{
    RecordingPrinter printer;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    printer.printAt(300, 400, QString());
    printer.setCurrentX(300);
    printer.printImage(image, 600, 600);
    printer.endDocument();
    QCOMPARE(printer.images().size(), 1);
    QCOMPARE(printer.images().first().x, 300);
    QCOMPARE(printer.images().first().y, 400);
    QCOMPARE(printer.images().first().width, 600);
    QCOMPARE(printer.images().first().image.pixelColor(0, 0), QColor(255, 0, 255));
    QVERIFY(!printer.lastOutput().isEmpty());
}

QTEST_MAIN(PrintImageTest)
#include "tst_printimage.moc"
