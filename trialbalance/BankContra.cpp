#include "BankContra.h"

namespace talvern::trialbalance {

QString BankContraCode(const QString& bankCode)
{
    // A short stored code is padded first so that it cannot shift the code's last characters.
    const QString bank = bankCode.leftJustified(2, QLatin1Char(' '));
    QString flag;
    if (bank == QLatin1String("02"))
        flag = QStringLiteral("31");
    else if (bank == QLatin1String("12") || bank == QLatin1String("58"))
        flag = QStringLiteral("C");
    else
        flag = QStringLiteral("D");
    return (QStringLiteral("01754") + flag + bank + QLatin1Char(' ')).left(CodeWidth);
}

void AddBankGroupLine(const GroupKey& key, Currency total, WorkList& workList)
{
    static const QString otherSide = QStringLiteral("123679");
    GroupKey line = key;
    if (otherSide.contains(key.recType))
        line.drCr = key.drCr == QLatin1Char('1') ? QLatin1Char(' ') : QLatin1Char('1');
    workList.push_back(WorkLine{line, total});
}

} // namespace talvern::trialbalance
