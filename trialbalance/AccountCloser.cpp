/*
 * Sums each account's rows and, when the account changes or finish() is called, writes its three
 * work lines through close(). The rows must come grouped by account, since a code seen again later
 * starts a new account.
 */
#include "AccountCloser.h"

namespace talvern::trialbalance {

void AccountCloser::add(const QString& chartCd, QChar recType, QChar drCr, Currency amount)
{
    // The padded code is cached for its input, so a run of rows with the same chartCd pads only
    // once; the empty check forces the first computation when chartCd is empty.
    if (chartCd != lastInput_ || lastCode_.isEmpty()) {
        lastInput_ = chartCd;
        lastCode_ = padCode(chartCd).toUpper();
    }
    const QString& code = lastCode_;
    if (account_ && *account_ != code)
        close();
    if (!account_)
        account_ = code;
    // recType '0' is the opening row and replaces the opening instead of adding to it; on other
    // rows, drCr '1' is a credit and anything else a debit.
    if (recType == QLatin1Char('0'))
        opening_ = amount;  // signed; its DR/CR flag is not looked at
    else if (drCr == QLatin1Char('1'))
        credits_ += amount;
    else
        debits_ += amount;
}

void AccountCloser::finish()
{
    if (account_)
        close();
}

void AccountCloser::close()
{
    // Credit-positive: opening 100 plus credits 50 minus debits 30 gives 120, flagged credit '1'.
    // Opening -200 with debits 50 gives -250, flagged debit ' '. A zero closing counts as credit.
    const Currency closing = opening_ + credits_ - debits_;
    const QChar credit = QLatin1Char('1'), debit = QLatin1Char(' ');
    out_.push_back(WorkLine{GroupKey{*account_, QLatin1Char('C'), credit}, credits_});
    out_.push_back(WorkLine{GroupKey{*account_, QLatin1Char('D'), debit}, debits_});
    out_.push_back(WorkLine{GroupKey{*account_, QLatin1Char('N'), closing.units() >= 0 ? credit : debit}, closing});
    // Reset, so the next account starts from zero.
    account_.reset();
    opening_ = credits_ = debits_ = Currency();
}

} // namespace talvern::trialbalance
