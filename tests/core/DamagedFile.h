#pragma once
#include <QFile>

// Overwrites the last page of a database file with bytes no page can hold, as a failing disk might
// leave it. The file's header and catalogue (its first page) stay sound, so it still opens.
inline bool damageLastPage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100)
        return false;
    int pageSize = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    if (pageSize == 1)
        pageSize = 65536;
    if (f.size() < 3 * pageSize)
        return false;
    return f.seek(f.size() - pageSize) && f.write(QByteArray(pageSize, '\xff')) == pageSize;
}
