#include "ProfileWrap.h"
#include "core/BlankText.h"

namespace talvern {

namespace {
constexpr int WrappedLinesBound = 50;
const QChar Blank = QLatin1Char(' ');
const QChar CarriageReturn = QLatin1Char('\r');
} // namespace

void ProfileWrap::startLines()
{
    state_.WrappedLines = QStringList(WrappedLinesBound + 1, QString());
}

void ProfileWrap::storeLine(int index, const QString& line)
{
    while (state_.WrappedLines.size() <= index)
        state_.WrappedLines.append(QString());
    state_.WrappedLines[index] = line;
}

int ProfileWrap::firstOverflow(const QString& text, int limit, int width) const
{
    // A longer prefix is never narrower than a shorter one, so the first prefix that overflows can be
    // found by halving instead of measuring every prefix in turn.
    if (limit <= 0 || printer_.textWidth(text.left(limit)) <= width)
        return 0;
    int fits = 0;          // a prefix length known to fit
    int overflows = limit; // a prefix length known to overflow
    while (overflows - fits > 1) {
        const int mid = fits + (overflows - fits) / 2;
        if (printer_.textWidth(text.left(mid)) > width)
            overflows = mid;
        else
            fits = mid;
    }
    return overflows;
}

QString ProfileWrap::splitAtOverflow(const QString& text, int overflow, WordCut cut, bool trimBreak, QString& line)
{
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
    line = text.left(overflow - 1);
    if (cut == WordCut::Hyphen)
        line += QLatin1Char('-');
    return text.mid(overflow - 1);
}

void ProfileWrap::wrapByWidth(int width, int& count, QString text, WordCut cut, bool trimBreak)
{
    while (!text.isEmpty()) {
        const int overflow = firstOverflow(text, static_cast<int>(text.size()), width);
        ++count;
        if (overflow == 0) {
            storeLine(count, text);
            return;
        }
        QString line;
        text = splitAtOverflow(text, overflow, cut, trimBreak, line);
        storeLine(count, line);
    }
}

void ProfileWrap::WrapTextToWidth(int Width, int& Count, const QString& Text)
{
    startLines();
    Count = 0;
    wrapByWidth(Width, Count, Text, WordCut::Hyphen, false);
    if (Count == 0)
        Count = 1;
}

void ProfileWrap::WrapLinesToPrinterWidth(int Width, int& Count, const QString& Text)
{
    startLines();
    Count = 0;
    QString text = Text;
    text.replace(QLatin1Char('\n'), Blank);
    text = trimBlanks(text);
    while (!text.isEmpty()) {
        const int carriageReturn = static_cast<int>(text.indexOf(CarriageReturn)) + 1;  // 1-based, 0 when none
        const int scanned = carriageReturn > 0 ? carriageReturn - 1 : static_cast<int>(text.size());
        const int overflow = firstOverflow(text, scanned, Width);
        ++Count;
        QString line;
        if (overflow > 0) {
            text = splitAtOverflow(text, overflow, WordCut::Hyphen, false, line);
        } else if (carriageReturn > 0) {
            line = text.left(carriageReturn - 1);
            text = text.mid(carriageReturn);
        } else {
            storeLine(Count, text);
            break;
        }
        storeLine(Count, line);
        text = trimBlanks(text);
    }
    if (Count == 0)
        Count = 1;
}

void ProfileWrap::WrapTitleToPrinterWidth(int Width, int& Count, const QString& Text)
{
    Count = 0;
    wrapByWidth(Width, Count, Text, WordCut::Plain, true);
}

QStringList ProfileWrap::nonBlankLines(int Count) const
{
    QStringList lines;
    for (int k = 1; k <= Count; ++k) {
        const QString& line = state_.WrappedLines.at(k);
        if (!trimBlanks(line).isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace talvern
