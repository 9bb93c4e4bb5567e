/*
 * Applies the rules for the login's process period. It decides which year, month and run texts the
 * lists offer, and how parse reads and checks the chosen texts. It also gives what a valid period
 * derives: its display names and the period before it. parse is the only code here that builds a
 * period from text and sets previousRun, which previous() then uses to step back.
 */
#include "ProcessPeriod.h"
#include "Kov1.h"

namespace talvern {

bool ProcessPeriod::valid() const
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The two-digit check comes first because toInt would also read "5" or " 5" as May.
    if (month.size() != 2 || !digit(month[0]) || !digit(month[1]))
        return false;
    const int m = monthNumber();
    return m >= 1 && m <= 12 && year >= 1000 && year <= 9999 && run >= 1 && run <= 5;
}

ProcessPeriod ProcessPeriod::previous() const
{
    ProcessPeriod p = *this;
    // Only a first run moves to the month before. Runs 2 to 5 stay in December of the same year.
    if (run == 1) {
        const int m = monthNumber();
        if (m == 1)
            --p.year;
        // January 2015 run 1 gives year 2014, month "12"; March gives "02".
        p.month = QStringLiteral("%1").arg(m == 1 ? 12 : m - 1, 2, 10, QLatin1Char('0'));
    }
    p.run = previousRun;
    // previousRun is cleared, so stepping back twice gives run 0, which valid() refuses.
    p.previousRun = 0;
    return p;
}

QString ProcessPeriod::monthName(const QStringList& monthNames) const
{
    const int m = monthNumber();
    // Index 0 is passed over: month 1 reads monthNames[1], so the list needs a leading entry to
    // hold twelve names.
    return m > 0 && m < monthNames.size() ? monthNames[m] : QString();
}

QString ProcessPeriod::monthAndYear(const QStringList& monthNames) const
{
    return monthName(monthNames) + QLatin1Char(' ') + QString::number(year);
}

namespace {
QString nameOfRun(int run)
{
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
    return run >= 1 && run <= 5 ? QString::fromLatin1(ordinals[run - 1]) + QStringLiteral(" Run") : QString();
}
} // namespace

QString ProcessPeriod::runName() const { return nameOfRun(run); }

QStringList ProcessPeriod::yearList(int currentYear)
{
    QStringList years;
    // Empty when currentYear is before firstYear.
    for (int year = firstYear; year <= currentYear; ++year)
        years << QString::number(year);
    return years;
}

QStringList ProcessPeriod::monthList()
{
    return {QStringLiteral("01 - January"), QStringLiteral("02 - February"), QStringLiteral("03 - March"),
            QStringLiteral("04 - April"),   QStringLiteral("05 - May"),      QStringLiteral("06 - June"),
            QStringLiteral("07 - July"),    QStringLiteral("08 - August"),   QStringLiteral("09 - September"),
            QStringLiteral("10 - October"), QStringLiteral("11 - November"), QStringLiteral("12 - December")};
}

QStringList ProcessPeriod::runList(const QString& yearText, const QString& monthText)
{
    QStringList runs{nameOfRun(1)};
    bool yearIsNumber = false;
    const int year = yearText.trimmed().toInt(&yearIsNumber);
    // Only the month's first two characters are looked at, so "12 - December" qualifies. Any
    // numeric year from 2013 on does too.
    if (yearIsNumber && year >= 2013 && monthText.left(2) == QStringLiteral("12"))
        for (int run = 2; run <= 5; ++run)
            runs << nameOfRun(run);
    return runs;
}

std::variant<ProcessPeriod, QString> ProcessPeriod::parse(const QString& yearText, const QString& monthText,
                                                          const QString& runText, int currentYear)
{
    const QString yearDigits = yearText.trimmed();
    // The value is only trusted after the size and digit checks in the next line pass.
    const int year = yearDigits.toInt();
    if (yearDigits.size() != 4 || IsAllDigits(yearDigits) != 1 || year < firstYear || year > currentYear)
        return QStringLiteral("Process Year must be a year from %1 to %2").arg(firstYear).arg(currentYear);

    // "05 - May" gives "05". A typed "5" gives "5", which fails the size test.
    const QString month = monthText.left(2);
    const int monthNumber = month.toInt();
    if (month.size() != 2 || IsAllDigits(month) != 1 || monthNumber < 1 || monthNumber > 12)
        return QStringLiteral("Process Month must be from 01 to 12");

    // "3rd Run" gives "3". An empty run text gives an empty string and the run message.
    const QString runDigit = runText.trimmed().left(1);
    const int run = runDigit.toInt();
    const int lastRun = month == QStringLiteral("12") ? 5 : 1;
    if (runDigit.size() != 1 || IsAllDigits(runDigit) != 1 || run < 1 || run > lastRun)
        return QStringLiteral("Run in the Month must be 1st Run (2nd to 5th Run in December only)");

    ProcessPeriod period;
    period.year = static_cast<std::int16_t>(year);
    period.month = month;
    period.run = static_cast<std::int16_t>(run);
    // Run 1 gets previousRun 1; run 3 gets 2.
    period.previousRun = static_cast<std::int16_t>(run > 1 ? run - 1 : 1);
    return period;
}

} // namespace talvern
