#pragma once
#include "CardLayout.h"
#include <string>

namespace talvern {

// How messages name card columns: "CC", the first and the last column with two digits each
// ("CC 01-05", "CC 42-42").
std::string CardColumns(ColumnRange r);
void appendCardColumns(std::string& out, ColumnRange r);

// The record type is named with three digits for its first column: "CC 013-13" on payment,
// journal and salary cards, "CC 015-15" on stores issue cards; empty for the other types.
std::string recordTypeColumns(CardDataType type);

} // namespace talvern
