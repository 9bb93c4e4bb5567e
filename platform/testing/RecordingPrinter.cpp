/*
 * Records each print and printImage call with its job, page, position and font state instead of
 * drawing, and measures text with fixed Courier New metrics scaled by the font size. newPage and
 * endDocument only move the page and job counters and reset the position, so tests can look up
 * texts by page and job afterwards. A job counts as printed only when at least one text or image
 * carries its number.
 */
#include "RecordingPrinter.h"
#include <cmath>

namespace talvern {

namespace {
// A point is 20 twips; Courier New's advance is 1229 and its line height 2320 units of a 2048 em.
int emFraction(double points, int units, qsizetype count)
{
    // Example: 5 characters at 10 points give 10*20*1229*5/2048 = 600.09, rounded to 600 twips;
    // one 10-point line is 10*20*2320/2048 = 226.56, so 227.
    return static_cast<int>(std::lround(points * 20.0 * units * static_cast<double>(count) / 2048.0));
}
} // namespace

int RecordingPrinter::textWidth(const QString& text) const { return emFraction(fontSize(), 1229, text.size()); }

int RecordingPrinter::textHeight(const QString&) const { return emFraction(fontSize(), 2320, 1); }

void RecordingPrinter::print(const QString& text)
{
    texts_.append(PlacedText{job_, page_, currentX(), currentY(), text, fontName(), fontSize(), fontBold(),
                             fontItalic(), fontUnderline(), orientation()});
    setCurrentX(currentX() + textWidth(text));
}

void RecordingPrinter::printImage(const QImage& image, int widthTwips, int heightTwips)
{
    // Unlike print, an image leaves the current position where it was.
    images_.append(PlacedImage{job_, page_, currentX(), currentY(), widthTwips, heightTwips, image});
}

void RecordingPrinter::newPage()
{
    ++newPageCalls_;
    // Every call counts a page, even one made before anything was printed.
    ++page_;
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingPrinter::endDocument()
{
    // Scans all records for the current job number; a job with neither text nor image leaves
    // lastOutput empty and printedJobs unchanged, but still counts as ended.
    bool printedAny = false;
    for (const auto& t : texts_)
        printedAny = printedAny || t.job == job_;
    for (const auto& i : images_)
        printedAny = printedAny || i.job == job_;
    lastOutput_ = printedAny ? QStringLiteral("recording:%1").arg(jobName_) : QString();
    printedJobs_ += printedAny ? 1 : 0;
    ++jobsEnded_;
    ++job_;
    page_ = 1;
    setCurrentX(0);
    setCurrentY(0);
}

QList<RecordingPrinter::PlacedText> RecordingPrinter::textsOn(int page, int job) const
{
    QList<PlacedText> out;
    for (const auto& t : texts_)
        if (t.page == page && t.job == job)
            out.append(t);
    return out;
}

int RecordingPrinter::sheetsPrinted(int job) const
{
    // The highest page that holds text, not a count: texts on pages 1 and 3 give 3. Images are not
    // looked at, and a job without text gives 0.
    int highest = 0;
    for (const auto& t : texts_)
        if (t.job == job && t.page > highest)
            highest = t.page;
    return highest;
}

void RecordingPrinter::clear()
{
    texts_.clear();
    images_.clear();
    job_ = 1;
    page_ = 1;
    jobsEnded_ = 0;
    newPageCalls_ = 0;
    lastOutput_.clear();
}

} // namespace talvern
