#include "MonthVouchers.h"
#include "core/ProcessPeriod.h"
#include "core/db/Connection.h"
#include "core/db/HashMap.h"
#include "core/db/KovDataMonth.h"
#include "core/db/NoCase.h"
#include "core/db/PackedRows.h"
#include "core/db/Statement.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace talvern {

namespace {

// The columns read, in MonthVouchers::Field's order; Amount is read apart as a number.
const char* const Columns = "ObjClass, VoucherNo, InvCode, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, DRCR,"
                            " OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, DataType, Amount";
constexpr int AmountField = MonthVouchers::FieldCount;

void fold(std::string& key, QByteArrayView bytes)
{
    key.clear();
    db::appendNoCaseKey(key, bytes);
}

bool ascii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// Two texts as QString compares them without regard to case: for ASCII, their bytes with A-Z folded.
int compareFolded(QByteArrayView a, QByteArrayView b, bool plain)
{
    if (!plain)
        return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive);
    return db::compareNoCase(a, b);
}

// ObjClass and VoucherNo as one number that orders as compareFolded orders them, class first: each
// folded into a slot of its own (2 and 6 bytes), blanks after it as zero bytes, which come before any
// character as a shorter text comes first. 0 when either does not fit or holds a zero byte or other
// than ASCII.
std::uint64_t shortKeyOf(QByteArrayView objClass, QByteArrayView voucherNo)
{
    if (objClass.size() > 2 || voucherNo.size() > 6)
        return 0;
    std::uint64_t key = 0;
    auto slot = [&key](QByteArrayView text, int size) {
        for (int i = 0; i < size; ++i) {
            const auto b = i < text.size() ? static_cast<unsigned char>(db::noCaseFolded(text[i])) : 0;
            if (i < text.size() && (b == 0 || b >= 0x80))
                return false;
            key = key << 8 | b;
        }
        return true;
    };
    if (!slot(objClass, 2) || !slot(voucherNo, 6))
        return 0;
    return key | (std::uint64_t(1) << 63);  // never 0: the bytes are ASCII, so the top bit is free
}

// Folded code -> the part's rows with it, in load order.
using RowIndex = db::HashMap<std::string, std::vector<std::uint32_t>>;

void addRow(RowIndex& index, const std::string& key, std::uint32_t row)
{
    const auto found = index.find(key);
    if (found != index.end())
        found->second.push_back(row);
    else
        index.emplace(key, std::vector<std::uint32_t>{row});
}

} // namespace

// The rows one part of the month packs, into blocks of its own that never move, and its look-ups.
struct MonthVouchers::Part {
    db::PackedRows packed;
    std::vector<Entry> entries;
    std::uint32_t first = 0;  // the number of its first row among all the month's
    RowIndex byChart, byInvCode, byBank;  // by bank: receipts and payments only

    void read(db::Statement& s)
    {
        Fields fields;
        std::string key;
        while (s.step()) {
            for (int c = 0; c < FieldCount; ++c)
                fields[std::size_t(c)] = db::PackedRows::kept(s.columnUtf8(c));
            Entry e;
            e.row = packed.putRow(fields);
            e.amount = s.columnInt64(AmountField);
            e.plainKeys = ascii(fields[ObjClass]) && ascii(fields[VoucherNo]) && ascii(fields[InvCode]);
            e.shortKey = shortKeyOf(fields[ObjClass], fields[VoucherNo]);
            const auto row = static_cast<std::uint32_t>(entries.size());
            entries.push_back(e);

            fold(key, fields[ChartCd]);
            addRow(byChart, key, row);
            if (!fields[InvCode].isEmpty()) {
                fold(key, fields[InvCode]);
                addRow(byInvCode, key, row);
            }
            fold(key, fields[DataType]);
            if (key == "r" || key == "p") {
                fold(key, fields[BankCode]);
                addRow(byBank, key, row);
            }
        }
    }
};

AccountKind accountKindOf(const QString& accountKey)
{
    const QString head = accountKey.left(5);
    if (head == QLatin1String("01754"))
        return AccountKind::Bank;
    if (head >= QLatin1String("01641") && head <= QLatin1String("01642"))
        return AccountKind::Inventory;
    return AccountKind::Other;
}

MonthVouchers::MonthVouchers(const QString& database, const Kov1State& state, int parts)
{
    auto connection = db::Connection::open(database);
    const ProcessPeriod& period = state.Period;
    for (int p = 0; p < db::KovDataMonth::MostParts; ++p)
        parts_.push_back(std::make_unique<Part>());
    db::KovDataMonth::readInParts(*connection, QStringLiteral("main.\"KovData\""), database, QLatin1String(Columns),
                                  period.runText(), period.yyyymm(), parts,
                                  [this](int part, db::Statement& rows) { parts_[std::size_t(part)]->read(rows); });
    std::size_t rows = 0;
    for (const auto& p : parts_)
        rows += p->entries.size();
    entries_.reserve(rows);
    for (const auto& p : parts_) {
        p->first = static_cast<std::uint32_t>(entries_.size());
        entries_.insert(entries_.end(), p->entries.begin(), p->entries.end());
        p->entries = {};
    }
}

MonthVouchers::~MonthVouchers() = default;

MonthVouchers::Fields MonthVouchers::fields(std::uint32_t row) const
{
    Fields out;
    const char* at = entries_[row].row;
    for (QByteArrayView& field : out)
        field = db::PackedRows::next(at);
    return out;
}

AccountVoucher MonthVouchers::voucher(std::uint32_t row) const
{
    const Fields f = fields(row);
    AccountVoucher v;
    const std::pair<QString*, Field> texts[] = {
        {&v.VoucherNo, VoucherNo}, {&v.BankCode, BankCode},     {&v.ChequeNo, ChequeNo},       {&v.RecType, RecType},
        {&v.ProcessDate, ProcessDate}, {&v.ChartCd, ChartCd},   {&v.ObjClass, ObjClass},       {&v.DRCR, DRCR},
        {&v.OtherFields, OtherFields}, {&v.RecPos, RecPos},     {&v.BatchNo, BatchNo},         {&v.SectionCode, SectionCode},
        {&v.ClerkNo, ClerkNo},         {&v.InvCode, InvCode},   {&v.DataType, DataType}};
    for (const auto& [out, field] : texts)
        *out = QString::fromUtf8(f[field]);
    v.Amount = amount(row);
    return v;
}

bool MonthVouchers::before(const Entry& a, const Entry& b, bool byInvCode) const
{
    const bool plain = a.plainKeys && b.plainKeys;
    const char* x = a.row;
    const char* y = b.row;
    const QByteArrayView classA = db::PackedRows::next(x), classB = db::PackedRows::next(y);
    const QByteArrayView numberA = db::PackedRows::next(x), numberB = db::PackedRows::next(y);
    if (byInvCode)
        if (const int c = compareFolded(db::PackedRows::next(x), db::PackedRows::next(y), plain))
            return c < 0;
    if (const int c = compareFolded(classA, classB, plain))
        return c < 0;
    return compareFolded(numberA, numberB, plain) < 0;
}

std::vector<std::uint32_t> MonthVouchers::rowsFor(const QString& accountKey) const
{
    const AccountKind kind = accountKindOf(accountKey);
    std::string key;
    fold(key, QByteArrayView(kind == AccountKind::Bank ? accountKey.right(2).toUtf8() : accountKey.toUtf8()));
    std::vector<std::uint32_t> rows;
    auto take = [&rows, &key, this](RowIndex Part::*index) {
        for (const auto& p : parts_) {
            const RowIndex& in = (*p).*index;
            const auto found = in.find(key);
            if (found != in.end())
                for (const std::uint32_t row : found->second)
                    rows.push_back(p->first + row);
        }
    };
    if (kind == AccountKind::Bank) {
        take(&Part::byBank);
    } else {
        take(&Part::byChart);
        if (kind == AccountKind::Inventory) {
            take(&Part::byInvCode);
            // A voucher found both ways is listed once.
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        }
    }
    // A bank's or another account's rows share the first key (their bank or code, letter case
    // aside); a stock account's are ordered by InvCode first.
    const bool byInvCode = kind == AccountKind::Inventory;
    if (!byInvCode && std::all_of(rows.begin(), rows.end(), [this](std::uint32_t r) { return entries_[r].shortKey; })) {
        // Keys and row numbers side by side: the sort then reads no row, and the row number keeps
        // equal vouchers in load order.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
        keyed.reserve(rows.size());
        for (const std::uint32_t r : rows)
            keyed.emplace_back(entries_[r].shortKey, r);
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t i = 0; i < keyed.size(); ++i)
            rows[i] = keyed[i].second;
        return rows;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        return before(entries_[a], entries_[b], byInvCode);
    });
    return rows;
}

} // namespace talvern
