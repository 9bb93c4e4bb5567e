#include "VoucherLineReader.h"
#include "core/db/Connection.h"

namespace talvern {

namespace {
enum Column {
    VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields, RecPos,
    BatchNo, SectionCode, ClerkNo
};
} // namespace

VoucherLineReader::VoucherLineReader(const QString& database, const Kov1State& state, const QString& dataType,
                                     const QString& orderBy)
    : connection_(db::Connection::open(database))
{
    statement_ = connection_->prepare(
        QStringLiteral("SELECT VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
                       " OtherFields, RecPos, BatchNo, SectionCode, ClerkNo FROM KovData"
                       " WHERE SuppNo = ? AND DataType = ? AND ProcessDate BETWEEN ? AND ? ORDER BY %1, rowid")
            .arg(orderBy));
    const QString month = (QStringLiteral("00") + state.ProcessMonth).right(2);
    const std::int64_t first = std::int64_t(state.ProcessYear) * 10000 + month.toInt() * 100 + 1;
    statement_->bind(1, QString::number(state.RunNo));
    statement_->bind(2, dataType);
    statement_->bind(3, first);
    statement_->bind(4, first + 30);
}

VoucherLineReader::~VoucherLineReader() = default;

bool VoucherLineReader::next(VoucherLine& line)
{
    db::Statement& s = *statement_;
    if (!s.step())
        return false;
    line.VoucherNo = s.columnText(VoucherNo);
    line.BankCode = s.columnText(BankCode);
    line.ChequeNo = s.columnText(ChequeNo);
    line.RecType = s.columnText(RecType);
    line.ProcessDate = s.columnText(ProcessDate);
    line.ChartCd = s.columnText(ChartCd);
    line.ObjClass = s.columnText(ObjClass);
    line.Amount = Currency::fromUnits(s.columnInt64(Amount));
    line.DRCR = s.columnText(DRCR);
    line.OtherFields = s.columnText(OtherFields);
    line.RecPos = s.columnText(RecPos);
    line.BatchNo = s.columnText(BatchNo);
    line.SectionCode = s.columnText(SectionCode);
    line.ClerkNo = s.columnText(ClerkNo);
    return true;
}

} // namespace talvern
