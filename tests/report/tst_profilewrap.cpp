/*
 * Checks the three wrapping routines of ProfileWrap, measured through a TextMeasure over a
 * RecordingPrinter at 10 points, whose fixed pitch lets every width be given as a count of "X". A
 * table pins each routine's breaks, hyphens, blank trimming and line-break handling. A sweep over
 * widths of 0 to 14 characters checks that no line overflows and that no character other than a
 * blank or a line break is lost. Two more tests check that one wrapper reused across calls returns
 * only the current text's lines, and that long texts keep every line.
 */
#include "report/ProfileWrap.h"
#include "platform/testing/RecordingPrinter.h"
#include "report/TextMeasure.h"
#include <QtTest>

using namespace talvern;

// The recording printer measures with fixed-pitch metrics: at 10 points exactly N characters fit in
// the width of N "X", and no text fits in less than one character's width.
class TestProfileWrap : public QObject {
    Q_OBJECT

    enum Routine { Text, Lines, Title };

    // A fresh printer at the same 10 points as the wrapper's, so a measured width matches what the
    // wrapper sees.
    static int widthOf(const QString& text)
    {
        RecordingPrinter printer;
        printer.setFontSize(10);
        return printer.textWidth(text);
    }
    // charsWide(10) is the width in which exactly ten characters fit, so a row's width reads as a
    // character count.
    static int charsWide(int count) { return widthOf(QString(count, QLatin1Char('X'))); }

    // WrappedLines as the routine returns them.
    static QStringList wrapWith(const ProfileWrap& wrapper, Routine routine, int width, const QString& text)
    {
        switch (routine) {
        case Text: return wrapper.WrapTextToWidth(width, text);
        case Lines: return wrapper.WrapLinesToPrinterWidth(width, text);
        case Title: return wrapper.WrapTitleToPrinterWidth(width, text);
        }
        // Reached only for a value outside the three enumerators.
        return {};
    }

    static QStringList wrap(Routine routine, int width, const QString& text)
    {
        RecordingPrinter printer;
        printer.setFontSize(10);
        // A new printer and wrapper for each call, so no state carries from one table row to the
        // next.
        return wrapWith(ProfileWrap(TextMeasure(printer)), routine, width, text);
    }

private slots:
    void wrapsAsTheReportsExpect_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        const QString crlf = QStringLiteral("\r\n");
        const QString cr = QStringLiteral("\r");
        // Twelve characters in ten: the break falls at the last blank, and that blank is dropped.
        QTest::newRow("text: break at the last blank") << int(Text) << charsWide(10) << "ABC DEFGHIJK"
                                                       << QStringList{"ABC", "DEFGHIJK"};
        // With no blank to break at, the word is cut at five characters and a hyphen is added past
        // the width; the sweep below strips that hyphen before measuring.
        QTest::newRow("text: word cut with a hyphen") << int(Text) << charsWide(5) << "ABCDEFGHIJ"
                                                      << QStringList{"ABCDE-", "FGHIJ"};
        // Only the final H passes eight characters, yet the break still moves back to the blank
        // rather than cutting.
        QTest::newRow("text: only the last character overflows") << int(Text) << charsWide(8) << "ABC DEFGH"
                                                                  << QStringList{"ABC", "DEFGH"};
        // An empty text gives one empty line here and for Lines, but no line at all for Title.
        QTest::newRow("text: empty") << int(Text) << charsWide(10) << "" << QStringList{""};
        // Of the two blanks only the one at the break goes: "AB " keeps the first, then the
        // six-character word is cut as "CDEFG-" and "H".
        QTest::newRow("text: a blank before the dropped one stays")
            << int(Text) << charsWide(5) << "AB  CDEFGH" << QStringList{"AB ", "CDEFG-", "H"};
        // At zero width each character gets a line, the blank included; Lines and Title drop that
        // blank line.
        QTest::newRow("text: zero width") << int(Text) << 0 << "AB C" << QStringList{"A", "B", " ", "C"};
        // One twip less than a character still gives one character per line rather than none.
        QTest::newRow("text: narrower than a character") << int(Text) << charsWide(1) - 1 << "ABC"
                                                         << QStringList{"A", "B", "C"};

        QTest::newRow("lines: a stored line per printed line")
            << int(Lines) << charsWide(30) << "P.O. BOX 12" + crlf + "MAIN ROAD" << QStringList{"P.O. BOX 12", "MAIN ROAD"};
        // Each carriage return ends a line, so two in a row leave an empty line between.
        QTest::newRow("lines: two carriage returns") << int(Lines) << charsWide(30) << "A" + cr + cr + "B"
                                                     << QStringList{"A", "", "B"};
        // A carriage return right where five characters fill the width adds no empty line.
        QTest::newRow("lines: carriage return where the width is passed")
            << int(Lines) << charsWide(5) << "ABCDE" + cr + "FG" << QStringList{"ABCDE", "FG"};
        // "AB CDEFG" wraps at the blank, the carriage return then breaks, and the blank leading "
        // HI" is trimmed.
        QTest::newRow("lines: wrapped, then broken, remainders trimmed")
            << int(Lines) << charsWide(5) << "AB CDEFG" + cr + " HI" << QStringList{"AB", "CDEFG", "HI"};
        // A line feed alone is no break here: it becomes a blank, the outer blanks go, and "A B"
        // remains.
        QTest::newRow("lines: line feeds and outer blanks") << int(Lines) << charsWide(30) << "  A\nB  "
                                                            << QStringList{"A B"};
        QTest::newRow("lines: empty") << int(Lines) << charsWide(10) << "" << QStringList{""};
        QTest::newRow("lines: zero width") << int(Lines) << 0 << "AB C" << QStringList{"A", "B", "C"};

        QTest::newRow("title: break at the last blank") << int(Title) << charsWide(10) << "ABC DEFGHIJK"
                                                        << QStringList{"ABC", "DEFGHIJK"};
        // The same eight-character case as the text routine: the overflowing last word still gets
        // its own line.
        QTest::newRow("title: the last word is never lost") << int(Title) << charsWide(8) << "ABC DEFGH"
                                                            << QStringList{"ABC", "DEFGH"};
        QTest::newRow("title: empty") << int(Title) << charsWide(10) << "" << QStringList{};
        // Inner double blanks survive when the whole title fits.
        QTest::newRow("title: two blanks kept when it fits") << int(Title) << charsWide(20) << "STAFF  SALARY"
                                                             << QStringList{"STAFF  SALARY"};
        // When the title breaks at its blanks, both blanks are trimmed from the pieces.
        QTest::newRow("title: break trims both sides") << int(Title) << charsWide(6) << "STAFF  SALARY"
                                                       << QStringList{"STAFF", "SALARY"};
        // Titles cut an over-long word at the width without adding a hyphen.
        QTest::newRow("title: over-long word cut without a hyphen")
            << int(Title) << charsWide(5) << "ABCDEFGHIJKL" << QStringList{"ABCDE", "FGHIJ", "KL"};
        // The break at the blank comes first, and only then is the long word cut at six
        // characters.
        QTest::newRow("title: over-long word after a short one")
            << int(Title) << charsWide(6) << "AB CDEFGHIJ" << QStringList{"AB", "CDEFGH", "IJ"};
        QTest::newRow("title: zero width") << int(Title) << 0 << "AB C" << QStringList{"A", "B", "C"};
    }

    void wrapsAsTheReportsExpect()
    {
        QFETCH(int, routine);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // The routine travels through the table as an int and is cast back here.
        QCOMPARE(wrap(static_cast<Routine>(routine), width, text), lines);
    }

    // Whatever the width, every routine ends, no line is wider than the width unless a single
    // character cannot fit, and only the blanks at breaks (and the hyphens the general forms add) differ
    // from the text.
    void everyWidthKeepsEveryCharacter()
    {
        const QStringList texts{"ABC DEFGHIJK", "A BB CCC DDDD EEEEE FFFFFF", "SUPERCALIFRAGILISTIC", "X",
                                "  LEADING AND TRAILING  ", "AB\r\nCD EF\r\rGHIJKLMNO P"};
        // Only the characters that must survive are compared: blanks, carriage returns and line
        // feeds may be dropped or gained at breaks.
        auto significant = [](QString s) {
            s.remove(QLatin1Char(' '));
            s.remove(QLatin1Char('\r'));
            s.remove(QLatin1Char('\n'));
            return s;
        };
        for (const QString& text : texts) {
            for (int chars = 0; chars <= 14; ++chars) {
                // Zero is passed as a true zero width rather than the width of no X.
                const int width = chars == 0 ? 0 : charsWide(chars);
                for (Routine routine : {Text, Lines, Title}) {
                    if (routine == Title && text.contains(QLatin1Char('\r')))
                        continue;  // titles hold no line breaks
                    const QStringList lines = wrap(routine, width, text);
                    QString joined;
                    for (const QString& line : lines) {
                        QString body = line;
                        // None of the texts holds a hyphen, so a trailing one on a longer line
                        // from Text or Lines was added by the wrapper and is dropped before
                        // measuring and joining.
                        const bool hyphenated = routine != Title && body.size() > 1 && body.endsWith(QLatin1Char('-'));
                        if (hyphenated)
                            body.chop(1);
                        // A single character may be wider than the width, so only longer lines are
                        // held to it.
                        if (body.size() > 1)
                            QVERIFY2(widthOf(body) <= width,
                                     qPrintable(QStringLiteral("'%1' wider than %2 characters").arg(line).arg(chars)));
                        joined += body;
                    }
                    QVERIFY2(significant(joined) == significant(text),
                             qPrintable(QStringLiteral("routine %1, %2 characters: '%3' became '%4'")
                                            .arg(routine)
                                            .arg(chars)
                                            .arg(text, lines.join(QLatin1Char('|')))));
                }
            }
        }
    }

    // A report wraps every title with one wrapper: a short title after a long one has its own lines only.
    void aShortTitleAfterALongOneHasOnlyItsLines()
    {
        RecordingPrinter printer;
        printer.setFontSize(10);
        const ProfileWrap wrapper{TextMeasure(printer)};
        for (Routine routine : {Text, Lines, Title}) {
            // The two-line result comes first, so a wrapper keeping lines between calls would show
            // in the "SHORT" result.
            QCOMPARE(wrapWith(wrapper, routine, charsWide(10), QStringLiteral("AAAA BBBB CCCC")),
                     (QStringList{"AAAA BBBB", "CCCC"}));
            QCOMPARE(wrapWith(wrapper, routine, charsWide(10), QStringLiteral("SHORT")), QStringList{"SHORT"});
        }
    }

    void longTitlesKeepEveryLine()
    {
        QString longText;
        // Builds "W00 W01 … W59": sixty three-character words, with the number padded to two
        // digits.
        for (int i = 0; i < 60; ++i)
            longText += QStringLiteral("W%1 ").arg(i, 2, 10, QLatin1Char('0'));
        longText = longText.trimmed();
        // At three characters each word fills a line exactly, giving sixty lines.
        const QStringList text = wrap(Text, charsWide(3), longText);
        QCOMPARE(text.size(), 60);
        QCOMPARE(text.last(), QStringLiteral("W59"));

        // 15 × 4 − 1 = 59 characters hold W00 to W14 without the trailing blank, so the title
        // wraps into fifteen lines.
        const QStringList title = wrap(Title, charsWide(3), longText.left(15 * 4 - 1));
        QCOMPARE(title.size(), 15);
        QCOMPARE(title.first(), QStringLiteral("W00"));
        QCOMPARE(title.last(), QStringLiteral("W14"));
    }
};

QTEST_GUILESS_MAIN(TestProfileWrap)
#include "tst_profilewrap.moc"
