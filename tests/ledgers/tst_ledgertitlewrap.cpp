#include "ledgers/LedgerTitleWrap.h"
#include "platform/FontState.h"
#include "platform/testing/RecordingPrinter.h"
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
        LedgerTitleWrap wrap(printer);
        int count = -7;
        wrap.WrapTextToPrinterWidth(xRun(5), count, text);
        QCOMPARE(count, lines.size());
        QCOMPARE(wrap.lines(), lines);
        QCOMPARE(wrap.WrappedLines().value(0), QString());
    }

    void aShorterWrapLeavesNoLinesOfTheLongerOne()
    {
        LedgerTitleWrap wrap(printer);
        int count = 0;
        wrap.WrapTextToWidth(xRun(5), count, QStringLiteral("ABCD EFGH IJKL"));
        QCOMPARE(count, 3);
        wrap.WrapTextToWidth(xRun(5), count, QStringLiteral("XY"));
        QCOMPARE(count, 1);
        QCOMPARE(wrap.WrappedLines(), (QStringList{QString(), "XY"}));
    }

    // The profile reports break "ABC DEFGH" into two lines at 8 "X"; the ledger keeps the last piece whole.
    void notTheProfileReportsWrap()
    {
        Kov1State state;
        ProfileWrap profile(state, printer);
        int profileCount = 0;
        profile.WrapTextToWidth(xRun(8), profileCount, QStringLiteral("ABC DEFGH"));
        QCOMPARE(profileCount, 2);

        LedgerTitleWrap wrap(printer);
        int count = 0;
        wrap.WrapTextToWidth(xRun(8), count, QStringLiteral("ABC DEFGH"));
        QCOMPARE(count, 1);
        QCOMPARE(wrap.lines(), QStringList{"ABC DEFGH"});
    }

    void zeroWidthTakesOneCharacterALine()
    {
        LedgerTitleWrap wrap(printer);
        int count = 0;
        wrap.WrapTextToWidth(0, count, QStringLiteral("AB C"));
        QCOMPARE(wrap.lines(), (QStringList{"A", "B", "", "C"}));
        QCOMPARE(count, 4);
    }

    void sixtyLineTitleIsKeptWhole()
    {
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
        LedgerTitleWrap wrap(printer);
        int count = 0;
        wrap.WrapTextToWidth(xRun(5), count, words.join(QLatin1Char(' ')));
        QCOMPARE(count, 60);
        QCOMPARE(wrap.lines(), words);
    }

    // The break is where the printer's own measure passes the width, not where a sum of character
    // widths would put it.
    void theDeviceMeasureDecides()
    {
        SpacedPrinter spaced;
        LedgerTitleWrap wrap(spaced);
        int count = 0;
        // "ABCD" measures 450 and "ABCDE" 550: at 500 the fifth letter passes.
        wrap.WrapTextToWidth(500, count, QStringLiteral("ABCDEFGH"));
        QCOMPARE(wrap.lines(), (QStringList{"ABCD-", "EFGH"}));
        // "ABC" measures 350 where its letters add up to 300: at 330 the third letter passes.
        wrap.WrapTextToWidth(330, count, QStringLiteral("ABCD"));
        QCOMPARE(wrap.lines(), (QStringList{"AB-", "CD"}));
    }
};

QTEST_MAIN(TestLedgerTitleWrap)
#include "tst_ledgertitlewrap.moc"
