#pragma once
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Reads a produced PDF with the poppler command-line tools, as a person opening the file would see it.
namespace pdfprobe {

int pageCount(const QString& pdf);
// Size of one page in points, as the file declares it.
QSizeF pageSizePoints(const QString& pdf, int page);
// The text of one page, laid out as on paper.
QString pageText(const QString& pdf, int page);
// Words of one page with their boxes in points from the top-left corner.
struct Word {
    QString text;
    QRectF box;
};
QList<Word> words(const QString& pdf, int page);
// Names of the fonts the file embeds.
QStringList fontNames(const QString& pdf);
// One page rendered in grey at the given resolution.
QImage render(const QString& pdf, int page, int dpi);

} // namespace pdfprobe
