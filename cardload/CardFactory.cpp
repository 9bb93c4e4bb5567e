/*
 * Builds fixed-column voucher cards from field structs. cashCard lays out receipt, payment,
 * journal and salary cards, and storesIssue lays out CRIV cards. Both finish with the batch,
 * section and clerk columns through placeCommon. Numbers pass through digits, amounts through
 * impliedDecimals, and texts are cut to their field widths before they are placed.
 */
#include "CardFactory.h"

namespace talvern {

std::string CardFactory::digits(std::int64_t n, int width)
{
    std::string out(static_cast<std::size_t>(width), '0');
    std::uint64_t v = n < 0 ? 0 : static_cast<std::uint64_t>(n);
    // Digits are filled from the right until the value runs out, leaving zeros in front; digits
    // beyond width are dropped. For example, 42 at width 4 gives "0042", 1234567 at width 5 gives
    // "34567", and a negative number gives all zeros.
    for (int i = width - 1; i >= 0 && v > 0; --i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return out;
}

std::string CardFactory::impliedDecimals(Currency amount, int width)
{
    // The amount is rounded to whole cents before formatting, so 12.34 at width 9 gives
    // "000001234".
    return digits(amount.roundedCents(), width);
}

namespace {
// yyyymmdd -> ddmmyyyy
std::string cardDate(std::int32_t ymd)
{
    // 20240315 becomes "15032024".
    const std::string t = CardFactory::digits(ymd, 8);
    return t.substr(6, 2) + t.substr(4, 2) + t.substr(0, 4);
}

std::string batchOf(const std::optional<int>& batch, std::int32_t ymd)
{
    // An unset batch takes the date's month: 20240315 / 100 % 100 gives 3, written "03".
    return CardFactory::digits(batch ? *batch : (ymd / 100) % 100, 2);
}

void placeCommon(VoucherCard& card, const std::string& batch, char section, char clerk)
{
    card.place(CommonCard::BatchNo.first, batch);
    card.set(CommonCard::SectionCode.first, section);
    card.set(CommonCard::ClerkNo.first, clerk);
}
} // namespace

VoucherCard CardFactory::cashCard(CardDataType type, const CashFields& f)
{
    namespace C = CashCard;
    VoucherCard card;
    char recType = f.recordType;
    switch (type) {
    case CardDataType::Receipt:
        // A receipt puts "R" in column 1 and the four-digit voucher number from column 2.
        card.place(1, "R").place(2, digits(f.voucherNo, 4)).place(C::BankCode.first, f.bankCode);
        card.place(C::ChequeNo.first, digits(f.chequeNo, 5));
        // A recordType of 0 means the type's default: receipt 9, payment 1, journal 5 and salary
        // 3.
        recType = recType ? recType : '9';
        break;
    case CardDataType::Payment:
        card.place(1, "C").place(2, digits(f.voucherNo, 4)).place(C::BankCode.first, f.bankCode);
        card.place(C::ChequeNo.first, digits(f.chequeNo, 5));
        recType = recType ? recType : '1';
        break;
    case CardDataType::Journal:
        card.place(1, "0").place(2, digits(f.voucherNo, 4)).place(C::BankCode.first, "00");
        card.place(C::ChequeNo.first, digits(f.chequeNo, 5));
        recType = recType ? recType : '5';
        break;
    default:
        // Of the four public builders, only salary reaches this branch. It gets a five-digit
        // voucher from column 1, bank "00" and cheque "00000".
        card.place(1, digits(f.voucherNo, 5)).place(C::BankCode.first, "00").place(C::ChequeNo.first, "00000");
        recType = recType ? recType : '3';
        break;
    }
    card.set(C::RecType.first, recType);
    card.place(C::VoucherDate.first, cardDate(f.date));
    // substr keeps a shorter account whole and cuts a longer one to the field width.
    card.place(C::ChartCd.first, f.account.substr(0, static_cast<std::size_t>(C::ChartCd.width())));
    card.place(C::Amount.first, impliedDecimals(f.amount, C::Amount.width()));
    card.set(C::DRCR.first, f.credit ? '1' : ' ');
    // A journal carries its narration instead of a payee and returns before the payee and
    // particulars columns are placed.
    if (type == CardDataType::Journal) {
        card.place(C::Narrations.first, f.particulars.substr(0, static_cast<std::size_t>(C::Narrations.width())));
        placeCommon(card, batchOf(f.batch, f.date), f.section, f.clerk);
        return card;
    }
    card.place(C::PayeesName.first, f.name.substr(0, static_cast<std::size_t>(C::PayeesName.width())));
    // Only a payment with structured particulars fills the LPO, invoice, SRV and supplier fields;
    // every other card gets "*" and free text.
    if (type == CardDataType::Payment && f.structured) {
        card.place(C::LPONo.first, digits(f.structured->lpoNo, C::LPONo.width()));
        card.place(C::InvoiceNo.first, digits(f.structured->invoiceNo, C::InvoiceNo.width()));
        card.place(C::SRVNo.first, digits(f.structured->srvNo, C::SRVNo.width()));
        card.place(C::SuppCode.first, f.structured->supplierCode.substr(0, static_cast<std::size_t>(C::SuppCode.width())));
    } else {
        card.set(C::StarColumn, '*');
        card.place(C::FreeText.first, f.particulars.substr(0, static_cast<std::size_t>(C::FreeText.width())));
    }
    placeCommon(card, batchOf(f.batch, f.date), f.section, f.clerk);
    return card;
}

VoucherCard CardFactory::receipt(const CashFields& f)
{
    return cashCard(CardDataType::Receipt, f);
}

VoucherCard CardFactory::payment(const CashFields& f)
{
    return cashCard(CardDataType::Payment, f);
}

VoucherCard CardFactory::journal(const CashFields& f)
{
    return cashCard(CardDataType::Journal, f);
}

VoucherCard CardFactory::salary(const CashFields& f)
{
    return cashCard(CardDataType::Salary, f);
}

VoucherCard CardFactory::storesIssue(const StoresIssueFields& f)
{
    namespace V = StoresIssueCard;
    VoucherCard card;
    // The five-digit CRIV number is followed by the mark 'V'.
    card.place(1, digits(f.crivNo, 5)).set(StoresIssueCard::MarkColumn, 'V');
    card.place(V::IssueDate.first, cardDate(f.date));
    card.set(V::RecType.first, '4');
    card.place(V::ItemsDescription.first, f.description.substr(0, static_cast<std::size_t>(V::ItemsDescription.width())));
    card.place(V::UnitOfGood.first, f.unit.substr(0, static_cast<std::size_t>(V::UnitOfGood.width())));
    card.place(V::QtyRequired.first, digits(f.qtyRequired, V::QtyRequired.width()));
    card.place(V::ClassItemNo.first, digits(f.classItemNo, V::ClassItemNo.width()));
    card.place(V::ChartCd.first, f.account.substr(0, static_cast<std::size_t>(V::ChartCd.width())));
    card.place(V::QtyIssued.first, digits(f.qtyIssued, V::QtyIssued.width()));
    card.place(V::Rate.first, impliedDecimals(f.rate, V::Rate.width()));
    // The value is rate cents times quantity issued, so a 2.50 rate with 4 issued gives 1000,
    // which is 10.00 with two implied decimals.
    card.place(V::Value.first, digits(f.rate.roundedCents() * f.qtyIssued, V::Value.width()));
    placeCommon(card, batchOf(f.batch, f.date), f.section, f.clerk);
    return card;
}

} // namespace talvern
