#pragma once
#include "core/db/Currency.h"
#include <QString>

namespace talvern {

// The amount texts of the general ledger. Balances are credit-positive, as the trial balance keeps them.

// " CR" above zero, " DR" below zero, three blanks at zero.
QString BalanceTag(Currency balance);
// A balance as its magnitude in the 18-character amount column, then its BalanceTag (21 characters).
QString BalanceColumn(Currency balance);
// A debit or credit: "#,###,###,##0.00" right-aligned in 16 characters, the sign kept, no tag. An
// amount that needs more keeps every digit and widens its field.
QString MovementColumn(Currency amount);

} // namespace talvern
