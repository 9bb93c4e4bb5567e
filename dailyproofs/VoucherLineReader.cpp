/*
 * Loads one SuppNo's KovData rows of one data type and month with a single query. Each row's text
 * fields and a byte-comparable sort key are packed into one byte buffer, and small entries
 * pointing into it are sorted by key, then by rowid. next() then unpacks the fields of each entry
 * in sorted order. The constructor does all the reading, so next() touches no database.
 */
#include "VoucherLineReader.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include <algorithm>
#include <cstring>

namespace talvern {

namespace {

// The columns read, in VoucherLine's order; Amount is kept apart as a number.
const QStringList Columns{"VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass",
                          "Amount", "DRCR", "OtherFields", "RecPos", "BatchNo", "SectionCode", "ClerkNo", "InvCode"};
// Amount is read as a whole number and never packed with the text fields.
constexpr int AmountField = 7;
// rowid is selected after the fifteen named columns, so it sits at index 15.
constexpr int RowidColumn = 15;

// Sort keys compare byte by byte as the engine compares values: Null first, then whole numbers by
// value, then texts by their bytes (a text before any longer text it begins). KovData's text columns
// compare without regard to letter case (the engine's NOCASE: A-Z as a-z), so the keys fold it.
enum KeyTag : char { NullTag = 0, NumberTag = 1, TextTag = 2 };

void appendNumber(std::vector<char>& out, std::int64_t value)
{
    // Flipping the sign bit makes unsigned byte order match signed order: -1 becomes 0x7fff…ff and
    // 0 becomes 0x8000…00, so -1 sorts first. The bytes are written most significant first.
    const auto biased = static_cast<std::uint64_t>(value) ^ (std::uint64_t(1) << 63);
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((biased >> shift) & 0xff));
}

void append(std::vector<char>& out, QByteArrayView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Sets `out` to UTF-8 text. Card fields are plain ASCII, which is copied into the string's own
// storage, so a line handed out again and again allocates nothing for its fields.
void assignUtf8(QString& out, const char* text, int size)
{
    // Any byte from 0x80 up means real UTF-8, so the field is decoded. Otherwise each byte is one
    // Latin-1 character.
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            out = QString::fromUtf8(text, size);
            return;
        }
    out.resize(size);
    QChar* to = out.data();
    for (int i = 0; i < size; ++i)
        to[i] = QLatin1Char(text[i]);
}

} // namespace

VoucherLineReader::VoucherLineReader(const QString& database, const Kov1State& state, const QString& dataType,
                                     const QStringList& order)
{
    std::vector<int> keyColumns;
    for (const QString& name : order) {
        const qsizetype at = Columns.indexOf(name);
        // A column not in Columns cannot be keyed, so the whole read fails before the database is
        // opened.
        if (at < 0)
            throw db::DbError(QStringLiteral("The voucher lines cannot be ordered by %1").arg(name), 0);
        keyColumns.push_back(int(at));
    }
    auto connection = db::Connection::open(database);
    auto statement = connection->prepare(QStringLiteral("SELECT %1, rowid FROM KovData"
                                                        " WHERE SuppNo = ? AND DataType = ? AND ProcessDate BETWEEN ? AND ?")
                                             .arg(Columns.join(QStringLiteral(", "))));
    // The month is padded to two digits: "3" becomes "003", then "03".
    const QString month = (QStringLiteral("00") + state.ProcessMonth).right(2);
    // With year 2024 and month 3, first is 20240301 and the range ends at 20240331.
    const std::int64_t first = std::int64_t(state.ProcessYear) * 10000 + month.toInt() * 100 + 1;
    db::Statement& s = *statement;
    s.bind(1, QString::number(state.RunNo));
    s.bind(2, dataType);
    s.bind(3, first);
    s.bind(4, first + 30);
    std::vector<bool> numeric;
    for (int column : keyColumns)
        numeric.push_back(s.columnDeclaredType(column).contains(QLatin1String("INT"), Qt::CaseInsensitive));

    while (s.step()) {
        Entry e;
        // Where this line's packed fields start in bytes_.
        e.row = bytes_.size();
        for (int c = 0; c < RowidColumn; ++c) {
            if (c == AmountField)
                continue;
            const QByteArrayView field = s.columnUtf8(c);
            // Each field is stored as a two-byte little-endian length, capped at 0xffff, followed
            // by that many bytes.
            const auto size = static_cast<std::uint16_t>(std::min<qsizetype>(field.size(), 0xffff));
            bytes_.push_back(static_cast<char>(size & 0xff));
            bytes_.push_back(static_cast<char>(size >> 8));
            append(bytes_, field.first(size));
        }
        e.key = bytes_.size();
        for (std::size_t k = 0; k < keyColumns.size(); ++k) {
            const int c = keyColumns[k];
            if (s.isNull(c)) {
                bytes_.push_back(NullTag);
            } else if (numeric[k]) {
                bytes_.push_back(NumberTag);
                appendNumber(bytes_, s.columnInt64(c));
            } else {
                bytes_.push_back(TextTag);
                // Only A-Z are folded to lower case; other bytes are kept as they are.
                for (char b : s.columnUtf8(c))
                    bytes_.push_back(b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                // The terminating zero sorts a text before any longer text it begins: "ab\0" comes
                // before "abc".
                bytes_.push_back('\0');
            }
        }
        e.keySize = static_cast<std::uint32_t>(bytes_.size() - e.key);
        e.rowid = s.columnInt64(RowidColumn);
        e.amount = s.columnInt64(AmountField);
        entries_.push_back(e);
    }
    // Taken only after loading ends, because bytes_ may move while it grows.
    const char* base = bytes_.data();
    std::sort(entries_.begin(), entries_.end(), [base](const Entry& a, const Entry& b) {
        // Keys are compared over the shorter length first; on a tie the shorter key sorts first,
        // and then the lower rowid, so equal keys keep load order.
        const int byKey = std::memcmp(base + a.key, base + b.key, std::min(a.keySize, b.keySize));
        if (byKey != 0)
            return byKey < 0;
        if (a.keySize != b.keySize)
            return a.keySize < b.keySize;
        return a.rowid < b.rowid;
    });
}

bool VoucherLineReader::next(VoucherLine& line)
{
    // Past the last entry, next() keeps returning false and leaves line unchanged.
    if (next_ >= entries_.size())
        return false;
    const Entry& e = entries_[next_++];
    const char* at = bytes_.data() + e.row;
    auto field = [&at](QString& out) {
        const int size = static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
        assignUtf8(out, at + 2, size);
        at += 2 + size;
    };
    // This order must match Columns with Amount left out, because the fields are read back in the
    // order they were packed.
    for (QString* out : {&line.VoucherNo, &line.BankCode, &line.ChequeNo, &line.RecType, &line.ProcessDate,
                         &line.ChartCd, &line.ObjClass, &line.DRCR, &line.OtherFields, &line.RecPos, &line.BatchNo,
                         &line.SectionCode, &line.ClerkNo, &line.InvCode})
        field(*out);
    line.Amount = Currency::fromUnits(e.amount);
    return true;
}

} // namespace talvern
