/*
 * Reads a produced PDF through the poppler command-line tools pdfinfo, pdftotext, pdffonts and
 * pdftoppm, and parses what they write to standard output. Every query starts one tool through
 * run, which waits up to a minute. A tool that fails marks the current test as failed and yields
 * empty text, so callers get -1, an empty size, an empty list or a null image. Page numbers go to
 * both -f and -l, which limits each tool to that single page.
 */
#include "tests/support/PdfProbe.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace pdfprobe {

namespace {
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash or a non-zero exit all record a failure with the tool's error output; the
    // caller still continues with the empty result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageArgument(int page) { return QString::number(page); }
} // namespace

int pageCount(const QString& pdf)
{
    // MultilineOption lets ^ match the start of the "Pages:" line anywhere in the output; -1 means
    // the line was not found.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pageSizePoints(const QString& pdf, int page)
{
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), pageArgument(page), QStringLiteral("-l"), pageArgument(page), pdf});
    // Takes the first "W x H pts" match with decimals allowed: "612 x 792 pts" gives QSizeF(612,
    // 792).
    const auto match = QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString pageText(const QString& pdf, int page)
{
    // "-" sends the text to standard output; -layout keeps the columns' positions.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), pageArgument(page),
                                             QStringLiteral("-l"), pageArgument(page), pdf, QStringLiteral("-")});
}

QList<Word> words(const QString& pdf, int page)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), pageArgument(page),
                                                           QStringLiteral("-l"), pageArgument(page), pdf, QStringLiteral("-")});
    // Compiled once and reused; the word text is taken as it stands between the tags, without
    // unescaping.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> out;
    for (const auto& m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        out.append(Word{m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return out;
}

QStringList fontNames(const QString& pdf)
{
    QStringList names;
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Starts at the third line, after the table's heading and rule, and keeps only the first
    // whitespace-separated column.
    for (qsizetype i = 2; i < lines.size(); ++i)
        names.append(lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
    return names;
}

QImage render(const QString& pdf, int page, int dpi)
{
    // The temporary folder is removed on return, but the image is loaded before that; -singlefile
    // makes the output exactly stem plus ".png".
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), pageArgument(page),
                                     QStringLiteral("-l"), pageArgument(page), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace pdfprobe
