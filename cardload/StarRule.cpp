/*
 * Puts the star in place on a record-type-8 particulars card, first shifting the columns right
 * when column 59 is not blank, and reports whether the card changed.
 */
#include "StarRule.h"
#include "CardLayout.h"

namespace talvern {

bool StarRule(VoucherCard& card)
{
    constexpr int star = CashCard::StarColumn;
    if (card.at(CashCard::RecType.first) != '8' || card.at(star) == '*' || card.at(StoresIssueCard::MarkColumn) == 'V')
        return false;
    if (card.at(star) != ' ') {
        for (int column = CashCard::Particulars.last; column > star; --column)
            card.set(column, card.at(column - 1));
    }
    card.set(star, '*');
    return true;
}

} // namespace talvern
