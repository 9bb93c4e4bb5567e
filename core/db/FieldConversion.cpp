/*
 * Converts between what a column stores and the Value a field of a given ColumnType should hold.
 * readField turns a stored column into the field's type, convertForField and textForField make a
 * value fit for writing, and valueText renders any value as text. A field without a type (an
 * expression) passes values through as stored. Each refusal is a DbError numbered ConversionError
 * that names the field, the kind of value wanted, and the offending text.
 */
#include "FieldConversion.h"
#include "DbError.h"
#include "Statement.h"
#include <cmath>
#include <limits>

namespace talvern::db {

namespace {

[[noreturn]] void conversionError(const QString& field, const QString& text, const char* wanted)
{
    throw DbError(QStringLiteral("Data type conversion error: field %1 needs %2, not \"%3\"")
                      .arg(field, QLatin1String(wanted), text),
                  DbErrorNumber::ConversionError);
}

QString realText(double d)
{
    // Fifteen significant digits keep short decimals short: 0.1 gives "0.1", and 1e20 gives
    // "1e+20".
    return QString::number(d, 'g', 15);
}

bool fitsInt64(double d)
{
    // -2^63 is exact as a double and in range. 2^63 is excluded because the int64 maximum has no
    // exact double, so a cast of any value passing this test is defined.
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}

std::optional<Currency> currencyFromReal(double d)
{
    // std::round takes halves away from zero. A NaN or infinite input, or a result outside int64,
    // gives nullopt.
    const double units = std::round(d * Currency::UnitsPerWhole);
    if (!std::isfinite(units) || !fitsInt64(units))
        return std::nullopt;
    return Currency::fromUnits(static_cast<std::int64_t>(units));
}

} // namespace

QString valueText(const Value& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* n = std::get_if<std::int64_t>(&value))
        return QString::number(*n);
    if (const auto* c = std::get_if<Currency>(&value))
        return c->toString();
    if (const auto* d = std::get_if<double>(&value))
        return realText(*d);
    // Null, and any alternative not listed above, gives an empty text.
    return QString();
}

Value readField(const Statement& st, int column, FieldType type)
{
    const StoredType stored = st.columnType(column);
    // A stored Null stays Null whatever the field's type.
    if (stored == StoredType::Null)
        return Value();
    if (!type)
        return st.columnValue(column);
    switch (*type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        // Text and Memo fields are always read as text, even when a number is stored.
        return Value(st.columnText(column));
    case ColumnType::Integer:
        if (stored == StoredType::Integer)
            return Value(st.columnInt64(column));
        // Only a stored integer is read as Integer; a stored real such as 2.5 comes back as
        // stored.
        return st.columnValue(column);
    case ColumnType::Currency:
        // columnAmount is tried first, then a stored real rounded to units, then a stored text
        // parsed as an amount. When none of these works, the value comes back as stored.
        if (const auto c = st.columnAmount(column))
            return Value(*c);
        if (stored == StoredType::Real) {
            if (const auto c = currencyFromReal(st.columnDouble(column)))
                return Value(*c);
        }
        if (stored == StoredType::Text) {
            if (const auto c = Currency::parse(st.columnText(column)))
                return Value(*c);
        }
        return st.columnValue(column);
    case ColumnType::Real:
        // Stored integers are widened to double; text or blobs come back as stored.
        if (stored == StoredType::Integer || stored == StoredType::Real)
            return Value(st.columnDouble(column));
        return st.columnValue(column);
    }
    // Any other column type is read as stored.
    return st.columnValue(column);
}

Value textForField(const QString& text, FieldType type, const QString& field)
{
    // Text fields and untyped fields keep the text exactly as given, blanks and surrounding spaces
    // included.
    if (!type || *type == ColumnType::Text || *type == ColumnType::Memo)
        return Value(text);
    const QString trimmed = text.trimmed();
    // A blank or all-space text stores Null in a number field.
    if (trimmed.isEmpty())
        return Value();
    switch (*type) {
    case ColumnType::Integer: {
        bool ok = false;
        // toLongLong refuses fractions such as "2.5" and values outside 64 bits. The error shows
        // the text as given, before trimming.
        const qlonglong n = trimmed.toLongLong(&ok);
        if (!ok)
            conversionError(field, text, "a whole number");
        return Value(static_cast<std::int64_t>(n));
    }
    case ColumnType::Currency: {
        const auto c = Currency::parse(trimmed);
        if (!c)
            conversionError(field, text, "an amount");
        return Value(*c);
    }
    case ColumnType::Real: {
        bool ok = false;
        const double d = trimmed.toDouble(&ok);
        if (!ok)
            conversionError(field, text, "a number");
        return Value(d);
    }
    default:
        return Value(text);
    }
}

Value convertForField(const Value& value, FieldType type, const QString& field)
{
    // Null and untyped values are returned unchanged.
    if (isNull(value) || !type)
        return value;
    // A text takes the same path as typed input, so blank becomes Null and non-numbers are
    // refused.
    if (const auto* s = std::get_if<QString>(&value))
        return textForField(*s, type, field);
    switch (*type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        return Value(valueText(value));
    case ColumnType::Integer:
        if (std::holds_alternative<std::int64_t>(value))
            return value;
        if (const auto* c = std::get_if<Currency>(&value)) {
            // Only whole amounts convert to an Integer field, by dividing the units by
            // UnitsPerWhole.
            if (c->units() % Currency::UnitsPerWhole != 0)
                conversionError(field, c->toString(), "a whole number");
            return Value(c->units() / Currency::UnitsPerWhole);
        }
        if (const auto* d = std::get_if<double>(&value)) {
            // 3.0 gives 3, while 3.5 is refused. A NaN fails the trunc comparison and is refused
            // as well.
            if (std::trunc(*d) != *d || !fitsInt64(*d))
                conversionError(field, realText(*d), "a whole number");
            return Value(static_cast<std::int64_t>(*d));
        }
        break;
    case ColumnType::Currency:
        if (std::holds_alternative<Currency>(value))
            return value;
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            // These bounds keep n times UnitsPerWhole within int64 before the amount is made.
            if (*n > std::numeric_limits<std::int64_t>::max() / Currency::UnitsPerWhole
                || *n < std::numeric_limits<std::int64_t>::min() / Currency::UnitsPerWhole)
                conversionError(field, QString::number(*n), "an amount");
            return Value(Currency::fromWhole(*n));
        }
        if (const auto* d = std::get_if<double>(&value)) {
            const auto c = currencyFromReal(*d);
            if (!c)
                conversionError(field, realText(*d), "an amount");
            return Value(*c);
        }
        break;
    case ColumnType::Real:
        // Integers and amounts become doubles; an amount is divided into whole units.
        if (const auto* n = std::get_if<std::int64_t>(&value))
            return Value(static_cast<double>(*n));
        if (const auto* c = std::get_if<Currency>(&value))
            return Value(static_cast<double>(c->units()) / Currency::UnitsPerWhole);
        return value;
    }
    // Combinations not handled above, for example an Integer field given a value of another
    // alternative, keep the value unchanged.
    return value;
}

} // namespace talvern::db
