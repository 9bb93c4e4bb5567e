// A load run through the edit form of 1,000,000 valid cards from four operators, edit report off
// (only rejected cards would print; none is), measured in the same run against two bare loops over
// the same rows into fresh pairs of files, each in one transaction: prepared single-row inserts
// into the files as they are, and the engine's floor, multi-row inserts into KovData without any
// index. Then the clearing of that million-card month (Check2) in both files by a run that loads
// nothing, and the engine's floor for it: the rows of the single-row loop's files deleted by rowid. Memory: the peak resident size after a run of one operator's 250,000 cards and after
// the run of all four.
#include "NoQuestions.h"
#include "OperatorsYear.h"
#include "cardload/CardFactory.h"
#include "cardload/EditRunChoices.h"
#include "cardload/KovDataWriter.h"
#include "cardload/MergedChart.h"
#include "cardload/VoucherRecord.h"
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "core/db/MultiRowInsert.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include "platform/Cursor.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

using namespace talvern;

namespace {
int CardsPerOperator = 250000;  // a smaller number may be given on the command line for a trial
int Cards = Operators * CardsPerOperator;

// Receipts, payments, journals, stores issues and salary breakdowns in turn, all valid, in one
// batch per file (the month's), so that the report prints one summary per pass.
VoucherCard makeCard(int i)
{
    CardFactory::CashFields cash;
    cash.voucherNo = 1 + i % 9999;
    cash.bankCode = "12";  // "01754D12" is in the chart
    cash.date = 20260601 + i % 28;
    // A bank account (merged in MDAN) on a third of the receipts and payments, which alone take it.
    cash.account = i % 3 == 0 && i % 5 < 2 ? "01754D12" : "011234567";
    cash.amount = Currency::fromCents(1000 + i % 5000);
    cash.credit = i % 2 == 0;
    switch (i % 5) {
    case 0:
        return CardFactory::receipt(cash);
    case 1:
        return CardFactory::payment(cash);
    case 2:
        return CardFactory::journal(cash);
    case 3: {
        CardFactory::StoresIssueFields issue;
        issue.crivNo = 1 + i % 99999;
        issue.date = 20260605;
        issue.account = cash.account;
        issue.classItemNo = 1001 + i % 4000;
        issue.qtyIssued = 1 + i % 9;
        return CardFactory::storesIssue(issue);
    }
    default:
        return CardFactory::salary(cash);
    }
}

CardDataType typeOf(int i)
{
    constexpr CardDataType types[] = {CardDataType::Receipt, CardDataType::Payment, CardDataType::Journal,
                                      CardDataType::StoresIssue, CardDataType::Salary};
    return types[i % 5];
}

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The rows of the cards, built beforehand, and the order the load run meets them in.
struct BareRows {
    static constexpr int Pool = 5000;  // a multiple of the five data types, so that i % Pool keeps the type of i
    std::vector<VoucherRecord> records;
    std::vector<std::string> merged;

    BareRows()
    {
        for (int i = 0; i < Pool; ++i) {
            const VoucherCard card = makeCard(i);
            records.push_back(*VoucherRecord::ofCard(card, typeOf(i), {"R0001O0", "AB", "005", "1"}));
            merged.push_back(MergedChart::map(records.back().ChartCd));
        }
    }
    // The pool index of the load run's card-th card: each operator's file once per data type, in
    // the order of the list.
    static int poolIndex(int card)
    {
        const int pass = card / (CardsPerOperator / 5);
        return (pass % 5 + 5 * (card % (CardsPerOperator / 5))) % Pool;
    }
};

const QStringList BareColumns = {"VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass",
                                 "Amount", "DRCR", "OtherFields", "RecPos", "BatchNo", "ClerkNo", "SectionCode",
                                 "UserCode", "DateProcessed", "DataEntry", "DataType", "InvCode", "SuppNo"};

void bindOptional(db::Statement& st, int index, const std::optional<std::string>& text)
{
    if (text)
        st.bindLatin1(index, *text);
    else
        st.bindNull(index);
}

void bindRow(db::Statement& st, int first, const VoucherRecord& r, const std::string& chartCd)
{
    int i = first;
    st.bindLatin1(i++, r.VoucherNo);
    bindOptional(st, i++, r.BankCode);
    bindOptional(st, i++, r.ChequeNo);
    st.bindLatin1(i++, r.RecType);
    st.bind(i++, std::int64_t(r.ProcessDate));
    st.bindLatin1(i++, chartCd);
    st.bindLatin1(i++, r.ObjClass);
    st.bind(i++, r.Amount.units());
    st.bindLatin1(i++, r.DRCR);
    st.bindLatin1(i++, r.OtherFields);
    st.bindLatin1(i++, r.RecPos);
    st.bindLatin1(i++, r.BatchNo);
    st.bindLatin1(i++, r.ClerkNo);
    st.bindLatin1(i++, r.SectionCode);
    st.bindLatin1(i++, r.UserCode);
    st.bind(i++, r.DateProcessed);
    st.bindLatin1(i++, r.DataEntry);
    st.bindLatin1(i++, r.DataType);
    bindOptional(st, i++, r.InvCode);
    st.bindLatin1(i++, r.SuppNo);
}

// Both files' rows of every card, in one transaction; rowsPerInsert rows to each insert.
double bareInsertSeconds(const QStringList& files, const BareRows& rows, int rowsPerInsert, bool dropIndexes)
{
    auto connection = db::Connection::open(files[1]);
    connection->attach(files[2], QStringLiteral("mdan"));
    if (dropIndexes) {
        for (const QString schema : {"main", "mdan"})
            for (const db::IndexDef& ix : db::Schema::table(QStringLiteral("KovData"))->indexes)
                connection->execute(QStringLiteral("DROP INDEX %1.%2").arg(schema, db::Schema::quoted(ix.name)));
    }
    QElapsedTimer timer;
    timer.start();
    {
        db::Transaction transaction(*connection);
        db::MultiRowInsert datn(*connection, QStringLiteral("main.KovData"), BareColumns);
        db::MultiRowInsert mdan(*connection, QStringLiteral("mdan.KovData"), BareColumns);
        const int columns = int(BareColumns.size());
        for (int card = 0; card < Cards; card += rowsPerInsert) {
            const int n = std::min(rowsPerInsert, Cards - card);
            for (db::MultiRowInsert* insert : {&datn, &mdan}) {
                db::Statement& st = insert->statement(n);
                for (int r = 0; r < n; ++r) {
                    const int i = BareRows::poolIndex(card + r);
                    const VoucherRecord& record = rows.records[size_t(i)];
                    bindRow(st, r * columns + 1, record, insert == &datn ? record.ChartCd : rows.merged[size_t(i)]);
                }
                st.run();
            }
        }
        transaction.commit();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    connection->detach(QStringLiteral("mdan"));
    return seconds;
}

// The engine's floor for the clearing: the same number of rows deleted from both files by their
// rowids alone, with the run-and-month index kept, in one transaction.
double bareDeleteSeconds(const QStringList& files)
{
    auto connection = db::Connection::open(files[1]);
    connection->attach(files[2], QStringLiteral("mdan"));
    QElapsedTimer timer;
    timer.start();
    {
        db::Transaction transaction(*connection);
        for (const QString schema : {"main", "mdan"})
            connection->execute(QStringLiteral("DELETE FROM %1.KovData WHERE rowid > 0").arg(schema));
        transaction.commit();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    connection->detach(QStringLiteral("mdan"));
    return seconds;
}

int storedRows(const QString& path)
{
    auto st = db::Connection::open(path)->prepare(QStringLiteral("select count(*) from KovData"));
    return st->step() ? static_cast<int>(st->columnInt64(0)) : -1;
}

// The year's state for a login of user 005 into June 2026, run 1.
Kov1State stateFor(const QString& dir, const QStringList& files)
{
    Kov1State state;
    state.Period = ProcessPeriod{2026, QStringLiteral("06"), 1};
    state.AppDir = dir + QLatin1Char('/');
    state.MainDbPath = files[0];
    state.DataDbPath = files[1];
    state.MergedDbPath = files[2];
    state.CurrentUserCode = QStringLiteral("005");
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    LoadLookupTables(state);
    return state;
}

// Check2 ticked for the five stored data types.
EditRunChoices LoadRunChoicesAll()
{
    EditRunChoices c;
    c.Command2Caption = EditRunChoices::LoadCaption;
    c.InitialiseMonth = true;
    c.SelectedDataTypes = {0, 1, 2, 3, 4};
    return c;
}

struct LoadRun {
    Kov1State state;
    SystemClock clock;
    NoQuestions dialogs{"bench_loadrun"};  // a measured run is asked nothing: a message means it did not run as meant
    PlainCursor cursor;
    QtPrinterDevice pdf;
    KovDataWriter writer;
    EditForm form;

    LoadRun(const QString& dir, const QStringList& files)
        : state(stateFor(dir, files)), pdf(QDir(dir).filePath(QStringLiteral("Reports")), clock),
          writer(state, dialogs), form(TaskContext{state, dialogs, clock, cursor, pdf, {}})
    {
        form.setCommand2Caption(QStringLiteral("&Load"));
        form.setLoadRunWriter(&writer);
        form.show();
    }
    // Print mode, valid cards not printed, the month cleared first; the five stored data types.
    double run(int operators)
    {
        auto* list1 = form.findChild<QListWidget*>(QStringLiteral("List1"));
        auto* list2 = form.findChild<QListWidget*>(QStringLiteral("List2"));
        for (int i = 0; i < operators; ++i)
            list1->item(i)->setSelected(true);
        for (int i = 0; i < 5; ++i)
            list2->item(i)->setSelected(true);
        form.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
        form.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
        form.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
        QElapsedTimer timer;
        timer.start();
        form.EditLoadClick();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1) {
        CardsPerOperator = QByteArray(argv[1]).toInt();
        Cards = Operators * CardsPerOperator;
    }
    QTemporaryDir bareDir, floorDir, smallDir, fullDir;
    const QStringList bareFiles = makeOperatorsYear(bareDir.path());
    const QStringList floorFiles = makeOperatorsYear(floorDir.path());
    const QStringList smallFiles = makeOperatorsYear(smallDir.path());
    const QStringList fullFiles = makeOperatorsYear(fullDir.path());
    for (const QTemporaryDir* dir : {&smallDir, &fullDir}) {
        // The smaller run has the first operator's file only.
        for (int op = 0; op < (dir == &smallDir ? 1 : Operators); ++op)
            writeJuneCardFile(dir->path(), op, CardsPerOperator, [op](int i) { return makeCard(op * CardsPerOperator + i); });
    }

    const BareRows rows;
    const double bareSeconds = bareInsertSeconds(bareFiles, rows, 1, false);
    std::fprintf(stderr, "bare inserts: %.2f s\n", bareSeconds);
    const double floorSeconds = bareInsertSeconds(floorFiles, rows, 50, true);
    std::fprintf(stderr, "multi-row inserts, no index: %.2f s\n", floorSeconds);

    long smallPeakKb = 0;
    {
        LoadRun small(smallDir.path(), smallFiles);
        small.run(1);
        smallPeakKb = peakResidentKb();
        if (storedRows(smallFiles[1]) != CardsPerOperator || storedRows(smallFiles[2]) != CardsPerOperator) {
            std::fprintf(stderr, "bench_loadrun: the 250,000-card run stored %d rows\n", storedRows(smallFiles[1]));
            return 1;
        }
    }
    LoadRun full(fullDir.path(), fullFiles);
    const double loadSeconds = full.run(Operators);
    const long fullPeakKb = peakResidentKb();
    if (storedRows(fullFiles[1]) != Cards || storedRows(fullFiles[2]) != Cards || !full.form.lastOutcome().ReachedEnd) {
        std::fprintf(stderr, "bench_loadrun: the run stored %d and %d rows\n", storedRows(fullFiles[1]),
                     storedRows(fullFiles[2]));
        return 1;
    }
    // The same month cleared again in both files by a run of Check2 that loads no card.
    QElapsedTimer clearing;
    clearing.start();
    if (!full.writer.InitLoadRun(LoadRunChoicesAll()))
        return 1;
    full.writer.finishLoadRun();
    const double clearSeconds = static_cast<double>(clearing.nsecsElapsed()) / 1e9;
    if (storedRows(fullFiles[1]) != 0 || storedRows(fullFiles[2]) != 0) {
        std::fprintf(stderr, "bench_loadrun: the clearing left %d rows\n", storedRows(fullFiles[1]));
        return 1;
    }
    const double clearFloorSeconds = bareDeleteSeconds(bareFiles);
    if (storedRows(bareFiles[1]) != 0 || storedRows(bareFiles[2]) != 0) {
        std::fprintf(stderr, "bench_loadrun: the bare deletion left %d rows\n", storedRows(bareFiles[1]));
        return 1;
    }
    std::printf("bench: load_run_1m_cards %.2f s\n", loadSeconds);
    std::printf("bench: load_run_vs_bare_insert %.2f ratio\n", bareSeconds / loadSeconds);
    std::printf("bench: load_run_vs_noindex_floor %.2f ratio\n", floorSeconds / loadSeconds);
    std::printf("bench: load_run_clear_1m_s %.2f s\n", clearSeconds);
    std::printf("bench: load_run_clear_bare_delete_floor_s %.2f s\n", clearFloorSeconds);
    std::printf("bench: load_run_peak_memory_growth_1m_vs_250k %.1f MB\n", (fullPeakKb - smallPeakKb) / 1024.0);
    return 0;
}
