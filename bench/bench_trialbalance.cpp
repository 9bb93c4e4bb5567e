// Both trial balance passes over December's 1,000,000 vouchers on 20,000 accounts, on files that
// already hold January to November; then the DATN pass alone on a file holding one earlier month,
// to show that a month's time does not grow with the months before it.
#include "NoQuestions.h"
#include "TrialBalanceVouchers.h"
#include "core/Kov1State.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include "platform/Cursor.h"
#include "trialbalance/AmountText.h"
#include "trialbalance/ComputeTriabalance.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace talvern;

namespace {

constexpr int Year = 2014;
constexpr int Runs = 3;

// Loads rows with the file's indexes dropped and builds them again after, as a bulk load would.
template <typename Fill>
void bulkLoad(const QString& path, const QString& table, Fill fill)
{
    auto c = db::Connection::open(path);
    const db::TableDef* def = db::Schema::table(table);
    db::Transaction t(*c);
    for (const db::IndexDef& ix : def->indexes)
        c->execute(QStringLiteral("DROP INDEX %1").arg(db::Schema::quoted(ix.name)));
    fill(*c);
    for (const QString& sql : db::Schema::createIndexSql(*def))
        c->execute(sql);
    t.commit();
}

// Computed months of Year, run 1: per account an opening row, seven movement rows and C, D, N.
void addComputedMonths(const QString& path, int firstMonth, int lastMonth)
{
    bulkLoad(path, QStringLiteral("TriaBalance"), [&](db::Connection& c) {
        auto insert = c.prepare(QStringLiteral(
            "INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (?, ?, ?, ?, ?)"));
        auto row = [&](std::int64_t key, const QString& code, const char* kind, const char* side, Currency amount) {
            insert->bind(1, key);
            insert->bind(2, code);
            insert->bind(3, QString::fromLatin1(kind));
            insert->bind(4, QString::fromLatin1(side));
            insert->bind(5, trialbalance::amountText(amount));
            insert->run();
        };
        static const char* const movements[][2] = {{"1", " "}, {"2", " "}, {"3", " "}, {"5", " "},
                                                   {"5", "1"}, {"8", " "}, {"9", "1"}};
        std::mt19937 rng(7);
        std::uniform_int_distribution<std::int64_t> cents(1, 10000000);
        for (int month = firstMonth; month <= lastMonth; ++month) {
            const std::int64_t key = (std::int64_t(Year) * 100 + month) * 10 + 1;
            for (int a = 0; a < Accounts; ++a) {
                const QString code = accountCode(a);
                Currency credits, debits;
                if (month > 1)
                    row(key, code, "0", "1", Currency());
                for (const auto& m : movements) {
                    const Currency amount = Currency::fromCents(cents(rng));
                    (m[1][0] == '1' ? credits : debits) += amount;
                    row(key, code, m[0], m[1], amount);
                }
                const Currency closing = credits - debits;
                row(key, code, "C", "1", credits);
                row(key, code, "D", " ", debits);
                row(key, code, "N", closing.units() >= 0 ? "1" : " ", closing);
            }
            row(key, QStringLiteral("TTTTTTT"), "T", "T", Currency());
        }
    });
}

// December's cards, as the ledger benchmarks build their month too.
void addDecemberVouchers(const QString& path) { addMonthVouchers(path, Year, 12); }

Kov1State decemberLogin(const QString& datn, const QString& mdan)
{
    Kov1State s;
    s.Period = ProcessPeriod{static_cast<std::int16_t>(Year), QStringLiteral("12"), 1, 1};
    s.DataDbPath = datn;
    s.MergedDbPath = mdan;
    return s;
}

// Each timed run starts from files holding the months before December only.
void forgetDecember(const QStringList& paths)
{
    for (const QString& path : paths)
        db::Connection::open(path)->execute(QStringLiteral("DELETE FROM TriaBalance WHERE ProcessDate_T > ?"),
                                            {db::Value(std::int64_t(Year * 1000 + 111))});
}

// The median of a few timed runs of the same month.
template <typename Run>
double medianSeconds(const QStringList& paths, Run run)
{
    std::vector<double> seconds;
    for (int i = 0; i < Runs; ++i) {
        forgetDecember(paths);
        QElapsedTimer timer;
        timer.start();
        run();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

bool completed(TrialBalanceOutcome o) { return o == TrialBalanceOutcome::Completed; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString datn = db::DatabaseFiles::dataDbPath(dir.path(), Year);
    const QString mdan = db::DatabaseFiles::mergedDbPath(dir.path(), Year);
    const QString oneMonth = dir.filePath(QStringLiteral("one-month.db"));
    db::DatabaseFiles::createDatabaseFile(datn, db::DatabaseKind::Transactions);
    addDecemberVouchers(datn);
    // The one-month file: the same vouchers, with November alone computed before them.
    QFile::copy(datn, oneMonth);
    addComputedMonths(oneMonth, 11, 11);
    addComputedMonths(datn, 1, 11);
    QFile::copy(datn, mdan);

    AnswerYes dialogs;
    PlainCursor cursor;
    Kov1State state = decemberLogin(datn, mdan);
    bool ok = true;
    const double both = medianSeconds({datn, mdan}, [&] {
        const TrialBalancePasses p = runTrialBalancePasses(state, dialogs, cursor);
        ok = ok && completed(p.data) && completed(p.merged);
    });
    std::printf("bench: trial_balance_1m_vouchers %.3f s\n", both);

    auto dataPass = [&](const QString& path) {
        Kov1State s = decemberLogin(path, path);
        return medianSeconds({path}, [&] { ok = ok && completed(ComputeTriabalance(s, dialogs, cursor, TransactionFile::Data)); });
    };
    const double elevenMonths = dataPass(datn);
    const double oneMonthOnly = dataPass(oneMonth);
    std::printf("bench: trial_balance_month_growth_ratio %.2f ratio\n", elevenMonths / oneMonthOnly);
    if (!ok) {
        std::fprintf(stderr, "a pass did not complete\n");
        return 1;
    }
    return 0;
}
