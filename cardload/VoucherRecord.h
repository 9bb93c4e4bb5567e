#pragma once
#include "CardLayout.h"
#include "VoucherCard.h"
#include "core/db/Currency.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvern {

// One KovData row of an accepted card, as the load run stores it in the DATN file; the MDAN copy
// differs only in ChartCd (MergedChart). Texts are the card's own bytes (Latin-1). A field left
// nullopt is not assigned and keeps the table's default (Null).
struct VoucherRecord {
    // What is the same for every card of a run, or is worked out by the run for each card.
    struct RunValues {
        std::string_view LocNo;      // RecPos
        std::string_view DataEntry;  // the operator's initials
        std::string_view UserCode;   // the logged-in user running the load
        std::string_view SuppNo;     // the run, "1".."5"
    };

    std::string VoucherNo;
    std::optional<std::string> BankCode;
    std::optional<std::string> ChequeNo;
    std::string RecType;
    std::int32_t ProcessDate = 0;
    std::string ChartCd;
    std::string ObjClass;
    Currency Amount;
    std::string DRCR;
    std::string OtherFields;
    std::string RecPos;
    std::string BatchNo;
    std::string ClerkNo;
    std::string SectionCode;
    std::string UserCode;
    std::int64_t DateProcessed = 0;
    std::string DataEntry;
    std::string DataType;
    std::optional<std::string> InvCode;
    std::string SuppNo;

    // The row of an accepted card of the given type; nullopt for the invalid type, which is never
    // stored. A date or amount that does not read as a number (the validators let none through)
    // throws db::DbError with the engine's conversion error, abandoning the run.
    static std::optional<VoucherRecord> ofCard(const VoucherCard& card, CardDataType type, const RunValues& run);

    // The stores issue's particulars as one text: description, unit, quantity required, class and
    // item number, quantity issued and the rate with its point (46 characters).
    static std::string storesIssueParticulars(const VoucherCard& card);
};

} // namespace talvern
