#pragma once
#include "core/db/Currency.h"
#include <QString>
#include <vector>

namespace talvern::trialbalance {

inline constexpr int CodeWidth = 9;

// What a group of vouchers is summed by: the account code as stored, padded with blanks to 9
// characters, the record type and the DR/CR flag ("1" credit, a blank debit), an empty field
// counting as a blank.
struct GroupKey {
    QString code;
    QChar recType = QLatin1Char(' ');
    QChar drCr = QLatin1Char(' ');

    bool operator==(const GroupKey&) const = default;
    bool isBlank() const;
};

// Pads (or cuts) a code to 9 characters; a null text gives 9 blanks.
QString padCode(const QString& code);
// The first character of a one-character field, or a blank when it is empty.
QChar flagOf(const QString& field);
GroupKey makeGroupKey(const QString& code, const QString& recType, const QString& drCr);

// One row to be appended to the trial balance: a key and its amount. Its text form is the
// 29-character line key (11) + amount text (18).
struct WorkLine {
    GroupKey key;
    Currency amount;

    QString text() const;
};

using WorkList = std::vector<WorkLine>;

} // namespace talvern::trialbalance
