#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>

namespace talvern {

// The process period as chosen on the login form, and the rules for its lists.
struct ProcessPeriod {
    std::int16_t year = 0;
    QString month;          // "01".."12"
    std::int16_t run = 0;   // 1..5

    static constexpr int firstYear = 2014;

    // The year list: firstYear up to the current year, as four-digit texts.
    static QStringList yearList(int currentYear);
    // "01 - January" .. "12 - December".
    static QStringList monthList();
    // "1st Run", and in December (of 2013 or later) also "2nd Run" .. "5th Run".
    static QStringList runList(const QString& yearText, const QString& monthText);

    // Reads the three list texts as typed or chosen: the year's four digits, the month's first
    // two characters, the run's first character. A value outside the rules gives the message
    // that says so, and nothing of it is used.
    static std::variant<ProcessPeriod, QString> parse(const QString& yearText, const QString& monthText,
                                                      const QString& runText, int currentYear);
};

} // namespace talvern
