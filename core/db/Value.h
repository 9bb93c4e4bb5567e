#pragma once
#include "Currency.h"
#include <QString>
#include <cstdint>
#include <variant>

namespace talvern::db {

// A field value or a bound parameter: Null, a whole number, a Currency amount, a real or a text.
using Value = std::variant<std::monostate, std::int64_t, Currency, double, QString>;

inline Value text(const QString& s) { return Value(s); }
inline Value number(std::int64_t n) { return Value(n); }
inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace talvern::db
