#pragma once
#include "JetValue.h"
#include "core/db/FieldConversion.h"
#include "core/db/Value.h"

namespace talvern::admin {

// The value a Jet field takes in a column of the given type (none: a column kept as text).
// Money stays exact (parsed from its text, never through a floating point); a date becomes
// yyyymmdd in a number column and its day-first text in a text column, and a text holding a
// day-first date becomes yyyymmdd in a number column. AdminError when the value does not fit.
db::Value jetFieldValue(const JetValue& value, db::FieldType type, const QString& field);

} // namespace talvern::admin
