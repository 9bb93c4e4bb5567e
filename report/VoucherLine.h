#pragma once
#include "core/db/Currency.h"
#include <QString>

namespace talvern {

// One KovData row as the transaction reports read it: every field as text but the amount.
struct VoucherLine {
    QString VoucherNo;
    QString BankCode;
    QString ChequeNo;
    QString RecType;
    QString ProcessDate;  // the yyyymmdd digits
    QString ChartCd;
    QString ObjClass;
    Currency Amount;
    QString DRCR;         // "1" a credit; anything else (a blank, Null read as "") a debit
    QString OtherFields;
    QString RecPos;       // the Loc No
    QString BatchNo;
    QString SectionCode;
    QString ClerkNo;
    QString InvCode;      // the stock account of a stores issue; empty on other lines
};

} // namespace talvern
