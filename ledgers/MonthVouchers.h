#pragma once
#include "core/Kov1State.h"
#include "report/VoucherLine.h"
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <memory>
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
// The month is read as every month reader reads it (db::KovDataMonth), in parallel parts when it is
// large; the rows are kept packed (about 150 bytes a voucher) in blocks that never move, and an
// account's vouchers are handed out as row numbers, their fields read in place.
class MonthVouchers {
public:
    // The fields of a voucher, in the order they are packed (the sort keys first).
    enum Field {
        ObjClass, VoucherNo, InvCode, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, DRCR, OtherFields, RecPos,
        BatchNo, SectionCode, ClerkNo, DataType, FieldCount
    };
    // A voucher's fields as the file holds them (UTF-8), valid while the MonthVouchers lives.
    using Fields = std::array<QByteArrayView, FieldCount>;

    // A missing or broken database file throws db::DbError. parts: as db::KovDataMonth::readInParts
    // takes it (0 chooses by the month's size).
    MonthVouchers(const QString& database, const Kov1State& state, int parts = 0);
    ~MonthVouchers();
    MonthVouchers(const MonthVouchers&) = delete;
    MonthVouchers& operator=(const MonthVouchers&) = delete;

    // The account's vouchers in its order, as row numbers; `accountKey` is the code without trailing blanks.
    std::vector<std::uint32_t> rowsFor(const QString& accountKey) const;

    Fields fields(std::uint32_t row) const;
    // Asks the processor for a row's fields ahead of fields(): an account's rows lie far apart.
    void prefetch(std::uint32_t row) const
    {
        const char* at = entries_[row].row;
        for (int line = 0; line < 3; ++line)
            __builtin_prefetch(at + 64 * line);
    }
    Currency amount(std::uint32_t row) const { return Currency::fromUnits(entries_[row].amount); }
    // The voucher with every field as text.
    AccountVoucher voucher(std::uint32_t row) const;

private:
    struct Entry {
        const char* row = nullptr;  // the packed fields
        std::int64_t amount = 0;    // ten-thousandths
        // ObjClass and VoucherNo folded into one number that orders as they do, when they fit; 0 if not.
        std::uint64_t shortKey = 0;
        bool plainKeys = false;     // ObjClass, VoucherNo and InvCode are ASCII
    };
    struct Part;
    bool before(const Entry& a, const Entry& b, bool byInvCode) const;

    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<Entry> entries_;
};

} // namespace talvern
