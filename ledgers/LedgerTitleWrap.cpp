#include "LedgerTitleWrap.h"
#include <cmath>

namespace talvern {

namespace {
const QChar Blank = QLatin1Char(' ');
constexpr int SampleRun = 64;  // characters measured at once, so a width is known to a fraction of a twip
} // namespace

void LedgerTitleWrap::checkFont()
{
    const QString font = measure_.fontKey();
    if (font != widthsFont_) {
        widths_.clear();
        widthsFont_ = font;
    }
}

double LedgerTitleWrap::charWidth(QChar c)
{
    const auto found = widths_.find(c.unicode());
    if (found != widths_.end())
        return found->second;
    const double width = measure_.textWidth(QString(SampleRun, c)) / double(SampleRun);
    widths_.insert_or_assign(c.unicode(), width);
    return width;
}

qsizetype LedgerTitleWrap::firstOverflow(const QString& text, int width)
{
    const qsizetype n = text.size();
    // The cached widths find the break in one pass; the printer then has the last word on the
    // neighbouring prefixes, so the breaks are the ones its own measure gives.
    qsizetype at = 0;
    double sum = 0;
    for (qsizetype i = 1; i < n; ++i) {
        sum += charWidth(text[i - 1]);
        if (std::lround(sum) > width) {
            at = i;
            break;
        }
    }
    auto wider = [&](qsizetype i) { return measure_.textWidth(text.left(i)) > width; };
    if (at == 0) {
        if (n < 2 || !wider(n - 1))
            return 0;
        at = n - 1;
    } else if (!wider(at)) {
        do {
            if (++at == n)
                return 0;
        } while (!wider(at));
        return at;
    }
    while (at > 1 && wider(at - 1))
        --at;
    return at;
}

QStringList LedgerTitleWrap::WrapTextToWidth(int Width, const QString& Text)
{
    QStringList lines;
    checkFont();
    QString text = Text;
    for (;;) {
        const qsizetype overflow = firstOverflow(text, Width);
        if (overflow == 0) {
            lines.append(text);
            return lines;
        }
        const qsizetype lastBlank = text.lastIndexOf(Blank, overflow - 1) + 1;  // 1-based, 0 for none
        if (lastBlank > 0) {
            lines.append(text.left(lastBlank - 1));
            text = text.mid(lastBlank);
        } else if (overflow == 1) {
            lines.append(text.left(1));
            text = text.mid(1);
        } else {
            lines.append(text.left(overflow - 1) + QLatin1Char('-'));
            text = text.mid(overflow - 1);
        }
    }
}

} // namespace talvern
