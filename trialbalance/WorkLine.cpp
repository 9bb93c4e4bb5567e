/*
 * Builds the keys that vouchers are summed by and a work line's text form. The code is padded or
 * cut to CodeWidth and each flag is reduced to its first character, so keys compare as fixed-width
 * values.
 */
#include "WorkLine.h"
#include "AmountText.h"
#include "core/ColumnText.h"

namespace talvern::trialbalance {

bool GroupKey::isBlank() const
{
    const QChar blank = QLatin1Char(' ');
    // A key is blank only when all nine code characters and both flags are blanks.
    return code == QString(CodeWidth, blank) && recType == blank && drCr == blank;
}

QString padCode(const QString& code) { return padOrCut(code, CodeWidth); }

QChar flagOf(const QString& field) { return field.isEmpty() ? QLatin1Char(' ') : field.front(); }

GroupKey makeGroupKey(const QString& code, const QString& recType, const QString& drCr)
{
    return GroupKey{padCode(code), flagOf(recType), flagOf(drCr)};
}

QString WorkLine::text() const { return key.code + key.recType + key.drCr + amountText(amount); }

} // namespace talvern::trialbalance
