#pragma once
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <string>

namespace talvern::db {

// The engine compares the system's text columns by its NOCASE collation: the letters A-Z as a-z,
// every other byte as it is, a text before any longer text it begins. What is ordered, grouped or
// looked up in memory instead of by the engine folds and compares the same way, so it agrees with
// what the engine would have returned.

constexpr char noCaseFolded(char b) { return b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b; }

// -1, 0 or 1.
inline int compareNoCase(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(noCaseFolded(a[i]));
        const auto y = static_cast<unsigned char>(noCaseFolded(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

inline bool equalNoCase(QByteArrayView a, QByteArrayView b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }

// Appends the text's bytes folded, as a key that is equal for texts the engine takes as equal.
inline void appendNoCaseKey(std::string& key, QByteArrayView bytes)
{
    for (const char b : bytes)
        key.push_back(noCaseFolded(b));
}

// The same key for a text held as a QString.
inline QString noCaseKey(const QString& text)
{
    QString key = text;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}

} // namespace talvern::db
