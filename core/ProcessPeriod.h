#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>

namespace talvern {

// The process period as chosen on the login form, the rules for its lists, and what every run and
// report derives from it. The login makes it once and the program-wide state holds it.
struct ProcessPeriod {
    std::int16_t year = 0;
    QString month;          // "01".."12"
    std::int16_t run = 0;   // 1..5
    // The run of the period this one follows: the run before at login, and after a trial-balance
    // pass of a first run the run of the last period computed.
    std::int16_t previousRun = 0;

    // A four-digit year, a month "01".."12" and a run 1..5, as every period the login makes; any
    // other has no month to read, clear or store.
    bool valid() const;

    int monthNumber() const { return month.toInt(); }
    // The month as stored vouchers are dated in it: 201405 for May 2014.
    std::int64_t yyyymm() const { return std::int64_t(year) * 100 + monthNumber(); }
    // The year, the two-digit month and the run digit one after the other: 2014051 for the first
    // run of May 2014. Trial balance rows are keyed on it.
    std::int64_t key() const { return yyyymm() * 10 + run; }
    // The run as KovData's SuppNo holds it.
    QString runText() const { return QString::number(run); }
    // The period this one follows: for a first run the month before (December of the year before
    // for January), for runs 2 to 5 the same month; its run is previousRun.
    ProcessPeriod previous() const;
    // The month's entry of MonthNames ("June"), empty when the list has none.
    QString monthName(const QStringList& monthNames) const;
    // "June 2026", as titles and captions name the period; the forms' month labels show it in capitals.
    QString monthAndYear(const QStringList& monthNames) const;
    // "1st Run" .. "5th Run", as the run list offers it; empty for any other run.
    QString runName() const;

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
