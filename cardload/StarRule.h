#pragma once
#include "VoucherCard.h"

namespace talvern {

// Record type 8 (column 13) always carries free-text particulars: a "*" goes into column 59
// when it is not there already. A blank column 59 is replaced; otherwise columns 59-78 move one
// place right (column 79 is lost) and columns 80-83 stay. Applied to every card before its data
// type is recognised, except a stores issue card ("V" in column 6), whose column 13 is a digit
// of its year and whose column 59 lies in its quantity issued. Returns whether the card changed.
bool StarRule(VoucherCard& card);

} // namespace talvern
