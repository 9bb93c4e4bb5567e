#include "report/ProfileWrap.h"
#include "platform/testing/RecordingPrinter.h"
#include <QtTest>

using namespace talvern;

// The recording printer measures with fixed-pitch metrics: at 10 points exactly N characters fit in
// the width of N "X", and no text fits in less than one character's width.
class TestProfileWrap : public QObject {
    Q_OBJECT

    enum Routine { Text, Lines, Title };

    static int widthOf(const QString& text)
    {
        RecordingPrinter printer;
        printer.setFontSize(10);
        return printer.textWidth(text);
    }
    static int charsWide(int count) { return widthOf(QString(count, QLatin1Char('X'))); }

    struct Result {
        int count = -1;
        QStringList lines;  // WrappedLines(1 to Count)
        QStringList all;    // the whole of WrappedLines after the call
    };

    static Result wrap(Routine routine, int width, const QString& text, QStringList before = {})
    {
        RecordingPrinter printer;
        printer.setFontSize(10);
        Kov1State state;
        state.WrappedLines = std::move(before);
        ProfileWrap wrapper(state, printer);
        Result r;
        switch (routine) {
        case Text: wrapper.WrapTextToWidth(width, r.count, text); break;
        case Lines: wrapper.WrapLinesToPrinterWidth(width, r.count, text); break;
        case Title: wrapper.WrapTitleToPrinterWidth(width, r.count, text); break;
        }
        for (int i = 1; i <= r.count && i < state.WrappedLines.size(); ++i)
            r.lines.append(state.WrappedLines[i]);
        r.all = state.WrappedLines;
        return r;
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
        QTest::newRow("text: break at the last blank") << int(Text) << charsWide(10) << "ABC DEFGHIJK"
                                                       << QStringList{"ABC", "DEFGHIJK"};
        QTest::newRow("text: word cut with a hyphen") << int(Text) << charsWide(5) << "ABCDEFGHIJ"
                                                      << QStringList{"ABCDE-", "FGHIJ"};
        QTest::newRow("text: only the last character overflows") << int(Text) << charsWide(8) << "ABC DEFGH"
                                                                  << QStringList{"ABC", "DEFGH"};
        QTest::newRow("text: empty") << int(Text) << charsWide(10) << "" << QStringList{""};
        QTest::newRow("text: a blank before the dropped one stays")
            << int(Text) << charsWide(5) << "AB  CDEFGH" << QStringList{"AB ", "CDEFG-", "H"};
        QTest::newRow("text: zero width") << int(Text) << 0 << "AB C" << QStringList{"A", "B", " ", "C"};
        QTest::newRow("text: narrower than a character") << int(Text) << charsWide(1) - 1 << "ABC"
                                                         << QStringList{"A", "B", "C"};

        QTest::newRow("lines: a stored line per printed line")
            << int(Lines) << charsWide(30) << "P.O. BOX 12" + crlf + "MAIN ROAD" << QStringList{"P.O. BOX 12", "MAIN ROAD"};
        QTest::newRow("lines: two carriage returns") << int(Lines) << charsWide(30) << "A" + cr + cr + "B"
                                                     << QStringList{"A", "", "B"};
        QTest::newRow("lines: carriage return where the width is passed")
            << int(Lines) << charsWide(5) << "ABCDE" + cr + "FG" << QStringList{"ABCDE", "FG"};
        QTest::newRow("lines: wrapped, then broken, remainders trimmed")
            << int(Lines) << charsWide(5) << "AB CDEFG" + cr + " HI" << QStringList{"AB", "CDEFG", "HI"};
        QTest::newRow("lines: line feeds and outer blanks") << int(Lines) << charsWide(30) << "  A\nB  "
                                                            << QStringList{"A B"};
        QTest::newRow("lines: empty") << int(Lines) << charsWide(10) << "" << QStringList{""};
        QTest::newRow("lines: zero width") << int(Lines) << 0 << "AB C" << QStringList{"A", "B", "C"};

        QTest::newRow("title: break at the last blank") << int(Title) << charsWide(10) << "ABC DEFGHIJK"
                                                        << QStringList{"ABC", "DEFGHIJK"};
        QTest::newRow("title: the last word is never lost") << int(Title) << charsWide(8) << "ABC DEFGH"
                                                            << QStringList{"ABC", "DEFGH"};
        QTest::newRow("title: empty") << int(Title) << charsWide(10) << "" << QStringList{};
        QTest::newRow("title: two blanks kept when it fits") << int(Title) << charsWide(20) << "STAFF  SALARY"
                                                             << QStringList{"STAFF  SALARY"};
        QTest::newRow("title: break trims both sides") << int(Title) << charsWide(6) << "STAFF  SALARY"
                                                       << QStringList{"STAFF", "SALARY"};
        QTest::newRow("title: over-long word cut without a hyphen")
            << int(Title) << charsWide(5) << "ABCDEFGHIJKL" << QStringList{"ABCDE", "FGHIJ", "KL"};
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
        const Result r = wrap(static_cast<Routine>(routine), width, text, QStringList(11, QString()));
        QCOMPARE(r.lines, lines);
        QCOMPARE(r.count, routine == Title ? lines.size() : std::max<qsizetype>(1, lines.size()));
    }

    // Whatever the width, every routine ends, no line is wider than the width unless a single
    // character cannot fit, and only the blanks at breaks (and the hyphens the general forms add) differ
    // from the text.
    void everyWidthKeepsEveryCharacter()
    {
        const QStringList texts{"ABC DEFGHIJK", "A BB CCC DDDD EEEEE FFFFFF", "SUPERCALIFRAGILISTIC", "X",
                                "  LEADING AND TRAILING  ", "AB\r\nCD EF\r\rGHIJKLMNO P"};
        auto significant = [](QString s) {
            s.remove(QLatin1Char(' '));
            s.remove(QLatin1Char('\r'));
            s.remove(QLatin1Char('\n'));
            return s;
        };
        for (const QString& text : texts) {
            for (int chars = 0; chars <= 14; ++chars) {
                const int width = chars == 0 ? 0 : charsWide(chars);
                for (Routine routine : {Text, Lines, Title}) {
                    if (routine == Title && text.contains(QLatin1Char('\r')))
                        continue;  // titles hold no line breaks
                    const Result r = wrap(routine, width, text);
                    QString joined;
                    for (const QString& line : r.lines) {
                        QString body = line;
                        const bool hyphenated = routine != Title && body.size() > 1 && body.endsWith(QLatin1Char('-'));
                        if (hyphenated)
                            body.chop(1);
                        if (body.size() > 1)
                            QVERIFY2(widthOf(body) <= width,
                                     qPrintable(QStringLiteral("'%1' wider than %2 characters").arg(line).arg(chars)));
                        joined += body;
                    }
                    QVERIFY2(significant(joined) == significant(text),
                             qPrintable(QStringLiteral("routine %1, %2 characters: '%3' became '%4'")
                                            .arg(routine)
                                            .arg(chars)
                                            .arg(text, r.lines.join(QLatin1Char('|')))));
                }
            }
        }
    }

    void generalFormsStartFromAnEmptyList()
    {
        for (Routine routine : {Text, Lines}) {
            const Result r = wrap(routine, charsWide(10), QStringLiteral("SHORT"), QStringList(60, QStringLiteral("OLD")));
            QCOMPARE(r.all.size(), 51);
            QCOMPARE(r.all[1], QStringLiteral("SHORT"));
            QCOMPARE(r.all[2], QString());
            QCOMPARE(r.all[50], QString());
        }
    }

    void linesBeyondTheBoundAreKept()
    {
        QString longText;
        for (int i = 0; i < 60; ++i)
            longText += QStringLiteral("W%1 ").arg(i, 2, 10, QLatin1Char('0'));
        longText = longText.trimmed();
        const Result text = wrap(Text, charsWide(3), longText);
        QCOMPARE(text.count, 60);
        QCOMPARE(text.lines.last(), QStringLiteral("W59"));

        const Result title = wrap(Title, charsWide(3), longText.left(15 * 4 - 1), QStringList(11, QString()));
        QCOMPARE(title.count, 15);
        QCOMPARE(title.lines.first(), QStringLiteral("W00"));
        QCOMPARE(title.lines.last(), QStringLiteral("W14"));
    }
};

QTEST_GUILESS_MAIN(TestProfileWrap)
#include "tst_profilewrap.moc"
