/*
 * Decides which passes a card belongs to by comparing its recognition columns exactly.
 * belongsToPass sends one pass to its test. The invalid pass is a card that is not blank and
 * matches none of the five typed tests. CardDataTypes::of runs every typed test and sets one bit
 * for each match.
 */
#include "CardRecognition.h"
#include "CardText.h"

namespace talvern {

namespace {
bool isReceipt(const VoucherCard& card)
{
    return card.at(1) == 'R' && card.at(13) == '9';
}

bool isPayment(const VoucherCard& card)
{
    const char t = card.at(13);
    return card.at(1) == 'C' && (t == '1' || t == '2' || t == '3' || t == '6' || t == '7' || t == '8');
}

bool isJournal(const VoucherCard& card)
{
    return card.at(1) == '0' && card.at(13) == '5';
}

bool isStoresIssue(const VoucherCard& card)
{
    return card.at(StoresIssueCard::MarkColumn) == 'V' && card.at(StoresIssueCard::RecType.first) == '4'
        && CardText::IsNumericText(card.field(StoresIssueCard::CrivDigits));
}

bool isSalary(const VoucherCard& card)
{
    const char t = card.at(13);
    // Column 6 "V" keeps a stores issue card out of this pass. Such a card has column 13 inside
    // its year, columns 11-14, so 2030 puts "3" there.
    return (t == '3' || t == '8') && card.at(StoresIssueCard::MarkColumn) != 'V'
        && CardText::isPositiveNumber(card.field(CashCard::VoucherNo));
}

bool isOfNoType(const VoucherCard& card)
{
    return !card.isBlank() && !isReceipt(card) && !isPayment(card) && !isJournal(card) && !isStoresIssue(card)
        && !isSalary(card);
}
} // namespace

bool belongsToPass(const VoucherCard& card, CardDataType pass)
{
    switch (pass) {
    case CardDataType::Receipt:
        return isReceipt(card);
    case CardDataType::Payment:
        return isPayment(card);
    case CardDataType::Journal:
        return isJournal(card);
    case CardDataType::StoresIssue:
        return isStoresIssue(card);
    case CardDataType::Salary:
        return isSalary(card);
    case CardDataType::Invalid:
        return isOfNoType(card);
    }
    return false;
}

CardDataTypes CardDataTypes::of(const VoucherCard& card)
{
    CardDataTypes types;
    for (CardDataType t : AllCardDataTypes) {
        if (t != CardDataType::Invalid && belongsToPass(card, t))
            types.add(t);
    }
    // Invalid is added only when no typed test matched, so a blank card gets an empty set.
    if (types.empty() && !card.isBlank())
        types.add(CardDataType::Invalid);
    return types;
}

} // namespace talvern
