#pragma once
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace talvern {

// Cards, codes and messages are held one byte a character (Latin-1); these carry them to Qt's
// texts and back.
inline QString latin1Text(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string latin1Bytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace talvern
