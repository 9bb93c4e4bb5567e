#include "VoucherLineReader.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/KovDataMonth.h"
#include "core/db/NoCase.h"
#include "core/db/PackedRows.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace talvern {

namespace {

// The columns read, in VoucherLine's order; Amount is kept apart as a number.
const QStringList Columns{"VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass",
                          "Amount", "DRCR", "OtherFields", "RecPos", "BatchNo", "SectionCode", "ClerkNo", "InvCode"};
constexpr int AmountField = 7;
constexpr int RowidColumn = 15;
constexpr int DataTypeColumn = 16;

// Sort keys compare byte by byte as the engine compares values: Null first, then whole numbers by
// value, then texts by their bytes (a text before any longer text it begins). KovData's text columns
// compare without regard to letter case (the engine's NOCASE: A-Z as a-z), so the keys fold it.
enum KeyTag : char { NullTag = 0, NumberTag = 1, TextTag = 2 };

// The data type as the engine's NOCASE compares it with the one asked for.
bool sameDataType(QByteArrayView stored, QByteArrayView wanted, bool isNull)
{
    return !isNull && db::equalNoCase(stored, wanted);
}

// Sets `out` to UTF-8 text. Card fields are plain ASCII, which is copied into the string's own
// storage, so a line handed out again and again allocates nothing for its fields.
void assignUtf8(QString& out, const char* text, int size)
{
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

// The lines one part of the month packs: into blocks of their own, which are handed over whole, so
// no line is copied again once written.
struct VoucherLineReader::Part {
    db::PackedRows packed;
    std::vector<Entry> entries;

    void read(db::Statement& s, const std::vector<int>& keyColumns, QByteArrayView dataType)
    {
        std::vector<bool> numeric;
        for (int column : keyColumns)
            numeric.push_back(s.columnDeclaredType(column).contains(QLatin1String("INT"), Qt::CaseInsensitive));
        std::array<QByteArrayView, RowidColumn - 1> fields;  // every column read but Amount
        while (s.step()) {
            if (!sameDataType(s.columnUtf8(DataTypeColumn), dataType, s.isNull(DataTypeColumn)))
                continue;
            for (int c = 0, f = 0; c < RowidColumn; ++c)
                if (c != AmountField)
                    fields[std::size_t(f++)] = s.columnUtf8(c);
            std::size_t keySize = 0;
            for (std::size_t k = 0; k < keyColumns.size(); ++k) {
                const int c = keyColumns[k];
                keySize += s.isNull(c) ? 1 : numeric[k] ? 9 : std::size_t(s.columnUtf8(c).size()) + 2;
            }
            Entry e;
            // The line in one place: its sort key first, then its fields.
            char* to = packed.putRow(fields, keySize);
            e.key = to;
            for (std::size_t k = 0; k < keyColumns.size(); ++k) {
                const int c = keyColumns[k];
                if (s.isNull(c)) {
                    *to++ = NullTag;
                } else if (numeric[k]) {
                    *to++ = NumberTag;
                    const auto biased = static_cast<std::uint64_t>(s.columnInt64(c)) ^ (std::uint64_t(1) << 63);
                    for (int shift = 56; shift >= 0; shift -= 8)
                        *to++ = static_cast<char>((biased >> shift) & 0xff);
                } else {
                    *to++ = TextTag;
                    for (char b : s.columnUtf8(c))
                        *to++ = db::noCaseFolded(b);
                    *to++ = '\0';
                }
            }
            e.keySize = static_cast<std::uint32_t>(keySize);
            setPrefix(e);
            e.rowid = s.columnInt64(RowidColumn);
            e.amount = s.columnInt64(AmountField);
            entries.push_back(e);
        }
        // Each part is ordered on its own thread; next() merges the parts.
        std::sort(entries.begin(), entries.end(), before);
    }

    static void setPrefix(Entry& e)
    {
        unsigned char bytes[sizeof e.prefix] = {};
        std::memcpy(bytes, e.key, std::min<std::size_t>(e.keySize, sizeof bytes));
        for (std::size_t w = 0; w < Entry::PrefixWords; ++w)
            for (std::size_t b = 0; b < 8; ++b)
                e.prefix[w] = e.prefix[w] << 8 | bytes[w * 8 + b];
    }
};

bool VoucherLineReader::before(const Entry& a, const Entry& b)
{
    for (std::size_t w = 0; w < Entry::PrefixWords; ++w)
        if (a.prefix[w] != b.prefix[w])
            return a.prefix[w] < b.prefix[w];
    // The prefixes agree on every byte the shorter key has (its padding agreeing with zeros).
    constexpr std::uint32_t held = sizeof a.prefix;
    const std::uint32_t common = std::min(a.keySize, b.keySize);
    if (common > held) {
        const int byKey = std::memcmp(a.key + held, b.key + held, common - held);
        if (byKey != 0)
            return byKey < 0;
    }
    if (a.keySize != b.keySize)
        return a.keySize < b.keySize;
    return a.rowid < b.rowid;
}

VoucherLineReader::VoucherLineReader(const QString& database, const ProcessPeriod& period, const QString& dataType,
                                     const QStringList& order, int parts)
{
    std::vector<int> keyColumns;
    for (const QString& name : order) {
        const qsizetype at = Columns.indexOf(name);
        if (at < 0)
            throw db::DbError(QStringLiteral("The voucher lines cannot be ordered by %1").arg(name), 0);
        keyColumns.push_back(int(at));
    }
    auto connection = db::Connection::open(database);
    // Parts read on connections of their own see what the file holds committed: not when this
    // connection has work of its own open on it.
    if (connection->inTransaction())
        parts = 1;
    const QByteArray wanted = dataType.toUtf8();
    std::vector<Part> read(std::size_t(db::KovDataMonth::MostParts));
    db::KovDataMonth::readInParts(*connection, QStringLiteral("main.\"KovData\""), database,
                                  Columns.join(QStringLiteral(", ")) + QStringLiteral(", rowid, DataType"),
                                  period.runText(), period.yyyymm(), parts, [&](int part, db::Statement& rows) {
                                      read[std::size_t(part)].read(rows, keyColumns, wanted);
                                  });
    for (Part& p : read) {
        if (!p.entries.empty())
            runs_.push_back(std::move(p.entries));
        std::move(p.packed.blocks.begin(), p.packed.blocks.end(), std::back_inserter(blocks_));
    }
    at_.assign(runs_.size(), 0);
}

bool VoucherLineReader::next(VoucherLine& line)
{
    // The least of the parts' next lines.
    const Entry* e = nullptr;
    std::size_t from = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (at_[r] == runs_[r].size())
            continue;
        const Entry& candidate = runs_[r][at_[r]];
        if (!e || before(candidate, *e)) {
            e = &candidate;
            from = r;
        }
    }
    if (!e)
        return false;
    ++at_[from];
    const char* at = e->key + e->keySize;
    auto field = [&at](QString& out) {
        const QByteArrayView bytes = db::PackedRows::next(at);
        assignUtf8(out, bytes.data(), int(bytes.size()));
    };
    for (QString* out : {&line.VoucherNo, &line.BankCode, &line.ChequeNo, &line.RecType, &line.ProcessDate,
                         &line.ChartCd, &line.ObjClass, &line.DRCR, &line.OtherFields, &line.RecPos, &line.BatchNo,
                         &line.SectionCode, &line.ClerkNo, &line.InvCode})
        field(*out);
    line.Amount = Currency::fromUnits(e->amount);
    return true;
}

} // namespace talvern
