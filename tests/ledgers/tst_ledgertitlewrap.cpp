#include "ledgers/LedgerTitleWrap.h"
#include "platform/FontState.h"
#include "platform/testing/RecordingPrinter.h"
#include "report/TextMeasure.h"
#include "report/ProfileWrap.h"
#include <QtTest>

using namespace talvern;

namespace {

// A printer whose measure is not a sum of character widths: a text of three or more characters is
// 50 twips wider than its characters (as a device with its own spacing rules might be).
class SpacedPrinter final : public PrinterStateBase {
public:
    int textWidth(const QString& text) const override
    {
        return int(text.size()) * 100 + (text.size() >= 3 ? 50 : 0);
    }
    int textHeight(const QString&) const override { return 200; }
    void print(const QString&) override {}
    void printImage(const QImage&, int, int) override {}
    void newPage() override {}
    void endDocument() override {}
    int page() const override { return 1; }
    QString lastOutput() const override { return {}; }
    int printedJobs() const override { return 0; }
};

} // namespace

class TestLedgerTitleWrap : public QObject {
    Q_OBJECT

    RecordingPrinter printer;
    int xRun(int count) const { return printer.textWidth(QString(count, QLatin1Char('X'))); }

private slots:
    void init()
    {
        printer.setFontName(QStringLiteral("Courier New"));
        printer.setFontSize(10);
    }

    void wrapsAtFiveX_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text: one empty line") << QString() << QStringList{QString()};
        QTest::newRow("four letters") << "ABCD" << QStringList{"ABCD"};
        QTest::newRow("two words: the break drops its blank") << "ABCD EFGH" << QStringList{"ABCD", "EFGH"};
        QTest::newRow("eight letters: five and a hyphen") << "ABCDEFGH" << QStringList{"ABCDE-", "FGH"};
        QTest::newRow("six letters: the last piece is never cut") << "ABCDEF" << QStringList{"ABCDEF"};
        QTest::newRow("two blanks: one stays") << "AB  CDEFGHIJKL" << QStringList{"AB ", "CDEFG-", "HIJKL"};
        QTest::newRow("blank where the width is passed") << "ABCDE FGHIJK" << QStringList{"ABCDE", "FGHIJK"};
        QTest::newRow("leading blank: an empty first line") << " ABCDEFGH" << QStringList{"", "ABCDE-", "FGH"};
    }
    void wrapsAtFiveX()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        LedgerTitleWrap wrap{TextMeasure(printer)};
        QCOMPARE(wrap.WrapTextToPrinterWidth(xRun(5), text), lines);
    }

    void aShorterWrapLeavesNoLinesOfTheLongerOne()
    {
        LedgerTitleWrap wrap{TextMeasure(printer)};
        QCOMPARE(wrap.WrapTextToWidth(xRun(5), QStringLiteral("ABCD EFGH IJKL")).size(), 3);
        QCOMPARE(wrap.WrapTextToWidth(xRun(5), QStringLiteral("XY")), QStringList{"XY"});
    }

    // The profile reports break "ABC DEFGH" into two lines at 8 "X"; the ledger keeps the last piece whole.
    void notTheProfileReportsWrap()
    {
        const ProfileWrap profile{TextMeasure(printer)};
        QCOMPARE(profile.WrapTextToWidth(xRun(8), QStringLiteral("ABC DEFGH")).size(), 2);

        LedgerTitleWrap wrap{TextMeasure(printer)};
        QCOMPARE(wrap.WrapTextToWidth(xRun(8), QStringLiteral("ABC DEFGH")), QStringList{"ABC DEFGH"});
    }

    void zeroWidthTakesOneCharacterALine()
    {
        LedgerTitleWrap wrap{TextMeasure(printer)};
        QCOMPARE(wrap.WrapTextToWidth(0, QStringLiteral("AB C")), (QStringList{"A", "B", "", "C"}));
    }

    void sixtyLineTitleIsKeptWhole()
    {
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
        LedgerTitleWrap wrap{TextMeasure(printer)};
        const QStringList lines = wrap.WrapTextToWidth(xRun(5), words.join(QLatin1Char(' ')));
        QCOMPARE(lines.size(), 60);
        QCOMPARE(lines, words);
    }

    // The break is where the printer's own measure passes the width, not where a sum of character
    // widths would put it.
    void theDeviceMeasureDecides()
    {
        SpacedPrinter spaced;
        LedgerTitleWrap wrap{TextMeasure(spaced)};
        // "ABCD" measures 450 and "ABCDE" 550: at 500 the fifth letter passes.
        QCOMPARE(wrap.WrapTextToWidth(500, QStringLiteral("ABCDEFGH")), (QStringList{"ABCD-", "EFGH"}));
        // "ABC" measures 350 where its letters add up to 300: at 330 the third letter passes.
        QCOMPARE(wrap.WrapTextToWidth(330, QStringLiteral("ABCD")), (QStringList{"AB-", "CD"}));
    }

    // The report changes the printer's size between wraps: a wrap kept by the report measures at the
    // printer's current font, never at the one it was made with.
    void wrapsAtThePrintersCurrentSize_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("same size") << 10.0 << QStringList{"ABCDEFGH-", "IJ"};
        QTest::newRow("twice the size") << 20.0 << QStringList{"ABCD-", "EFGH-", "IJ"};
        QTest::newRow("half the size") << 5.0 << QStringList{"ABCDEFGHIJ"};
    }
    void wrapsAtThePrintersCurrentSize()
    {
        QFETCH(double, size);
        QFETCH(QStringList, lines);
        const int width = xRun(8);
        LedgerTitleWrap wrap{TextMeasure(printer)};
        QCOMPARE(wrap.WrapTextToWidth(width, QStringLiteral("ABCDEFGHIJ")), (QStringList{"ABCDEFGH-", "IJ"}));
        printer.setFontSize(size);
        QCOMPARE(wrap.WrapTextToWidth(width, QStringLiteral("ABCDEFGHIJ")), lines);
    }
};

QTEST_MAIN(TestLedgerTitleWrap)
#include "tst_ledgertitlewrap.moc"
