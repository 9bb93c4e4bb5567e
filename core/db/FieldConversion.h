#pragma once
#include "Schema.h"
#include "Value.h"
#include <QString>
#include <optional>

namespace talvern::db {

class Statement;

// The type a field of a record source holds; none for an expression, whose values are taken as stored.
using FieldType = std::optional<ColumnType>;

// A field as text: Null gives "", a number its decimal digits, a Currency amount Currency::toString().
QString valueText(const Value& value);

// Column `column` of the statement's current row, as a value of the field's type.
Value readField(const Statement& statement, int column, FieldType type);

// A value (or a text) made fit for a field of the given type; DbError (conversion error) when it
// cannot be: a text that is not a number for a number field, a fraction for a whole-number field.
// A blank text stores Null in a number field.
Value convertForField(const Value& value, FieldType type, const QString& field);
Value textForField(const QString& text, FieldType type, const QString& field);

} // namespace talvern::db
