/*
 * Checks one card per call against its data type's column rules and leaves one message for each
 * failed check. validate picks the validator for the pass. Each validator first calls begin, which
 * shows the status line if a sink is set and resets the errors. It then runs the shared checks and
 * its own, never stopping early. fieldMessage builds most messages from a label, the field's
 * bytes, a fault and the columns. The ReferenceCodes are held by reference, so they must outlive
 * the validator.
 */
#include "CardValidator.h"
#include "CardColumns.h"
#include "CardText.h"
#include "CardValues.h"
#include "StockAccountTable.h"

namespace talvern {

using CardText::isBlank;
using CardText::IsAllDigits;
using CardText::IsNumericText;
using CardText::digitsValue;

namespace {
constexpr std::string_view NotValid = " not valid";
constexpr std::string_view NotNumeric = " not numeric";

// label & value & fault & "; CC aa-bb"
void fieldMessage(CardErrors& errors, std::string_view label, std::string_view value, std::string_view fault,
                  ColumnRange columns)
{
    // add() hands back a new message to fill in place. Label "Bank Code:- ", value "XY" and " not
    // valid" give "Bank Code:- XY not valid; " followed by the range appendCardColumns writes.
    std::string& m = errors.add();
    m.append(label).append(value).append(fault).append("; ");
    appendCardColumns(m, columns);
}

void fieldMessage(CardErrors& errors, std::string_view label, const VoucherCard& card, ColumnRange columns,
                  std::string_view fault = NotValid)
{
    // The value shown is the card's own bytes over those columns, with any blanks kept.
    fieldMessage(errors, label, card.field(columns), fault, columns);
}
} // namespace

CardValidator::CardValidator(const ReferenceCodes& codes, ProcessPeriod period) : codes_(codes), period_(std::move(period)) {}

std::string_view CardValidator::statusLine(CardDataType type)
{
    switch (type) {
    case CardDataType::Receipt:
        return "Editing of 'Receipt Voucher' Data in progress";
    case CardDataType::Payment:
        return "Editing of 'Payment Voucher' Data in progress";
    case CardDataType::Journal:
        return "Editing of 'Journal Voucher' Data in progress";
    case CardDataType::StoresIssue:
        return "Editing of 'CRIV (Stores/Issues)' Data in progress";
    case CardDataType::Salary:
        return "Editing of 'Salary Breakdown' Data in progress";
    case CardDataType::Invalid:
        break;
    }
    return {};
}

void CardValidator::begin(CardDataType type, CardErrors& errors) const
{
    // The sink is optional; with none set, begin only resets the errors.
    if (status_)
        status_(statusLine(type));
    errors.reset();
}

void CardValidator::validate(CardDataType pass, const VoucherCard& c, CardErrors& errors) const
{
    switch (pass) {
    case CardDataType::Receipt:
        return ValidateReceiptCard(c, errors);
    case CardDataType::Payment:
        return ValidatePaymentCard(c, errors);
    case CardDataType::Journal:
        return ValidateJournalCard(c, errors);
    case CardDataType::StoresIssue:
        return ValidateStoresIssueCard(c, errors);
    case CardDataType::Salary:
        return ValidateSalaryCard(c, errors);
    case CardDataType::Invalid:
        // No validator's begin runs for this type, so the reset here leaves this message as the
        // only one.
        errors.reset();
        errors.add("Data Types Not Valid");
        return;
    }
}

// Checks shared by several card types ------------------------------------------------------

void CardValidator::checkVoucherDigits(const VoucherCard& card, CardErrors& errors) const
{
    // Column 1 holds the type letter, already tested by the recognition.
    if (!IsNumericText(card.field(CashCard::VoucherDigits)))
        fieldMessage(errors, "Voucher No:- ", card, CashCard::VoucherNo);
}

void CardValidator::checkBank(const VoucherCard& card, CardErrors& errors) const
{
    // The bank code is looked up as typed, so blanks in columns 6-7 are part of the key.
    if (!codes_.LookUpBankCode(card.field(CashCard::BankCode)))
        fieldMessage(errors, "Bank Code:- ", card, CashCard::BankCode);
}

void CardValidator::checkNoBank(const VoucherCard& card, CardErrors& errors) const
{
    // Journal and salary cards carry no bank. Columns 6-7 must be exactly "00", so " 0" or blanks
    // fail.
    if (card.field(CashCard::BankCode) != "00")
        fieldMessage(errors, "Bank Code:- ", card, CashCard::BankCode);
}

void CardValidator::checkCheque(const VoucherCard& card, CardErrors& errors) const
{
    const std::string_view cheque = card.field(CashCard::ChequeNo);
    // Example: "  123" passes because blanks around the digits are trimmed, while "12 34" fails.
    if (isBlank(cheque) || !IsNumericText(cheque))
        fieldMessage(errors, "Cheque No:- ", card, CashCard::ChequeNo);
}

void CardValidator::checkDate(std::string_view date, ColumnRange columns, CardErrors& errors) const
{
    // Both tests are worked out first, so a date that is neither real nor in the period gets two
    // messages.
    const bool real = CardValues::isRealDate(date);
    const bool inPeriod = CardValues::isInPeriod(date, period_);
    if (real && inPeriod)
        return;
    // The messages show the date as CardDateText formats it, not the raw columns.
    const std::string dateText = CardValues::CardDateText(date);
    if (!real)
        fieldMessage(errors, "Date:- ", dateText, " not Valid", columns);
    if (!inPeriod)
        fieldMessage(errors, "Date:- ", dateText, " not for this Transaction", columns);
}

void CardValidator::checkAccount(const VoucherCard& card, ColumnRange columns, bool trimKey, CardErrors& errors) const
{
    const std::string_view code = card.field(columns);
    // Receipts and payments trim the chart code before the lookup. Journal, stores issue and
    // salary cards look it up with its blanks.
    if (!codes_.LookUpChartCode(trimKey ? CardText::trimmed(code) : code))
        fieldMessage(errors, "Chart Code:- ", card, columns);
}

void CardValidator::checkAmount(const VoucherCard& card, CardErrors& errors) const
{
    // Example: "    1234500" over the 11 columns passes, while "12345 00" and "-1234500" fail.
    if (!CardText::isImpliedDecimalAmount(card.field(CashCard::Amount)))
        fieldMessage(errors, "Amount:- ", card, CashCard::Amount);
}

void CardValidator::checkDebitCredit(const VoucherCard& card, CardErrors& errors) const
{
    const char drcr = card.at(CashCard::DRCR.first);
    // A blank or "1" is accepted here, and the salary check treats "1" as a credit. Any other byte
    // fails.
    if (drcr != ' ' && drcr != '1')
        fieldMessage(errors, "Debit/Credit Code:- ", card, CashCard::DRCR);
}

void CardValidator::checkBatchNumeric(const VoucherCard& card, CardErrors& errors) const
{
    // IsNumericText allows a sign, a point and blanks around the digits. Stores issue cards use
    // the stricter IsAllDigits instead.
    if (!IsNumericText(card.field(CommonCard::BatchNo)))
        fieldMessage(errors, "Batch No:- ", card, CommonCard::BatchNo);
}

// Columns 8-42 of journal, payment and receipt cards; only journals look the account up as typed.
void CardValidator::checkChequeToDebitCredit(const VoucherCard& c, bool trimAccountKey, CardErrors& errors) const
{
    checkCheque(c, errors);
    checkDate(c.field(CashCard::VoucherDate), CashCard::VoucherDate, errors);
    checkAccount(c, CashCard::ChartCd, trimAccountKey, errors);
    checkAmount(c, errors);
    checkDebitCredit(c, errors);
}

// Receipts and payments check columns 1-58 alike: a bank of the chart, the account trimmed.
void CardValidator::checkCashHead(const VoucherCard& c, CardErrors& errors) const
{
    checkVoucherDigits(c, errors);
    checkBank(c, errors);
    // true trims the chart code before it is looked up, unlike journals.
    checkChequeToDebitCredit(c, true, errors);
    if (isBlank(c.field(CashCard::PayeesName)))
        fieldMessage(errors, "Payer's Name:- ", c, CashCard::PayeesName);
}

// Receipt -----------------------------------------------------------------------------------

void CardValidator::ValidateReceiptCard(const VoucherCard& c, CardErrors& errors) const
{
    begin(CardDataType::Receipt, errors);
    checkCashHead(c, errors);
    // A receipt must have "*" in column 59, and then free text in columns 60-79 that is not blank.
    if (c.at(CashCard::StarColumn) != '*')
        errors.add("Particulars of Receipt:- not numeric; CC 59-79");
    else if (isBlank(c.field(CashCard::FreeText)))
        errors.add("Particulars of Receipt should not be blank; CC 60-79");
    checkBatchNumeric(c, errors);
}

// Payment -----------------------------------------------------------------------------------

void CardValidator::checkPaymentParticulars(const VoucherCard& c, CardErrors& errors) const
{
    // A "*" in column 59 means free-text particulars. Without it, columns 59-79 must hold numeric
    // LPO, invoice and S.R.V. numbers and a known supplier code, each checked separately so every
    // fault is listed.
    if (c.at(CashCard::StarColumn) == '*') {
        if (isBlank(c.field(CashCard::FreeText)))
            errors.add("Particulars of Payment should not be blank; CC 59-79");
        return;
    }
    if (!IsNumericText(c.field(CashCard::LPONo)))
        fieldMessage(errors, "Particulars of Payment (LPO):- ", c, CashCard::LPONo, NotNumeric);
    if (!IsNumericText(c.field(CashCard::InvoiceNo)))
        fieldMessage(errors, "Particulars of Payment (Invoice No):- ", c, CashCard::InvoiceNo, NotNumeric);
    if (!IsNumericText(c.field(CashCard::SRVNo)))
        fieldMessage(errors, "Particulars of Payment (S. R. V.):- ", c, CashCard::SRVNo, NotNumeric);
    // The supplier code is looked up as typed, blanks included.
    if (!codes_.LookUpSupplierCode(c.field(CashCard::SuppCode)))
        fieldMessage(errors, "Particulars of Payment (Supplier's Code):- ", c, CashCard::SuppCode);
}

void CardValidator::ValidatePaymentCard(const VoucherCard& c, CardErrors& errors) const
{
    begin(CardDataType::Payment, errors);
    checkCashHead(c, errors);
    checkPaymentParticulars(c, errors);
    checkBatchNumeric(c, errors);
}

// Journal -----------------------------------------------------------------------------------

void CardValidator::ValidateJournalCard(const VoucherCard& c, CardErrors& errors) const
{
    begin(CardDataType::Journal, errors);
    // Journals test all of columns 1-5 as numeric, with the recognition having already required
    // "0" in column 1. Receipts and payments test only columns 2-5.
    if (!IsNumericText(c.field(CashCard::VoucherNo)))
        fieldMessage(errors, "Voucher No:- ", c, CashCard::VoucherNo, NotNumeric);
    checkNoBank(c, errors);
    checkChequeToDebitCredit(c, false, errors);
    if (isBlank(c.field(CashCard::Narrations)))
        errors.add("Narrations:- should not be blank; CC 43-79");
    checkBatchNumeric(c, errors);
}

// Stores issue ------------------------------------------------------------------------------

void CardValidator::checkStoresQuantities(const VoucherCard& c, CardErrors& errors) const
{
    namespace V = StoresIssueCard;
    // IsAllDigits fails on any blank, so "   12" is rejected here even though an amount field
    // would take it. Each result is kept so the product test below runs only on pure digits.
    const bool qtyDigits = IsAllDigits(c.field(V::QtyIssued));
    if (!qtyDigits)
        fieldMessage(errors, "Quantity Issued:- ", c, V::QtyIssued, NotNumeric);
    if (c.at(V::DRCR.first) != ' ')
        fieldMessage(errors, "Debit/Credit Code:- ", c, V::DRCR);
    const bool rateDigits = IsAllDigits(c.field(V::Rate));
    if (!rateDigits)
        fieldMessage(errors, "Rate:- ", c, V::Rate, NotNumeric);
    const bool valueDigits = IsAllDigits(c.field(V::Value));
    if (!valueDigits)
        fieldMessage(errors, "Value:- ", c, V::Value, NotNumeric);
    // Rate and value in hundredths: 5 digits times 8 digits stays well inside 64 bits.
    const bool equal = qtyDigits && rateDigits && valueDigits
        && digitsValue(c.field(V::QtyIssued)) * digitsValue(c.field(V::Rate)) == digitsValue(c.field(V::Value));
    // If any field failed, equal is false and the mismatch message is added beside that field's
    // own. Example: quantity "00012", rate "00000250" and value "000003000" give 12 * 250 = 3000,
    // which is equal.
    if (!equal)
        errors.add("No Issued * Rate Not Equal to Value Amount");
}

void CardValidator::ValidateStoresIssueCard(const VoucherCard& c, CardErrors& errors) const
{
    namespace V = StoresIssueCard;
    begin(CardDataType::StoresIssue, errors);
    // Only columns 1-5 are tested; column 6 holds the "V" the recognition checked.
    if (!IsAllDigits(c.field(V::CrivDigits)))
        fieldMessage(errors, "CRIV No:- ", c, V::CrivNo);
    checkDate(c.field(V::IssueDate), V::IssueDate, errors);
    if (!IsAllDigits(c.field(V::QtyRequired)))
        fieldMessage(errors, "Quantity Required:- ", c, V::QtyRequired, NotNumeric);
    const std::string_view classItem = c.field(V::ClassItemNo);
    if (!IsAllDigits(classItem))
        fieldMessage(errors, "Class & Item No:- ", c, V::ClassItemNo, NotNumeric);
    // This runs even when the class and item number is not all digits, so a card can get both
    // messages.
    if (StockAccountTable::StockAccountOf(classItem).empty())
        fieldMessage(errors, "Inv Code - Class & Item No:- ", c, V::ClassItemNo, " not Valid");
    // The stores chart code in columns 48-56 is looked up with its blanks.
    checkAccount(c, V::ChartCd, false, errors);
    checkStoresQuantities(c, errors);
    // This is stricter than the other cards' batch check: no blanks, sign or point are allowed.
    if (!IsAllDigits(c.field(CommonCard::BatchNo)))
        fieldMessage(errors, "Batch No:- ", c, CommonCard::BatchNo);
}

// Salary breakdown --------------------------------------------------------------------------

void CardValidator::ValidateSalaryCard(const VoucherCard& c, CardErrors& errors) const
{
    begin(CardDataType::Salary, errors);
    checkNoBank(c, errors);
    // Salary cards carry no cheque, so columns 8-12 must be exactly "00000".
    if (c.field(CashCard::ChequeNo) != "00000")
        fieldMessage(errors, "Cheque No:- ", c, CashCard::ChequeNo);
    checkDate(c.field(CashCard::VoucherDate), CashCard::VoucherDate, errors);
    checkAccount(c, CashCard::ChartCd, false, errors);
    checkAmount(c, errors);
    checkDebitCredit(c, errors);
    // A credit may leave the name blank.
    if (isBlank(c.field(CashCard::PayeesName)) && c.at(CashCard::DRCR.first) != '1')
        fieldMessage(errors, "Payer's Name:- ", c, CashCard::PayeesName);
    // The "*" may stand in column 59 with free text from column 60, or in column 60 with free text
    // from column 61. With neither, the card fails.
    if (c.at(CashCard::StarColumn) == '*') {
        if (isBlank(c.field(CashCard::FreeText)))
            errors.add("Particulars of Emoluments should not be blank; CC 60-79");
    } else if (c.at(CashCard::StarColumn + 1) == '*') {
        if (isBlank(c.field(CashCard::SalaryFreeText)))
            errors.add("Particulars of Emoluments should not be blank; CC 60-79");
    } else {
        errors.add("Particulars of Emoluments should not blank; CC 59-79");
    }
    const std::string_view batch = c.field(CommonCard::BatchNo);
    // A numeric batch must also match the process month by isProcessMonth. The month test runs
    // only when the batch is numeric, so at most one batch message is added.
    if (!IsNumericText(batch))
        fieldMessage(errors, "Batch No:- ", c, CommonCard::BatchNo);
    else if (!CardValues::isProcessMonth(batch, period_))
        fieldMessage(errors, "Batch No:- ", c, CommonCard::BatchNo, " not for Month");
}

} // namespace talvern
