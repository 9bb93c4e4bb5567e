#include "KovDataWriter.h"
#include "EditRunChoices.h"
#include "Latin1Text.h"
#include "LoadRunMonth.h"
#include "MergedChart.h"
#include "VoucherRecord.h"
#include "core/Kov1State.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include "platform/Dialogs.h"
#include <QDir>
#include <QFileInfo>
#include <QtDebug>
#include <array>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace talvern {

namespace {

const QString MergedAlias = QStringLiteral("loadrun_mdan");

// KovData's fields in the order the inserts bind them.
enum Field {
    VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields, RecPos,
    BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, InvCode, SuppNo, FieldCount
};
constexpr std::array<const char*, FieldCount> FieldNames = {
    "VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass", "Amount", "DRCR",
    "OtherFields", "RecPos", "BatchNo", "ClerkNo", "SectionCode", "UserCode", "DateProcessed", "DataEntry",
    "DataType", "InvCode", "SuppNo"};

// The fields a data type assigns; the others keep the table's default. A stores issue has no bank
// or cheque, and only a stores issue has a stock account.
std::vector<Field> assignedFields(bool storesIssue)
{
    std::vector<Field> fields;
    for (int f = 0; f < FieldCount; ++f) {
        const bool unassigned = storesIssue ? (f == BankCode || f == ChequeNo) : f == InvCode;
        if (!unassigned)
            fields.push_back(static_cast<Field>(f));
    }
    return fields;
}

QString insertSql(const QString& schema, const std::vector<Field>& fields)
{
    QStringList names, marks;
    for (Field f : fields) {
        names << QString::fromLatin1(FieldNames[f]);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1.\"KovData\" (%2) VALUES (%3)")
        .arg(db::Schema::quoted(schema), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// The card's bytes are Latin-1; the files hold UTF-8, which plain ASCII already is.
void bindText(db::Statement& st, int index, std::string_view bytes)
{
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // The record outlives the step, so the engine need not copy the text.
    const int size = static_cast<int>(bytes.size());
    if (ascii && sqlite3_bind_text(st.handle(), index, bytes.data(), size, SQLITE_STATIC) == SQLITE_OK)
        return;
    st.bind(index, latin1Text(bytes));
}

void bindOptional(db::Statement& st, int index, const std::optional<std::string>& text)
{
    if (text)
        bindText(st, index, *text);
    else
        st.bindNull(index);
}

// One of the run's inserts: its statement and the fields it binds, in order.
struct Insert {
    std::unique_ptr<db::Statement> statement;
    std::vector<Field> fields;

    void store(const VoucherRecord& r, std::string_view chartCd)
    {
        db::Statement& st = *statement;
        int index = 0;
        for (Field f : fields) {
            ++index;
            switch (f) {
            case VoucherNo: bindText(st, index, r.VoucherNo); break;
            case BankCode: bindOptional(st, index, r.BankCode); break;
            case ChequeNo: bindOptional(st, index, r.ChequeNo); break;
            case RecType: bindText(st, index, r.RecType); break;
            case ProcessDate: st.bind(index, std::int64_t(r.ProcessDate)); break;
            case ChartCd: bindText(st, index, chartCd); break;
            case ObjClass: bindText(st, index, r.ObjClass); break;
            case Amount: st.bind(index, r.Amount.units()); break;
            case DRCR: bindText(st, index, r.DRCR); break;
            case OtherFields: bindText(st, index, r.OtherFields); break;
            case RecPos: bindText(st, index, r.RecPos); break;
            case BatchNo: bindText(st, index, r.BatchNo); break;
            case ClerkNo: bindText(st, index, r.ClerkNo); break;
            case SectionCode: bindText(st, index, r.SectionCode); break;
            case UserCode: bindText(st, index, r.UserCode); break;
            case DateProcessed: st.bind(index, r.DateProcessed); break;
            case DataEntry: bindText(st, index, r.DataEntry); break;
            case DataType: bindText(st, index, r.DataType); break;
            case InvCode: bindOptional(st, index, r.InvCode); break;
            case SuppNo: bindText(st, index, r.SuppNo); break;
            case FieldCount: break;
            }
        }
        st.run();
    }
};

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why the file cannot take the run's writes, or "" when it can. The rollback journal is made
// beside the file, so its folder must be writable too. The file itself is not opened: closing a
// descriptor of a database file would drop the engine's locks on it held elsewhere in the program.
QString fileProblem(const QString& label, const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return QStringLiteral("The %1 database file %2 was not found.").arg(label, shownPath(path));
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("The %1 database file %2 cannot be written.").arg(label, shownPath(path));
    return {};
}

} // namespace

QString ClearLoadedMonthQuery(const QString& kovData)
{
    return QStringLiteral("DELETE FROM %1 WHERE SuppNo = ? AND DataType = ? AND DateProcessed = 0"
                          " AND ProcessDate BETWEEN ? AND ?")
        .arg(kovData);
}

struct KovDataWriter::Run {
    std::shared_ptr<db::Connection> connection;
    QString mergedSchema;
    bool attachedHere = false;
    std::optional<db::Transaction> transaction;
    // Cash-type cards (R, P, J, S) and stores issues assign different fields; each goes to both files.
    Insert cashDatn, cashMdan, issueDatn, issueMdan;
    std::string userCode, suppNo;

    ~Run()
    {
        for (Insert* insert : {&cashDatn, &cashMdan, &issueDatn, &issueMdan})
            insert->statement.reset();
        transaction.reset();  // rolls back unless committed
        if (!attachedHere)
            return;
        try {
            connection->detach(mergedSchema);
        } catch (const db::DbError& e) {
            qWarning("the MDAN file stays attached: %s", qPrintable(e.displayText()));
        }
    }
};

KovDataWriter::KovDataWriter(const Kov1State& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {}

KovDataWriter::~KovDataWriter() = default;

db::Connection* KovDataWriter::connection() const
{
    return run_ ? run_->connection.get() : nullptr;
}

bool KovDataWriter::filesUsable()
{
    const std::pair<QString, QString> files[] = {{QStringLiteral("main"), state_.MainDbPath},
                                                  {QStringLiteral("DATN"), state_.DataDbPath},
                                                  {QStringLiteral("MDAN"), state_.MergedDbPath}};
    for (const auto& [label, path] : files) {
        const QString problem = fileProblem(label, path);
        if (!problem.isEmpty()) {
            dialogs_.inform(problem + QStringLiteral("\r\nNothing was deleted or loaded."), {}, MessageIcon::Exclamation);
            return false;
        }
    }
    return true;
}

bool KovDataWriter::InitLoadRun(const EditRunChoices& choices)
{
    abandonLoadRun();
    const std::optional<LoadRunMonth> month = LoadRunMonth::of(state_);
    if (!month) {
        dialogs_.inform(QStringLiteral("The process period is not valid (month \"%1\", year %2, run %3).\r\n"
                                       "Nothing was deleted or loaded.")
                            .arg(state_.ProcessMonth)
                            .arg(state_.ProcessYear)
                            .arg(state_.RunNo),
                        {}, MessageIcon::Exclamation);
        return false;
    }
    if (!filesUsable())
        return false;

    auto run = std::make_unique<Run>();
    run->connection = db::Connection::open(state_.DataDbPath);
    const db::Connection::Target merged = db::Connection::resolve(state_.MergedDbPath);
    if (merged.connection == run->connection) {
        run->mergedSchema = merged.schema;
    } else {
        run->connection->attach(state_.MergedDbPath, MergedAlias);
        run->mergedSchema = MergedAlias;
        run->attachedHere = true;
    }
    run->transaction.emplace(*run->connection);

    if (choices.InitialiseMonth) {
        for (int index : choices.SelectedDataTypes) {
            if (index < 0 || index >= int(std::size(AllCardDataTypes)))
                continue;
            const std::string_view letter = dataTypeLetter(AllCardDataTypes[index]);
            if (letter.empty())
                continue;  // the invalid type's entry selects no rows
            const std::vector<db::Value> parameters = {
                month->SuppNo, latin1Text(letter),
                month->FirstKey, month->LastKey};
            for (const QString& schema : {QStringLiteral("main"), run->mergedSchema})
                run->connection->execute(
                    ClearLoadedMonthQuery(db::Schema::quoted(schema) + QStringLiteral(".\"KovData\"")), parameters);
        }
    }

    const auto prepare = [&](Insert& insert, const QString& schema, bool storesIssue) {
        insert.fields = assignedFields(storesIssue);
        insert.statement = run->connection->prepare(insertSql(schema, insert.fields));
    };
    prepare(run->cashDatn, QStringLiteral("main"), false);
    prepare(run->cashMdan, run->mergedSchema, false);
    prepare(run->issueDatn, QStringLiteral("main"), true);
    prepare(run->issueMdan, run->mergedSchema, true);
    run->userCode = latin1Bytes(state_.CurrentUserCode);
    run->suppNo = latin1Bytes(month->SuppNo);
    run_ = std::move(run);
    return true;
}

void KovDataWriter::WriteValidCard(const VoucherCard& CardBuffer, CardDataType dataType, const QString& LocNo,
                                   const QString& DataEntry)
{
    if (!run_)
        throw std::logic_error("WriteValidCard outside a load run");
    const std::string locNo = latin1Bytes(LocNo);
    const std::string dataEntry = latin1Bytes(DataEntry);
    try {
        const std::optional<VoucherRecord> record =
            VoucherRecord::ofCard(CardBuffer, dataType, {locNo, dataEntry, run_->userCode, run_->suppNo});
        if (!record)
            return;
        const bool storesIssue = dataType == CardDataType::StoresIssue;
        (storesIssue ? run_->issueDatn : run_->cashDatn).store(*record, record->ChartCd);
        (storesIssue ? run_->issueMdan : run_->cashMdan).store(*record, MergedChart::map(record->ChartCd));
    } catch (...) {
        abandonLoadRun();  // a card that cannot be stored ends the run with both files as they were
        throw;
    }
}

void KovDataWriter::finishLoadRun()
{
    endRun(true);
}

void KovDataWriter::abandonLoadRun()
{
    endRun(false);
}

void KovDataWriter::endRun(bool commit)
{
    const std::unique_ptr<Run> run = std::move(run_);
    if (!run)
        return;
    for (Insert* insert : {&run->cashDatn, &run->cashMdan, &run->issueDatn, &run->issueMdan})
        insert->statement.reset();
    if (commit)
        run->transaction->commit();
}

} // namespace talvern
