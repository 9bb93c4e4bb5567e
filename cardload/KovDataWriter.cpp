#include "KovDataWriter.h"
#include "EditRunChoices.h"
#include "Latin1Text.h"
#include "MergedChart.h"
#include "OperatorCardFiles.h"
#include "VoucherRecord.h"
#include "core/Kov1State.h"
#include "core/ProcessPeriod.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/KovDataMonth.h"
#include "core/db/MultiRowInsert.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include "platform/Dialogs.h"
#include <QDir>
#include <QFileInfo>
#include <QtDebug>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace talvern {

namespace {

const QString MergedAlias = QStringLiteral("loadrun_mdan");

// KovData's fields in the order the table defines its columns, which is the order the inserts bind them.
enum Field {
    VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields, RecPos,
    BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, InvCode, SuppNo, FieldCount
};

// The column names come from the table's definition, so the files and the writer cannot drift apart.
const QString& fieldName(Field field)
{
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const db::ColumnDef& column : db::Schema::table(QStringLiteral("KovData"))->columns)
            n.push_back(column.name);
        Q_ASSERT(n.size() == FieldCount && n[Amount] == QLatin1String("Amount") && n[SuppNo] == QLatin1String("SuppNo"));
        return n;
    }();
    return names[field];
}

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

QString kovDataTable(const QString& schema)
{
    return db::Schema::quoted(schema) + QStringLiteral(".\"KovData\"");
}

QStringList columnNames(const std::vector<Field>& fields)
{
    QStringList names;
    for (Field f : fields)
        names << fieldName(f);
    return names;
}

void bindOptional(db::Statement& st, int index, const std::optional<std::string>& text)
{
    if (text)
        st.bindLatin1(index, *text);
    else
        st.bindNull(index);
}

// Binds one record's fields from position first on; its texts must stay put until the insert runs.
void bindRecord(db::Statement& st, int first, const std::vector<Field>& fields, const VoucherRecord& r,
                std::string_view chartCd)
{
    int index = first - 1;
    for (Field f : fields) {
        ++index;
        switch (f) {
        case VoucherNo: st.bindLatin1(index, r.VoucherNo); break;
        case BankCode: bindOptional(st, index, r.BankCode); break;
        case ChequeNo: bindOptional(st, index, r.ChequeNo); break;
        case RecType: st.bindLatin1(index, r.RecType); break;
        case ProcessDate: st.bind(index, std::int64_t(r.ProcessDate)); break;
        case ChartCd: st.bindLatin1(index, chartCd); break;
        case ObjClass: st.bindLatin1(index, r.ObjClass); break;
        case Amount: st.bind(index, r.Amount.units()); break;
        case DRCR: st.bindLatin1(index, r.DRCR); break;
        case OtherFields: st.bindLatin1(index, r.OtherFields); break;
        case RecPos: st.bindLatin1(index, r.RecPos); break;
        case BatchNo: st.bindLatin1(index, r.BatchNo); break;
        case ClerkNo: st.bindLatin1(index, r.ClerkNo); break;
        case SectionCode: st.bindLatin1(index, r.SectionCode); break;
        case UserCode: st.bindLatin1(index, r.UserCode); break;
        case DateProcessed: st.bind(index, r.DateProcessed); break;
        case DataEntry: st.bindLatin1(index, r.DataEntry); break;
        case DataType: st.bindLatin1(index, r.DataType); break;
        case InvCode: bindOptional(st, index, r.InvCode); break;
        case SuppNo: st.bindLatin1(index, r.SuppNo); break;
        case FieldCount: break;
        }
    }
}

// The accepted cards are written this many at a time, each file's rows by one insert: the engine
// then does per insert what it would otherwise do per card. Memory stays bounded by the batch.
constexpr int BatchRows = 50;

// One kind of row (the fields it assigns) going to both files.
struct RowKind {
    std::vector<Field> fields;
    std::unique_ptr<db::MultiRowInsert> datn, mdan;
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

QString ClearLoadedMonthQuery(const QString& kovData, int dataTypes)
{
    QStringList marks;
    for (int i = 0; i < dataTypes; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("DELETE FROM %1 WHERE %2 AND DateProcessed = 0 AND DataType IN (%3)")
        .arg(kovData, db::KovDataMonth::monthCondition(), marks.join(QStringLiteral(", ")));
}

QString StoredCardsCountQuery(const QString& kovData)
{
    return QStringLiteral("SELECT DataEntry, DataType, count(*) FROM %1 WHERE %2 GROUP BY DataEntry, DataType")
        .arg(kovData, db::KovDataMonth::monthCondition());
}

struct KovDataWriter::Run {
    std::shared_ptr<db::Connection> connection;
    QString mergedSchema;
    bool attachedHere = false;
    std::optional<db::Transaction> transaction;
    // Cash-type cards (R, P, J, S) and stores issues assign different fields.
    RowKind cash, issue;
    std::string userCode, suppNo;
    // Operators' data types (initials and letter) whose cards this run does not store.
    std::set<std::pair<std::string, std::string>> keptOut;
    // Accepted cards not yet written, all of one kind, in card order, with their merged codes.
    std::vector<VoucherRecord> pending;
    std::vector<std::string> pendingMerged;
    const RowKind* pendingKind = nullptr;

    void add(VoucherRecord record, std::string merged, const RowKind& kind)
    {
        if (pendingKind != &kind)
            flush();
        pendingKind = &kind;
        pending.push_back(std::move(record));
        pendingMerged.push_back(std::move(merged));
        if (pending.size() == BatchRows)
            flush();
    }

    // Writes the pending cards: DATN's rows, then MDAN's.
    void flush()
    {
        if (pending.empty())
            return;
        const int rows = static_cast<int>(pending.size());
        const int columns = static_cast<int>(pendingKind->fields.size());
        for (const bool merged : {false, true}) {
            db::Statement& st = (merged ? pendingKind->mdan : pendingKind->datn)->statement(rows);
            for (int r = 0; r < rows; ++r) {
                const VoucherRecord& record = pending[size_t(r)];
                bindRecord(st, r * columns + 1, pendingKind->fields, record,
                           merged ? std::string_view(pendingMerged[size_t(r)]) : std::string_view(record.ChartCd));
            }
            st.run();
            st.clearBindings();
        }
        pending.clear();
        pendingMerged.clear();
    }

    ~Run()
    {
        for (RowKind* kind : {&cash, &issue}) {
            kind->datn.reset();
            kind->mdan.reset();
        }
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
    const ProcessPeriod& month = state_.Period;
    if (!month.valid()) {
        dialogs_.inform(QStringLiteral("The process period is not valid (month \"%1\", year %2, run %3).\r\n"
                                       "Nothing was deleted or loaded.")
                            .arg(month.month)
                            .arg(month.year)
                            .arg(month.run),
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
        // One deletion per file for all the selected data types; the invalid type's entry selects no rows.
        std::vector<db::Value> parameters = db::KovDataMonth::monthValues(month.runText(), month.yyyymm());
        const std::size_t monthParameters = parameters.size();
        for (int index : choices.SelectedDataTypes) {
            if (index < 0 || index >= int(std::size(AllCardDataTypes)))
                continue;
            const std::string_view letter = dataTypeLetter(AllCardDataTypes[index]);
            if (!letter.empty())
                parameters.push_back(latin1Text(letter));
        }
        const int dataTypes = static_cast<int>(parameters.size() - monthParameters);
        if (dataTypes > 0) {
            for (const QString& schema : {QStringLiteral("main"), run->mergedSchema})
                run->connection->execute(
                    ClearLoadedMonthQuery(kovDataTable(schema), dataTypes),
                    parameters);
        }
    }

    const auto prepare = [&](RowKind& kind, bool storesIssue) {
        kind.fields = assignedFields(storesIssue);
        const QStringList columns = columnNames(kind.fields);
        kind.datn = std::make_unique<db::MultiRowInsert>(*run->connection, kovDataTable(QStringLiteral("main")), columns);
        kind.mdan = std::make_unique<db::MultiRowInsert>(*run->connection, kovDataTable(run->mergedSchema), columns);
    };
    prepare(run->cash, false);
    prepare(run->issue, true);
    run->pending.reserve(BatchRows);
    run->pendingMerged.reserve(BatchRows);
    run_ = std::move(run);
    if (!choices.InitialiseMonth)
        askAboutStoredCards(choices, month);
    run_->userCode = latin1Bytes(state_.CurrentUserCode);
    run_->suppNo = latin1Bytes(month.runText());
    return true;
}

void KovDataWriter::askAboutStoredCards(const EditRunChoices& choices, const ProcessPeriod& month)
{
    // Each operator's rows of each data type in the run's month, counted in one pass over the month.
    std::map<std::pair<QString, QString>, qint64> stored;
    const auto counts = run_->connection->prepare(StoredCardsCountQuery(kovDataTable(QStringLiteral("main"))));
    counts->bindAll(db::KovDataMonth::monthValues(month.runText(), month.yyyymm()));
    while (counts->step())
        stored[{counts->columnText(0), counts->columnText(1)}] = counts->columnInt64(2);
    if (stored.empty())
        return;
    // One question for the whole run: a month loaded once is met again for every operator and data type.
    std::set<std::pair<std::string, std::string>> held;
    QStringList lines;
    const OperatorCardFiles files(state_, choices.List1, choices.SelectedOperators);
    for (const OperatorCardFiles::Operator& op : files.operators()) {
        if (!QFileInfo(op.CardFilePath).isFile())
            continue;
        for (int index : choices.SelectedDataTypes) {
            if (index < 0 || index >= int(std::size(AllCardDataTypes)))
                continue;
            const QString letter = latin1Text(dataTypeLetter(AllCardDataTypes[index]));
            const auto found = stored.find({op.OperatorInitials, letter});
            if (letter.isEmpty() || found == stored.end())
                continue;
            lines << QStringLiteral("%1 row(s) of data type %2 entered by %3")
                         .arg(found->second)
                         .arg(EditRunChoices::DataTypeEntries.at(index), op.Entry.trimmed());
            held.insert({latin1Bytes(op.OperatorInitials), latin1Bytes(letter)});
        }
    }
    if (held.empty())
        return;
    const QString text = QStringLiteral("The month already holds these rows from run %1:\r\n%2\r\n"
                                        "Store these cards a second time?")
                             .arg(month.runText(), lines.join(QStringLiteral("\r\n")));
    Message question{text, QStringLiteral("Load Confirmation"), MessageButtons::YesNo, MessageIcon::Question};
    question.defaultNo = true;
    if (dialogs_.ask(question) != MessageAnswer::Yes)
        run_->keptOut = std::move(held);
}

bool KovDataWriter::WriteValidCard(const VoucherCard& CardBuffer, CardDataType dataType, const QString& LocNo,
                                   const QString& DataEntry)
{
    if (!run_)
        throw std::logic_error("WriteValidCard outside a load run");
    const std::string locNo = latin1Bytes(LocNo);
    const std::string dataEntry = latin1Bytes(DataEntry);
    if (!run_->keptOut.empty() && run_->keptOut.count({dataEntry, std::string(dataTypeLetter(dataType))}))
        return false;
    try {
        std::optional<VoucherRecord> record =
            VoucherRecord::ofCard(CardBuffer, dataType, {locNo, dataEntry, run_->userCode, run_->suppNo});
        if (!record)
            return false;
        std::string merged = MergedChart::map(record->ChartCd);
        run_->add(std::move(*record), std::move(merged),
                  dataType == CardDataType::StoresIssue ? run_->issue : run_->cash);
        return true;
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
    if (commit)
        run->flush();  // a failure here rolls the whole run back as the Run goes
    for (RowKind* kind : {&run->cash, &run->issue}) {
        kind->datn.reset();
        kind->mdan.reset();
    }
    if (commit)
        run->transaction->commit();
}

} // namespace talvern
