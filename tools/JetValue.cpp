/*
 * Turns raw Jet fields into calendar dates, exact money and the text kept in text columns.
 */
#include "JetValue.h"
#include "AdminError.h"
#include <cmath>

namespace talvern::admin {

QDateTime jetDateTime(double days)
{
    // The whole part counts days from the epoch (negative before it); the fraction is always
    // the time of day, also for days before the epoch.
    double whole = std::trunc(days);
    // Example: -1.25 has whole part -1 and a quarter-day fraction, 21600 seconds: 06:00 on the day
    // before the epoch. 0.9999999 rounds to 86400 seconds, which becomes midnight of the next day.
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += days < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)));
}

QString jetDateText(double days)
{
    const QDateTime dt = jetDateTime(days);
    const bool noTime = dt.time() == QTime(0, 0);
    // A time on the epoch day is written alone; midnight on any day, the epoch included, gives the
    // date alone.
    if (dt.date() == QDate(1899, 12, 30) && !noTime)
        return dt.time().toString(QStringLiteral("HH:mm:ss"));
    if (noTime)
        return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

bool isJetNumberType(JetType type)
{
    switch (type) {
    case JetType::Boolean:
    case JetType::Byte:
    case JetType::Integer:
    case JetType::LongInteger:
    case JetType::Single:
    case JetType::Double:
    case JetType::Numeric:
        // Currency and DateTime are not counted, so callers must handle them before relying on
        // this test.
        return true;
    default:
        return false;
    }
}

Currency jetMoney(const JetValue& value)
{
    const auto money = Currency::parse(value.text);
    if (!money)
        throw AdminError(QStringLiteral("the money value \"%1\" cannot be read exactly").arg(value.text));
    return *money;
}

QString jetValueText(const JetValue& value)
{
    if (value.isNull)
        return QString();
    switch (value.type) {
    case JetType::DateTime:
        return jetDateText(value.days);
    case JetType::Currency:
        return jetMoney(value).toString();
    case JetType::Binary:
    case JetType::Ole:
        // Bytes 0x0A and 0xFF become "0AFF".
        return QString::fromLatin1(value.bytes.toHex().toUpper());
    default:
        return value.text;
    }
}

} // namespace talvern::admin
