#pragma once
#include "DemoSize.h"
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace talvern::admin {

struct DemoAccount {
    enum class Kind { Income, Personnel, Overhead, Capital, Bank, Stock, OldCode, Merged };
    QString OldChartCode;
    QString NewChartCode;
    QString ChartTitle;
    QString Tag1;
    Kind kind = Kind::Overhead;
};

struct DemoSupplier {
    QString SupplierCode_S;
    QString SupplierTitle_S;  // name and address on separate lines
    int ID = 0;
};

// A user of the demo: the accountant or a data-entry operator.
struct DemoUser {
    QString UserCode_U;
    QString UserCode2_U;   // operator code in KovData.RecPos
    QString Surname_U;
    QString Othernames_U;
    QString AccessCode_U;
    QString UserType_U;    // "1" for an operator
    QString initials;      // the first letters of the first two other names: the card file's extension
};

// The reference data of the demo: the chart of accounts, the suppliers, the banks and the users.
// The chart holds accounts in the code formats the card validators, the merged-code table and
// the trial balance rely on: nine-digit fund (2), cost-centre (3) and expense (4) codes; the bank
// contra accounts "01754D"/"01754C" and the bank code (and "0175431" for bank 02); every stock
// account of the stores-issue table; and the old six-character codes with their merged codes.
class DemoReference {
public:
    DemoReference(const DemoSize& size, std::uint64_t seed);

    const std::vector<DemoAccount>& accounts() const { return accounts_; }
    const std::vector<DemoSupplier>& suppliers() const { return suppliers_; }
    const DemoUser& accountant() const { return accountant_; }
    const std::vector<DemoUser>& operators() const { return operators_; }
    // The banks the cards use, each with a contra account in the chart.
    static const std::vector<std::string>& bankCodes();

    // Codes for the cards, by what an account is for.
    std::vector<std::string> codesOf(DemoAccount::Kind kind) const;

private:
    std::vector<DemoAccount> accounts_;
    std::vector<DemoSupplier> suppliers_;
    DemoUser accountant_;
    std::vector<DemoUser> operators_;
};

} // namespace talvern::admin
