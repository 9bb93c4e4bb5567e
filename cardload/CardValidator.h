#pragma once
#include "CardErrors.h"
#include "CardLayout.h"
#include "ReferenceCodes.h"
#include "VoucherCard.h"
#include "core/ProcessPeriod.h"
#include <functional>
#include <string_view>

namespace talvern {

// The five card validators. Each checks one card of its data type column by column, runs every
// check whatever the earlier ones found, and leaves one message per failed check in the card's
// CardErrors (reset first); ErrorCount 0 means a valid card. Codes are looked up in the
// ReferenceCodes read once for the run; the card is never changed.
class CardValidator {
public:
    // Receives the progress text each validator shows in the edit form's status line as it starts.
    using StatusSink = std::function<void(std::string_view)>;

    CardValidator(const ReferenceCodes& codes, ProcessPeriod period);
    void setStatusSink(StatusSink sink) { status_ = std::move(sink); }

    // "Editing of 'Receipt Voucher' Data in progress" and the like; empty for the invalid type.
    static std::string_view statusLine(CardDataType type);

    void ValidateReceiptCard(const VoucherCard& card, CardErrors& errors) const;
    void ValidatePaymentCard(const VoucherCard& card, CardErrors& errors) const;
    void ValidateJournalCard(const VoucherCard& card, CardErrors& errors) const;
    void ValidateStoresIssueCard(const VoucherCard& card, CardErrors& errors) const;
    void ValidateSalaryCard(const VoucherCard& card, CardErrors& errors) const;

    // The validator of the pass's data type; a card of the invalid type gets the one message
    // "Data Types Not Valid".
    void validate(CardDataType pass, const VoucherCard& card, CardErrors& errors) const;

private:
    void begin(CardDataType type, CardErrors& errors) const;
    void checkVoucherDigits(const VoucherCard& card, CardErrors& errors) const;
    void checkBank(const VoucherCard& card, CardErrors& errors) const;
    void checkNoBank(const VoucherCard& card, CardErrors& errors) const;
    void checkCheque(const VoucherCard& card, CardErrors& errors) const;
    void checkDate(std::string_view date, ColumnRange columns, CardErrors& errors) const;
    void checkAccount(const VoucherCard& card, ColumnRange columns, bool trimKey, CardErrors& errors) const;
    void checkAmount(const VoucherCard& card, CardErrors& errors) const;
    void checkDebitCredit(const VoucherCard& card, CardErrors& errors) const;
    void checkBatchNumeric(const VoucherCard& card, CardErrors& errors) const;
    void checkChequeToDebitCredit(const VoucherCard& card, bool trimAccountKey, CardErrors& errors) const;
    void checkCashHead(const VoucherCard& card, CardErrors& errors) const;
    void checkPaymentParticulars(const VoucherCard& card, CardErrors& errors) const;
    void checkStoresQuantities(const VoucherCard& card, CardErrors& errors) const;

    const ReferenceCodes& codes_;
    ProcessPeriod period_;
    StatusSink status_;
};

} // namespace talvern
