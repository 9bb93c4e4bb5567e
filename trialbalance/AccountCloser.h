#pragma once
#include "WorkLine.h"
#include <optional>

namespace talvern::trialbalance {

// The control break of the closing balances: the period's rows come in account order, and each
// account, when it ends, gets its month credits ("C"), month debits ("D") and closing balance
// ("N", credit-positive) as work lines, in that order.
class AccountCloser {
public:
    explicit AccountCloser(WorkList& out) : out_(out) {}

    // chartCd as stored; it is padded and upper-cased before accounts are compared.
    void add(const QString& chartCd, QChar recType, QChar drCr, Currency amount);
    // Closes the last account; a period without any row closes none.
    void finish();

private:
    void close();

    WorkList& out_;
    std::optional<QString> account_;
    QString lastInput_, lastCode_;
    Currency opening_;
    Currency credits_;
    Currency debits_;
};

} // namespace talvern::trialbalance
