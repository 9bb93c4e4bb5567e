#pragma once
#include "platform/testing/RecordingPrinter.h"
#include <QFile>
#include <QStringList>

// A printed page as its expected file holds it: one "y x U|- text" line per text, in the order printed.
inline QStringList placedTexts(const talvern::RecordingPrinter& printer, int page)
{
    QStringList lines;
    for (const auto& t : printer.textsOn(page))
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(t.y, 5)
                     .arg(t.x, 5)
                     .arg(t.underline ? QLatin1Char('U') : QLatin1Char('-'))
                     .arg(t.text);
    return lines;
}

// The lines of an expected file; empty when it is missing.
inline QStringList expectedLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
