// A load run through the edit form of 1,000,000 valid cards from four operators, edit report off
// (only rejected cards would print; none is), against a bare loop of prepared inserts of the same
// rows into a fresh pair of files in one transaction, measured in the same run. Memory: the peak
// resident size after a run of one operator's 250,000 cards and after the run of all four.
#include "NoQuestions.h"
#include "OperatorsYear.h"
#include "cardload/CardFactory.h"
#include "cardload/KovDataWriter.h"
#include "cardload/MergedChart.h"
#include "cardload/VoucherRecord.h"
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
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
#include <sqlite3.h>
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

void bindText(sqlite3_stmt* st, int index, const std::optional<std::string>& text)
{
    if (text)
        sqlite3_bind_text(st, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(st, index);
}

// The floor a load run is measured against: rows of the same cards, built beforehand, bound and
// inserted into both files in the same order by two prepared statements in one transaction.
double bareInsertSeconds(const QStringList& files)
{
    constexpr int Pool = 5000;  // a multiple of the five data types, so that i % Pool keeps the type of i
    std::vector<VoucherRecord> records;
    std::vector<std::string> merged;
    for (int i = 0; i < Pool; ++i) {
        const VoucherCard card = makeCard(i);
        records.push_back(*VoucherRecord::ofCard(card, typeOf(i), {"R0001O0", "AB", "005", "1"}));
        merged.push_back(MergedChart::map(records.back().ChartCd));
    }
    auto connection = db::Connection::open(files[1]);
    connection->attach(files[2], QStringLiteral("mdan"));
    const QString columns = QStringLiteral(
        "(VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR, OtherFields, RecPos, "
        "BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, InvCode, SuppNo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QElapsedTimer timer;
    timer.start();
    {
        db::Transaction transaction(*connection);
        auto datn = connection->prepare(QStringLiteral("INSERT INTO main.KovData ") + columns);
        auto mdan = connection->prepare(QStringLiteral("INSERT INTO mdan.KovData ") + columns);
        // In the load run's order: each operator's file once per data type, in the order of the list.
        for (int card = 0; card < Cards; ++card) {
            const int pass = card / (CardsPerOperator / 5);
            const int i = pass % 5 + 5 * (card % (CardsPerOperator / 5));
            const VoucherRecord& r = records[static_cast<std::size_t>(i % Pool)];
            for (db::Statement* insert : {datn.get(), mdan.get()}) {
                sqlite3_stmt* st = insert->handle();
                bindText(st, 1, r.VoucherNo);
                bindText(st, 2, r.BankCode);
                bindText(st, 3, r.ChequeNo);
                bindText(st, 4, r.RecType);
                sqlite3_bind_int64(st, 5, r.ProcessDate);
                bindText(st, 6, insert == datn.get() ? r.ChartCd : merged[static_cast<std::size_t>(i % Pool)]);
                bindText(st, 7, r.ObjClass);
                sqlite3_bind_int64(st, 8, r.Amount.units());
                bindText(st, 9, r.DRCR);
                bindText(st, 10, r.OtherFields);
                bindText(st, 11, r.RecPos);
                bindText(st, 12, r.BatchNo);
                bindText(st, 13, r.ClerkNo);
                bindText(st, 14, r.SectionCode);
                bindText(st, 15, r.UserCode);
                sqlite3_bind_int64(st, 16, r.DateProcessed);
                bindText(st, 17, r.DataEntry);
                bindText(st, 18, r.DataType);
                bindText(st, 19, r.InvCode);
                bindText(st, 20, r.SuppNo);
                insert->run();
            }
        }
        datn.reset();
        mdan.reset();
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
    state.ProcessYear = 2026;
    state.ProcessMonth = QStringLiteral("06");
    state.RunNo = 1;
    state.AppDir = dir + QLatin1Char('/');
    state.MainDbPath = files[0];
    state.DataDbPath = files[1];
    state.MergedDbPath = files[2];
    state.CurrentUserCode = QStringLiteral("005");
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    LoadLookupTables(state);
    return state;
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
          writer(state, dialogs), form(state, dialogs, cursor, pdf, clock)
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
    QTemporaryDir bareDir, smallDir, fullDir;
    const QStringList bareFiles = makeOperatorsYear(bareDir.path());
    const QStringList smallFiles = makeOperatorsYear(smallDir.path());
    const QStringList fullFiles = makeOperatorsYear(fullDir.path());
    for (const QTemporaryDir* dir : {&smallDir, &fullDir}) {
        // The smaller run has the first operator's file only.
        for (int op = 0; op < (dir == &smallDir ? 1 : Operators); ++op)
            writeJuneCardFile(dir->path(), op, CardsPerOperator, [op](int i) { return makeCard(op * CardsPerOperator + i); });
    }

    const double bareSeconds = bareInsertSeconds(bareFiles);
    std::fprintf(stderr, "bare inserts: %.2f s\n", bareSeconds);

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
    std::printf("bench: load_run_1m_cards %.2f s\n", loadSeconds);
    std::printf("bench: load_run_vs_bare_insert %.2f ratio\n", bareSeconds / loadSeconds);
    std::printf("bench: load_run_peak_memory_growth_1m_vs_250k %.1f MB\n", (fullPeakKb - smallPeakKb) / 1024.0);
    return 0;
}
