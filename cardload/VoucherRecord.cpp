/*
 * Turns an accepted card into the KovData row the load run stores. The common columns and the run
 * values are copied for every type; then either the stores-issue layout or the shared cash layout
 * fills the rest. Date and amount come from CardValues and must both parse before any field is
 * set; otherwise the run is abandoned through a DbError.
 */
#include "VoucherRecord.h"
#include "CardText.h"
#include "CardValues.h"
#include "Latin1Text.h"
#include "StockAccountTable.h"
#include "core/db/DbError.h"

namespace talvern {

namespace {

std::string columns(const VoucherCard& card, ColumnRange range)
{
    return std::string(card.field(range));
}

[[noreturn]] void notANumber(const char* field, std::string_view LocNo)
{
    throw db::DbError(QStringLiteral("Data type conversion error. (%1 of card %2)")
                          .arg(QLatin1String(field), latin1Text(LocNo)),
                      db::DbErrorNumber::ConversionError);
}

} // namespace

std::string VoucherRecord::storesIssueParticulars(const VoucherCard& card)
{
    using namespace StoresIssueCard;
    const std::string_view rate = card.field(Rate);
    std::string out;
    // Rate columns "00012550" would come out as "000125.50": the first six characters, a point,
    // then the next two.
    out.reserve(46);
    out.append(card.field(ItemsDescription))
        .append(card.field(UnitOfGood))
        .append(card.field(QtyRequired))
        .append(card.field(ClassItemNo))
        .append(card.field(QtyIssued))
        .append(rate.substr(0, 6))
        .append(".")
        .append(rate.substr(6, 2));
    return out;
}

std::optional<VoucherRecord> VoucherRecord::ofCard(const VoucherCard& card, CardDataType type, const RunValues& run)
{
    if (type == CardDataType::Invalid)
        return std::nullopt;
    VoucherRecord r;
    const auto date = CardValues::processDate(card, type);
    // notANumber never returns, so *date and *amount below are read only when both are present.
    if (!date)
        notANumber("ProcessDate", run.LocNo);
    const auto amount = CardValues::amount(card, type);
    if (!amount)
        notANumber("Amount", run.LocNo);
    r.ProcessDate = *date;
    r.Amount = *amount;
    r.ChartCd = CardValues::chartCode(card, type);
    r.ObjClass = "00";
    r.BatchNo = columns(card, CommonCard::BatchNo);
    // SectionCode alone is upper-cased; the other card fields keep their bytes as typed.
    r.SectionCode = CardText::upperCased(card.field(CommonCard::SectionCode));
    r.ClerkNo = columns(card, CommonCard::ClerkNo);
    r.DataEntry = run.DataEntry;
    r.UserCode = run.UserCode;
    r.RecPos = run.LocNo;
    r.DataType = dataTypeLetter(type);
    r.SuppNo = run.SuppNo;

    if (type == CardDataType::StoresIssue) {
        r.VoucherNo = columns(card, StoresIssueCard::CrivNo);
        r.RecType = columns(card, StoresIssueCard::RecType);
        r.DRCR = columns(card, StoresIssueCard::DRCR);
        r.OtherFields = storesIssueParticulars(card);
        // When no rule covers the number, InvCode holds an empty string rather than staying
        // nullopt. For a stores issue, BankCode and ChequeNo stay nullopt and DateProcessed keeps
        // 0.
        r.InvCode = std::string(StockAccountTable::StockAccountOf(card.field(StoresIssueCard::ClassItemNo)));
        return r;
    }
    // Receipts, payments, journals and salary breakdowns share columns 1-42, and their particulars
    // are columns 43-79 as typed whatever groups their layouts make of them.
    r.VoucherNo = columns(card, CashCard::VoucherNo);
    r.BankCode = columns(card, CashCard::BankCode);
    r.ChequeNo = columns(card, CashCard::ChequeNo);
    r.RecType = columns(card, CashCard::RecType);
    r.DRCR = columns(card, CashCard::DRCR);
    r.OtherFields = columns(card, CashCard::OtherFields);
    return r;
}

} // namespace talvern
