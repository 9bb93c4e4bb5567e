/*
 * Breaks a text into lines no wider than a width, asking measure_ for the width of each prefix it
 * tries. Every routine runs the same round: firstOverflow finds the first character that does not
 * fit, splitAtOverflow breaks there, and the remainder goes into the next round. The routines
 * differ only in three things: whether a cut word gets a hyphen, whether blanks beside a break are
 * trimmed, and whether a carriage return ends a line.
 */
#include "ProfileWrap.h"
#include "core/BlankText.h"

namespace talvern {

namespace {
const QChar Blank = QLatin1Char(' ');
const QChar CarriageReturn = QLatin1Char('\r');
} // namespace

int ProfileWrap::firstOverflow(const QString& text, int limit, int width) const
{
    // A longer prefix is never narrower than a shorter one, so the first prefix that overflows can be
    // found by halving instead of measuring every prefix in turn.
    if (limit <= 0 || measure_.textWidth(text.left(limit)) <= width)
        return 0;
    // Halving keeps fits below overflows; once they are one apart, overflows is the shortest
    // prefix that is too wide. Example: limit 6, "abc" fits but "abcd" does not: mid 3 fits, mid 4
    // overflows, and 4 is returned.
    int fits = 0;          // a prefix length known to fit
    int overflows = limit; // a prefix length known to overflow
    while (overflows - fits > 1) {
        const int mid = fits + (overflows - fits) / 2;
        if (measure_.textWidth(text.left(mid)) > width)
            overflows = mid;
        else
            fits = mid;
    }
    return overflows;
}

QString ProfileWrap::splitAtOverflow(const QString& text, int overflow, WordCut cut, bool trimBreak, QString& line)
{
    // The search starts at the overflowing character itself, so a blank there is a break too.
    // Example: "ab cdef" overflowing at 5 finds index 2, so blank is 3, the line is "ab" and the
    // remainder is "cdef".
    const int blank = static_cast<int>(text.lastIndexOf(Blank, overflow - 1)) + 1;  // 1-based, 0 when none
    if (overflow == 1) {
        // Not even one character fits: it stands alone, so the wrap moves on.
        line = text.left(1);
        return trimBreak ? trimBlanks(text.mid(1)) : text.mid(1);
    }
    if (blank > 0) {
        line = text.left(blank - 1);
        QString rest = text.mid(blank);
        if (trimBreak) {
            line = trimBlanks(line);
            rest = trimBlanks(rest);
        }
        return rest;
    }
    // With no blank to break at, the line keeps the characters that fit and the overflowing one
    // starts the remainder.
    line = text.left(overflow - 1);
    if (cut == WordCut::Hyphen)
        line += QLatin1Char('-');
    return text.mid(overflow - 1);
}

QStringList ProfileWrap::wrapByWidth(int width, QString text, WordCut cut, bool trimBreak) const
{
    QStringList lines;
    // Each branch of splitAtOverflow returns a remainder at least one character shorter, so the
    // loop ends.
    while (!text.isEmpty()) {
        const int overflow = firstOverflow(text, static_cast<int>(text.size()), width);
        if (overflow == 0) {
            lines.append(text);
            break;
        }
        QString line;
        text = splitAtOverflow(text, overflow, cut, trimBreak, line);
        lines.append(line);
    }
    return lines;
}

QStringList ProfileWrap::WrapTextToWidth(int Width, const QString& Text) const
{
    QStringList lines = wrapByWidth(Width, Text, WordCut::Hyphen, false);
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

QStringList ProfileWrap::WrapLinesToPrinterWidth(int Width, const QString& Text) const
{
    QStringList lines;
    QString text = Text;
    text.replace(QLatin1Char('\n'), Blank);
    text = trimBlanks(text);
    while (!text.isEmpty()) {
        // Only characters before the carriage return are measured. Example: with "AB\rCD",
        // carriageReturn is 3 and scanned is 2; if "AB" fits, the line is "AB" and "CD" is left. A
        // leading carriage return gives an empty line.
        const int carriageReturn = static_cast<int>(text.indexOf(CarriageReturn)) + 1;  // 1-based, 0 when none
        const int scanned = carriageReturn > 0 ? carriageReturn - 1 : static_cast<int>(text.size());
        const int overflow = firstOverflow(text, scanned, Width);
        QString line;
        if (overflow > 0) {
            text = splitAtOverflow(text, overflow, WordCut::Hyphen, false, line);
        } else if (carriageReturn > 0) {
            line = text.left(carriageReturn - 1);
            text = text.mid(carriageReturn);
        } else {
            lines.append(text);
            break;
        }
        lines.append(line);
        text = trimBlanks(text);
    }
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

QStringList ProfileWrap::WrapTitleToPrinterWidth(int Width, const QString& Text) const
{
    return wrapByWidth(Width, Text, WordCut::Plain, true);
}

QStringList ProfileWrap::nonBlankLines(const QStringList& WrappedLines)
{
    QStringList lines;
    // A kept line goes out as it stands, blanks included; only the test trims it.
    for (const QString& line : WrappedLines) {
        if (!trimBlanks(line).isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace talvern
