#pragma once
#include "CardLayout.h"
#include "VoucherCard.h"
#include "core/db/Currency.h"
#include <cstdint>
#include <optional>
#include <string>

namespace talvern {

// Builds cards of each data type from field values, laid out as an operator types them. With
// codes that the chart and the supplier list hold, a date in the process period and the
// defaults below, every card it builds passes its validator; a faulty card is made by placing
// a wrong text over a field afterwards (VoucherCard::place).
class CardFactory {
public:
    // A payment's four structured particulars, in place of free text.
    struct PaymentParticulars {
        std::int32_t lpoNo = 1;
        std::int32_t invoiceNo = 1;
        std::int32_t srvNo = 1;
        std::string supplierCode;   // five characters as stored in Suppliers
    };

    // Receipt, payment, journal and salary cards.
    struct CashFields {
        std::int32_t voucherNo = 1;        // after the type letter: 4 digits; salary: 5 digits, above 0
        std::string bankCode = "01";       // receipt and payment; journal and salary always get "00"
        std::int32_t chequeNo = 1;         // salary always gets 00000
        char recordType = 0;               // 0: receipt 9, payment 1, journal 5, salary 3
        std::int32_t date = 20240101;      // yyyymmdd
        std::string account;               // a NewChartCode, placed from column 22
        Currency amount = Currency::fromCents(100);  // whole cents, 9 integer digits at most
        bool credit = false;
        std::string name = "PAYEE NAME";   // columns 43-58; not on a journal
        std::string particulars = "PARTICULARS";  // free text behind "*" in column 59; a journal's narration
        std::optional<PaymentParticulars> structured;  // payments only
        std::optional<int> batch;          // unset: the date's month, which a salary card needs
        char section = 'A';
        char clerk = '1';
    };

    // Stores issue (CRIV) cards; the value is quantity issued times rate.
    struct StoresIssueFields {
        std::int32_t crivNo = 1;           // 5 digits, followed by "V"
        std::int32_t date = 20240101;      // yyyymmdd
        std::string description = "STATIONERY";
        std::string unit = "EA";
        std::int32_t qtyRequired = 1;
        std::int32_t classItemNo = 1001;   // one with a stock account
        std::string account;               // a NewChartCode, placed from column 48
        std::int32_t qtyIssued = 1;
        Currency rate = Currency::fromCents(100);
        std::optional<int> batch;          // unset: the date's month
        char section = 'A';
        char clerk = '1';
    };

    static VoucherCard receipt(const CashFields& f);
    static VoucherCard payment(const CashFields& f);
    static VoucherCard journal(const CashFields& f);
    static VoucherCard salary(const CashFields& f);
    static VoucherCard storesIssue(const StoresIssueFields& f);

    // A number zero-filled to `width` digits (only its last `width` digits when longer).
    static std::string digits(std::int64_t n, int width);
    // Whole cents as `width` digits with two implied decimals.
    static std::string impliedDecimals(Currency amount, int width);

private:
    static VoucherCard cashCard(CardDataType type, const CashFields& f);
};

} // namespace talvern
