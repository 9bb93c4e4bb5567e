#pragma once
#include "core/Kov1State.h"
#include "dailyproofs/DetailLine.h"
#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <vector>

namespace talvern {

// Kinds of account by the first five characters of the code: a bank account ("01754", a D or C and
// the two-character bank code), a stock account ("01641" to "01642"), or any other.
enum class AccountKind { Bank, Inventory, Other };
AccountKind accountKindOf(const QString& accountKey);

// A voucher as the fund and budget report lists it: a voucher line and its data type.
struct AccountVoucher : VoucherLine {
    QString DataType;
};

// The run's vouchers of the process month, read once and found per account in memory:
//   bank account     the receipts and payments of its bank (the last two characters of the code),
//                    by BankCode, ObjClass, VoucherNo
//   stock account    the vouchers whose ChartCd or InvCode is the code, by InvCode, ObjClass, VoucherNo
//   other account    the vouchers whose ChartCd is the code, by ChartCd, ObjClass, VoucherNo
// Texts compare as the table compares them (letter case aside); equal vouchers come in load order.
// The rows are kept packed (about 150 bytes a voucher) until an account asks for them.
class MonthVouchers {
public:
    // A missing or broken database file throws db::DbError.
    MonthVouchers(const QString& database, const Kov1State& state);

    // The account's vouchers in its order; `accountKey` is the code without trailing blanks.
    std::vector<AccountVoucher> forAccount(const QString& accountKey) const;

private:
    AccountVoucher unpack(std::uint32_t row) const;
    const std::vector<std::uint32_t>* find(const QHash<QByteArray, std::vector<std::uint32_t>>& index,
                                           const QString& key) const;

    std::vector<char> bytes_;
    std::vector<std::uint64_t> rowAt_;   // offset of each voucher's fields, in load order
    std::vector<std::int64_t> amounts_;  // ten-thousandths
    QHash<QByteArray, std::vector<std::uint32_t>> byChart_;
    QHash<QByteArray, std::vector<std::uint32_t>> byInvCode_;
    QHash<QByteArray, std::vector<std::uint32_t>> byBank_;  // receipts and payments only
};

} // namespace talvern
