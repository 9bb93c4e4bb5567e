/*
 * Writes a period's trial balance rows and finds or clears periods by key. TriaBalanceWriter keeps
 * a fixed buffer of BatchRows rows and sends them in one multi-row INSERT each time the buffer
 * fills, then once more for the remainder in finish(). PostGroupLines and writeControlRow each
 * build a writer, add their rows and call finish(). A control row, with code ControlCode and kind
 * and side 'T', marks a computed period; lastControlKey reads the newest one and clearPeriodsAfter
 * deletes every row past a key.
 */
#include "TriaBalanceTable.h"
#include "AmountText.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

namespace {
const QString ControlCode = QStringLiteral("TTTTTTT");

// The text's UTF-8 bytes, upper-cased; plain ASCII (nearly every code) without a detour through QString.
void upperUtf8(QStringView text, std::string& out)
{
    out.clear();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One non-ASCII character switches to upper-casing the whole text through QString, which
        // replaces the ASCII bytes already pushed; the byte path shifts only a..z.
        if (u >= 128) {
            out = text.toString().toUpper().toStdString();
            return;
        }
        out.push_back(static_cast<char>(u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u));
    }
}

} // namespace

std::int64_t lastControlKey(PassDatabase& database)
{
    // Descending order with LIMIT 1 gives the greatest key among control rows, and an empty result
    // gives 0.
    StatementScope st(database.connection().cached(
        QStringLiteral("SELECT ProcessDate_T FROM %1 WHERE ChartCd_T = ? AND RecType_T = 'T'"
                       " ORDER BY ProcessDate_T DESC, RecType_T DESC LIMIT 1")
            .arg(database.triaBalance())));
    st->bind(1, ControlCode);
    return st->step() ? st->columnInt64(0) : 0;
}

void clearPeriodsAfter(PassDatabase& database, std::int64_t key)
{
    database.connection().execute(QStringLiteral("DELETE FROM %1 WHERE ProcessDate_T > ?").arg(database.triaBalance()),
                                  {db::Value(key)});
}

namespace {
QString insertSql(const QString& table, int rows)
{
    QString sql = QStringLiteral("INSERT INTO %1 (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (?, ?, ?, ?, ?)")
                      .arg(table);
    // There is one placeholder group per row, so rows = 3 gives 15 parameters.
    for (int r = 1; r < rows; ++r)
        sql += QLatin1String(", (?, ?, ?, ?, ?)");
    return sql;
}
} // namespace

TriaBalanceWriter::TriaBalanceWriter(PassDatabase& database, std::int64_t periodKey)
    : database_(database), periodKey_(periodKey), batchSql_(insertSql(database.triaBalance(), BatchRows)),
      rows_(BatchRows)
{
}

void TriaBalanceWriter::add(const QString& chartCd, QChar recType, QChar drCr, std::string_view amount)
{
    // A reused Row's strings keep their capacity, so adding in steady state does not reallocate.
    Row& row = rows_[static_cast<size_t>(held_)];
    upperUtf8(chartCd, row.code);
    upperUtf8(QStringView(&recType, 1), row.recType);
    upperUtf8(QStringView(&drCr, 1), row.drCr);
    row.amount.assign(amount);
    // The 64th held row flushes the buffer, and write() resets held_ to 0.
    if (++held_ == BatchRows)
        write(BatchRows);
}

void TriaBalanceWriter::add(const QString& chartCd, QChar recType, QChar drCr, Currency amount)
{
    char text[AmountWidth];
    formatAmount(amount, text);
    add(chartCd, recType, drCr, std::string_view(text, AmountWidth));
}

void TriaBalanceWriter::finish()
{
    if (held_ > 0)
        write(held_);
}

void TriaBalanceWriter::write(int rows)
{
    StatementScope insert(
        database_.connection().cached(rows == BatchRows ? batchSql_ : insertSql(database_.triaBalance(), rows)));
    for (int r = 0; r < rows; ++r) {
        const Row& row = rows_[static_cast<size_t>(r)];
        // Parameters count from 1, five per row, so row 2 binds 11 through 15.
        const int first = r * 5 + 1;
        insert->bind(first, periodKey_);
        insert->bindBytes(first + 1, row.code);
        insert->bindBytes(first + 2, row.recType);
        insert->bindBytes(first + 3, row.drCr);
        insert->bindBytes(first + 4, row.amount);
    }
    insert->run();
    held_ = 0;
}

void PostGroupLines(PassDatabase& database, std::int64_t periodKey, const WorkList& workList)
{
    TriaBalanceWriter writer(database, periodKey);
    for (const WorkLine& line : workList)
        writer.add(line.key.code, line.key.recType, line.key.drCr, line.amount);
    writer.finish();
}

void writeControlRow(PassDatabase& database, std::int64_t periodKey)
{
    // The clearing step has removed every row of this period, its control row included, so the
    // period gets exactly one.
    TriaBalanceWriter writer(database, periodKey);
    writer.add(ControlCode, QLatin1Char('T'), QLatin1Char('T'), "0");
    writer.finish();
}

} // namespace talvern::trialbalance
