#pragma once
#include "report/DetailLine.h"
#include "report/ReportRoutines.h"
#include <array>
#include <optional>

namespace talvern {

// KOV07V: the month's stores issue lines in CRIV number order, each voucher's total on its last line,
// then the summary: the total debit of all users and the amounts issued per sub-account of the
// inventory (01641) and clearing (01642) accounts. An empty period prints nothing.
ReportOutcome PrintStoresIssueListing(const ReportSelection& selection, const ReportServices& services);

// The 104-character line of a stores issue line (95 when it has no stock account). `voucherTotal` is
// given on the voucher's last line, whose TOTAL column shows its magnitude. A quantity or rate that
// is not a number stops the report (std::runtime_error).
QString BuildStoresIssueLine(const VoucherLine& line, std::optional<Currency> voucherTotal);

// What the summary lists: the net of every line (credit-positive) and the amounts issued against each
// sub-account of the two stock accounts, whatever their DR/CR.
struct StoresIssueSums {
    Currency GrandTotal;
    std::array<Currency, 100> InvAmounts{};
    std::array<Currency, 100> ClrAmounts{};
    std::array<bool, 100> InvUsed{};
    std::array<bool, 100> ClrUsed{};

    // Adds a line to the sums. A stock account whose sub-account is not a number stops the report
    // (std::runtime_error).
    void add(const VoucherLine& line);
};

// The summary's texts.
QString TotalDebitText(Currency grandTotal);
QString InventoryLine(int subAccount, Currency amount);
QString ClearingLine(int subAccount, Currency amount);
QString TotalCreditsText(Currency totalCredits, bool display);

} // namespace talvern
