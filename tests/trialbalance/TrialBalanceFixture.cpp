/*
 * Writes test rows straight into the KovData and TriaBalance tables of a file through sql(), and
 * reads TriaBalance back as text lines through column(). A voucher amount that Currency::parse
 * accepts is stored as integer units; any other text is stored as it stands, so tests can plant
 * amounts that cannot be read.
 */
#include "TrialBalanceFixture.h"
#include "core/db/Currency.h"

using talvern::db::Value;

namespace {
// A null pointer gives a Null value, while an empty text stays an empty text, so "" and nullptr
// reach the table differently.
Value textOrNull(const char* s) { return s ? Value(QString::fromLatin1(s)) : Value(); }
} // namespace

void TrialBalanceFixture::addVoucher(const QString& path, const Voucher& v)
{
    // The amount stays Null when the voucher has no amount text.
    Value amount;
    if (v.amount) {
        const auto parsed = talvern::Currency::parse(v.amount);
        amount = parsed ? Value(parsed->units()) : Value(QString::fromLatin1(v.amount));
    }
    sql(path,
        "INSERT INTO KovData (VoucherNo, BankCode, RecType, ProcessDate, ChartCd, Amount, DRCR, DataType, InvCode,"
        " SuppNo) VALUES ('00001', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {textOrNull(v.bankCode), textOrNull(v.recType), Value(std::int64_t(v.processDate)), textOrNull(v.chartCd),
         amount, textOrNull(v.drCr), textOrNull(v.dataType), textOrNull(v.invCode), textOrNull(v.suppNo)});
}

void TrialBalanceFixture::addRow(const QString& path, qint64 key, const char* chartCd, const char* recType,
                                 const char* drCr, const char* amount)
{
    sql(path, "INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (?, ?, ?, ?, ?)",
        {Value(std::int64_t(key)), textOrNull(chartCd), textOrNull(recType), textOrNull(drCr), textOrNull(amount)});
}

QStringList TrialBalanceFixture::rows(const QString& path, qint64 key)
{
    // A key of 0 selects every period, so rows() with no key lists the whole table.
    const QString where = key ? QStringLiteral(" WHERE ProcessDate_T = %1").arg(key) : QString();
    return column(path, "SELECT ProcessDate_T || '|' || ChartCd_T || '|' || RecType_T || '|' || DrCr_T || '|' || Amount_T"
                        " FROM TriaBalance" + where + " ORDER BY rowid");
}

QStringList TrialBalanceFixture::controlKeys(const QString& path)
{
    // Sorted by key rather than by insertion, so the order does not depend on when the control
    // rows were added.
    return column(path, "SELECT ProcessDate_T FROM TriaBalance WHERE ChartCd_T = 'TTTTTTT' ORDER BY ProcessDate_T");
}
