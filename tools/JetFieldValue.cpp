/*
 * Turns one field read from a Jet file into the value stored in a target column. Nulls become an
 * empty value. Dates, and texts holding a day-first date, become a yyyymmdd number when the column
 * is Integer. Money keeps its exact parsed value, and everything else goes through the core field
 * conversion. A DbError from that conversion leaves as an AdminError carrying the same message.
 */
#include "JetFieldValue.h"
#include "AdminError.h"
#include "core/db/DbError.h"
#include <QDate>

namespace talvern::admin {

namespace {

std::int64_t dateNumber(const QDate& d)
{
    // Day 7 of month 3 adds 307 to year × 10000; the time of day plays no part.
    return std::int64_t(d.year()) * 10000 + d.month() * 100 + d.day();
}

std::optional<QDate> dayFirstDate(const QString& text)
{
    const QString t = text.trimmed();
    // The two-digit format is tried first; the second also accepts one-digit days and months,
    // which the first rejects.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

db::Value asField(const JetValue& value, db::FieldType type, const QString& field)
{
    const bool numberColumn = type == db::ColumnType::Integer;
    switch (value.type) {
    case JetType::DateTime:
        if (numberColumn)
            return db::number(dateNumber(jetDateTime(value.days).date()));
        return db::convertForField(db::text(jetDateText(value.days)), type, field);
    case JetType::Currency: {
        const Currency money = jetMoney(value);
        if (!type || type == db::ColumnType::Text || type == db::ColumnType::Memo)
            return db::text(money.toString());
        return db::convertForField(db::Value(money), type, field);
    }
    default:
        // Only non-number fields such as texts are tried as dates, so a number field such as 12
        // reaches the conversion unchanged.
        if (numberColumn && !isJetNumberType(value.type)) {
            if (const auto d = dayFirstDate(value.text))
                return db::number(dateNumber(*d));
        }
        return db::convertForField(db::text(jetValueText(value)), type, field);
    }
}

} // namespace

db::Value jetFieldValue(const JetValue& value, db::FieldType type, const QString& field)
{
    if (value.isNull)
        return db::Value();
    try {
        return asField(value, type, field);
    } catch (const db::DbError& e) {
        throw AdminError(e.message());
    }
}

} // namespace talvern::admin
