#pragma once
#include "core/db/Statement.h"
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace talvern::trialbalance {

// Reading the current row of a running query column by column, without a text per value where the
// bytes will do: the steps stream hundreds of thousands of rows.

inline std::string_view bytesOf(const db::Statement& row, int column) { return row.columnBytes(column).value_or(std::string_view()); }

inline QString textOf(const db::Statement& row, int column)
{
    const std::string_view b = bytesOf(row, column);
    return QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
}

// The first character of a one-character field, a blank when it is empty.
inline QChar firstCharOf(const db::Statement& row, int column)
{
    const std::string_view b = bytesOf(row, column);
    if (b.empty())
        return QLatin1Char(' ');
    if (static_cast<unsigned char>(b.front()) < 128)
        return QLatin1Char(b.front());
    return textOf(row, column).front();
}

// Remembers the bytes of some leading columns of the last row, to tell when they change.
class RawColumns {
public:
    explicit RawColumns(int count) : columns_(static_cast<size_t>(count)) {}

    // True on the first row and whenever one of the columns differs from the row before.
    bool changed(const db::Statement& row)
    {
        bool same = seen_;
        for (size_t c = 0; c < columns_.size() && same; ++c)
            same = bytesOf(row, static_cast<int>(c)) == columns_[c];
        if (same)
            return false;
        for (size_t c = 0; c < columns_.size(); ++c)
            columns_[c].assign(bytesOf(row, static_cast<int>(c)));
        seen_ = true;
        return true;
    }

private:
    std::vector<std::string> columns_;
    bool seen_ = false;
};

} // namespace talvern::trialbalance
