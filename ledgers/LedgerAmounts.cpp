/*
 * Formats ledger amounts: a balance as its magnitude plus a CR or DR tag chosen by sign, and a
 * movement as signed grouped text in 16 characters.
 */
#include "LedgerAmounts.h"
#include "report/DetailLine.h"

namespace talvern {

QString BalanceTag(Currency balance)
{
    if (balance > Currency())
        return QStringLiteral(" CR");
    if (balance < Currency())
        return QStringLiteral(" DR");
    return QStringLiteral("   ");
}

QString BalanceColumn(Currency balance)
{
    // Negating a debit balance gives its magnitude, so -12.50 shows as 12.50 DR.
    return AmountColumn(balance < Currency() ? -balance : balance) + BalanceTag(balance);
}

QString MovementColumn(Currency amount) { return amount.toGrouped().rightJustified(16, QLatin1Char(' ')); }

} // namespace talvern
