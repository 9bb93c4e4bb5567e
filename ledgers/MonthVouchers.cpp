#include "MonthVouchers.h"
#include "core/db/Connection.h"
#include "core/db/Statement.h"
#include <algorithm>

namespace talvern {

namespace {

// The columns read; Amount is read apart as a number.
const char* const Columns = "VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, DRCR, OtherFields,"
                            " RecPos, BatchNo, SectionCode, ClerkNo, InvCode, DataType, Amount";
constexpr int TextColumns = 15;
constexpr int ChartColumn = 5, InvCodeColumn = 13, BankColumn = 1, DataTypeColumn = 14;

// The engine's NOCASE folds A-Z only.
QByteArray folded(QByteArrayView bytes)
{
    QByteArray key(bytes.data(), bytes.size());
    for (char& b : key)
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
    return key;
}
QByteArray folded(const QString& text) { return folded(QByteArrayView(text.toUtf8())); }

int compareFolded(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

AccountKind accountKindOf(const QString& accountKey)
{
    const QString head = accountKey.left(5);
    if (head == QLatin1String("01754"))
        return AccountKind::Bank;
    if (head >= QLatin1String("01641") && head <= QLatin1String("01642"))
        return AccountKind::Inventory;
    return AccountKind::Other;
}

MonthVouchers::MonthVouchers(const QString& database, const Kov1State& state)
{
    auto connection = db::Connection::open(database);
    // The run's month through KovData's month index; the day bounds keep the month's days 01 to 31.
    auto statement = connection->prepare(
        QStringLiteral("SELECT %1 FROM KovData WHERE SuppNo = ? AND ProcessDate / 100 = ? AND ProcessDate BETWEEN ? AND ?")
            .arg(QLatin1String(Columns)));
    const std::int64_t month = std::int64_t(state.ProcessYear) * 100 + state.ProcessMonth.toInt();
    db::Statement& s = *statement;
    s.bind(1, QString::number(state.RunNo));
    s.bind(2, month);
    s.bind(3, month * 100 + 1);
    s.bind(4, month * 100 + 31);
    while (s.step()) {
        const auto row = static_cast<std::uint32_t>(rowAt_.size());
        rowAt_.push_back(bytes_.size());
        for (int c = 0; c < TextColumns; ++c) {
            const QByteArrayView field = s.columnUtf8(c);
            const auto size = static_cast<std::uint16_t>(std::min<qsizetype>(field.size(), 0xffff));
            bytes_.push_back(static_cast<char>(size & 0xff));
            bytes_.push_back(static_cast<char>(size >> 8));
            bytes_.insert(bytes_.end(), field.data(), field.data() + size);
        }
        amounts_.push_back(s.columnInt64(TextColumns));
        byChart_[folded(s.columnUtf8(ChartColumn))].push_back(row);
        const QByteArrayView invCode = s.columnUtf8(InvCodeColumn);
        if (!invCode.isEmpty())
            byInvCode_[folded(invCode)].push_back(row);
        const QByteArray dataType = folded(s.columnUtf8(DataTypeColumn));
        if (dataType == "r" || dataType == "p")
            byBank_[folded(s.columnUtf8(BankColumn))].push_back(row);
    }
}

AccountVoucher MonthVouchers::unpack(std::uint32_t row) const
{
    AccountVoucher v;
    const char* at = bytes_.data() + rowAt_[row];
    for (QString* out : {&v.VoucherNo, &v.BankCode, &v.ChequeNo, &v.RecType, &v.ProcessDate, &v.ChartCd, &v.ObjClass,
                         &v.DRCR, &v.OtherFields, &v.RecPos, &v.BatchNo, &v.SectionCode, &v.ClerkNo, &v.InvCode,
                         &v.DataType}) {
        const int size = static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
        *out = QString::fromUtf8(at + 2, size);
        at += 2 + size;
    }
    v.Amount = Currency::fromUnits(amounts_[row]);
    return v;
}

const std::vector<std::uint32_t>* MonthVouchers::find(const QHash<QByteArray, std::vector<std::uint32_t>>& index,
                                                      const QString& key) const
{
    const auto found = index.constFind(folded(key));
    return found == index.constEnd() ? nullptr : &found.value();
}

std::vector<AccountVoucher> MonthVouchers::forAccount(const QString& accountKey) const
{
    const AccountKind kind = accountKindOf(accountKey);
    std::vector<std::uint32_t> rows;
    auto take = [&rows](const std::vector<std::uint32_t>* found) {
        if (found)
            rows.insert(rows.end(), found->begin(), found->end());
    };
    if (kind == AccountKind::Bank) {
        take(find(byBank_, accountKey.right(2)));
    } else {
        take(find(byChart_, accountKey));
        if (kind == AccountKind::Inventory) {
            take(find(byInvCode_, accountKey));
            // A voucher found both ways is listed once.
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        }
    }
    std::vector<AccountVoucher> vouchers;
    vouchers.reserve(rows.size());
    for (std::uint32_t row : rows)
        vouchers.push_back(unpack(row));
    auto first = [kind](const AccountVoucher& v) -> const QString& {
        return kind == AccountKind::Bank ? v.BankCode : kind == AccountKind::Inventory ? v.InvCode : v.ChartCd;
    };
    std::stable_sort(vouchers.begin(), vouchers.end(), [&](const AccountVoucher& a, const AccountVoucher& b) {
        if (const int c = compareFolded(first(a), first(b)))
            return c < 0;
        if (const int c = compareFolded(a.ObjClass, b.ObjClass))
            return c < 0;
        return compareFolded(a.VoucherNo, b.VoucherNo) < 0;
    });
    return vouchers;
}

} // namespace talvern
