// Look-ups and bulk appends through TableAccess, against a bare prepared-statement loop over the
// SQLite C API on the same layout in the same run.
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <sqlite3.h>

using namespace talvern::db;
using talvern::Currency;

namespace {

// This is the number of rows put into Charts; the look-ups cycle through all of their codes.
constexpr int Accounts = 20000;
constexpr int LookUps = 200000;
constexpr int Cards = 1000000;  // written to DATN and to MDAN: twice as many rows
constexpr int Pool = 997;       // distinct cards cycled through

// Each column's position is its bind order, so index k binds parameter k + 1. Indices 4, 7 and 15
// take integers in both insert loops.
const std::array<const char*, 20> KovColumns = {
    "VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass", "Amount", "DRCR", "OtherFields",
    "RecPos", "BatchNo", "ClerkNo", "SectionCode", "UserCode", "DateProcessed", "DataEntry", "DataType", "InvCode", "SuppNo"};

// The code has nine characters: two digits from 10 to 99, three zero-filled digits and four
// zero-filled digits. For example, i = 100 gives "20", "001" and "0100", which makes "200010100".
QString chartCode(int i)
{
    return QStringLiteral("%1%2%3").arg(i % 90 + 10).arg(i / 90 % 1000, 3, 10, QLatin1Char('0')).arg(i % 9973, 4, 10, QLatin1Char('0'));
}

// One card's field values as the load run has them: texts, a date and an amount.
struct Card {
    std::array<QString, 20> text;
    // The UTF-8 copies are made once, so the bare loop can bind them with SQLITE_STATIC and never
    // convert text per row.
    std::array<QByteArray, 20> utf8;
    std::int64_t date = 0;
    Currency amount;
};

std::vector<Card> makeCards()
{
    // Only Pool cards are built; the million-card loops reuse them with i % Pool.
    std::vector<Card> cards(Pool);
    for (int i = 0; i < Pool; ++i) {
        Card& c = cards[static_cast<size_t>(i)];
        // The day is 1 to 28 of March 2026: i = 27 gives 20260328, and i = 28 gives 20260301
        // again.
        c.date = 20260301 + i % 28;
        c.amount = Currency::fromCents(1000 + 37LL * i);
        // Entries 4, 7 and 15 are empty because the insert loops write integers there. Entry 18 is
        // empty and stays unwritten.
        const QString values[20] = {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i % 40, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(i * 7 % 100000, 5, 10, QLatin1Char('0')), QString::number(i % 9),
                                    QString(), chartCode(i), QStringLiteral("%1").arg(i % 99, 2, 10, QLatin1Char('0')), QString(),
                                    i % 2 ? QStringLiteral("1") : QStringLiteral(" "),
                                    QStringLiteral("PARTICULARS %1 OF THE CARD").arg(i, 10, 10, QLatin1Char('0')),
                                    QStringLiteral("R%1AB").arg(i % 10000, 4, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                                    QString::number(i % 10), QString::number(i % 4), QStringLiteral("001"), QString(),
                                    QStringLiteral("AB"), QStringLiteral("R"), QString(), QStringLiteral("1")};
        for (int k = 0; k < 20; ++k) {
            c.text[static_cast<size_t>(k)] = values[k];
            c.utf8[static_cast<size_t>(k)] = values[k].toUtf8();
        }
    }
    return cards;
}

void fillCharts(const QString& mainDb)
{
    auto c = Connection::open(mainDb);
    // All inserts share one transaction, which is committed once at the end.
    Transaction tx(*c);
    auto st = c->prepare(QStringLiteral("INSERT INTO Charts (NewChartCode, ChartTitle, Chart1, Chart2, Chart3) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < Accounts; ++i) {
        const QString code = chartCode(i);
        // Chart1 to Chart3 split the code 2/3/4, so "200010100" gives "20", "001" and "0100".
        st->bindAll({Value(code), Value(QStringLiteral("ACCOUNT TITLE NUMBER %1").arg(i)), Value(code.left(2)), Value(code.mid(2, 3)),
                     Value(code.mid(5))});
        st->run();
    }
    tx.commit();
}

double lookUpsPerSecond(const QString& mainDb)
{
    std::vector<QString> codes;
    // 7919 and 20000 share no factor, so i * 7919 % Accounts visits each code once per 20000
    // look-ups, in a scattered order.
    for (int i = 0; i < Accounts; ++i)
        codes.push_back(chartCode(i * 7919 % Accounts));
    TableAccess charts;
    const QString source = QStringLiteral("Select * from Charts where NewChartCode = ?");
    std::size_t titleChars = 0;
    QElapsedTimer timer;
    timer.start();
    // As a card run does it: the main file is locked once for the run, not once per look-up.
    const auto mainConnection = Connection::open(mainDb);
    Transaction run(*mainConnection, Transaction::Mode::ReadRun);
    for (int i = 0; i < LookUps; ++i) {
        // Each look-up opens the access object again with the code bound as its one parameter.
        charts.Open(mainDb, source, {Value(codes[static_cast<size_t>(i % Accounts)])});
        if (!charts.EndOfSet())
            titleChars += static_cast<std::size_t>(charts.FieldText(QStringLiteral("ChartTitle")).size());
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // A run that found no rows only prints a warning; its rate is still returned.
    if (titleChars == 0)
        std::fprintf(stderr, "look-ups found nothing\n");
    return LookUps / seconds;
}

// The load run's way: two access objects, one transaction over DATN with MDAN attached.
double tableAccessAppendRowsPerSecond(const QString& datn, const QString& mdan, const std::vector<Card>& cards)
{
    std::array<QString, 20> names;
    for (size_t k = 0; k < names.size(); ++k)
        names[k] = QString::fromLatin1(KovColumns[k]);
    const QString source = QStringLiteral("Select * from KovData where SuppNo = '1' and ProcessDate between 20260301 and 20260331");
    QElapsedTimer timer;
    timer.start();
    {
        auto c = Connection::open(datn);
        c->attach(mdan, QStringLiteral("mdan"));
        Transaction tx(*c);
        TableAccess kov, mkov;
        kov.Open(datn, source);
        mkov.Open(mdan, source);
        for (int i = 0; i < Cards; ++i) {
            const Card& card = cards[static_cast<size_t>(i % Pool)];
            // Every card goes to DATN and then to MDAN, which is why the rate counts two rows per
            // card.
            for (TableAccess* t : {&kov, &mkov}) {
                t->AddNew();
                for (size_t k = 0; k < names.size(); ++k) {
                    // Index 4 gets the date, index 7 the amount and index 15 a zero. Empty texts
                    // are not set at all.
                    if (k == 4)
                        t->SetFieldValue(names[k], Value(card.date));
                    else if (k == 7)
                        t->SetFieldValue(names[k], Value(card.amount));
                    else if (k == 15)
                        t->SetFieldValue(names[k], Value(std::int64_t(0)));
                    else if (!card.text[k].isEmpty())
                        t->SetFieldText(names[k], card.text[k]);
                }
                t->Update();
            }
        }
        tx.commit();
    }
    // Each card wrote two rows, one per file, which gives the factor 2.
    return 2.0 * Cards / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

void check(int rc, sqlite3* db)
{
    // SQLITE_DONE and SQLITE_ROW count as success alongside SQLITE_OK. Any other code prints
    // SQLite's message and ends the process at once, without closing the database.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

double bareInsertRowsPerSecond(const QString& datn, const QString& mdan, const std::vector<Card>& cards)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    // The database is opened read-write without the create flag, so the file must already exist;
    // main creates it through createYearFiles.
    check(sqlite3_open_v2(datn.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    check(sqlite3_exec(db, ("ATTACH DATABASE '" + mdan.toUtf8() + "' AS mdan").constData(), nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    // This builds "VoucherNo, BankCode, ..." and a matching "?, ?, ..." list with 20 entries each.
    std::string columns, marks;
    for (const char* name : KovColumns) {
        columns += std::string(columns.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* insert[2] = {nullptr, nullptr};
    const char* tables[2] = {"main.KovData", "mdan.KovData"};
    for (int t = 0; t < 2; ++t) {
        const std::string sql = std::string("INSERT INTO ") + tables[t] + " (" + columns + ") VALUES (" + marks + ")";
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert[t], nullptr), db);
    }
    for (int i = 0; i < Cards; ++i) {
        const Card& card = cards[static_cast<size_t>(i % Pool)];
        for (sqlite3_stmt* st : insert) {
            for (int k = 0; k < 20; ++k) {
                if (k == 4)
                    sqlite3_bind_int64(st, k + 1, card.date);
                else if (k == 7)
                    sqlite3_bind_int64(st, k + 1, card.amount.units());
                else if (k == 15)
                    sqlite3_bind_int64(st, k + 1, 0);
                else if (card.utf8[static_cast<size_t>(k)].isEmpty())
                    sqlite3_bind_null(st, k + 1);
                else
                    sqlite3_bind_text(st, k + 1, card.utf8[static_cast<size_t>(k)].constData(),
                                      static_cast<int>(card.utf8[static_cast<size_t>(k)].size()), SQLITE_STATIC);
            }
            check(sqlite3_step(st), db);
            // The statement is reset before it is rebound for the next row. All 20 parameters are
            // bound again each time.
            sqlite3_reset(st);
        }
    }
    // Both statements are finalized before the COMMIT and the close.
    for (sqlite3_stmt* st : insert)
        sqlite3_finalize(st);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return 2.0 * Cards / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    try {
        // Two years of files are created, so the bare run writes into the 2027 files and the
        // TableAccess run into the 2026 files, each starting from its own files.
        DatabaseFiles::createYearFiles(dir.path(), 2026);
        DatabaseFiles::createYearFiles(dir.path(), 2027);
        fillCharts(DatabaseFiles::mainDbPath(dir.path(), 2026));
        const double lookups = lookUpsPerSecond(DatabaseFiles::mainDbPath(dir.path(), 2026));
        std::printf("bench: tableaccess_lookups_per_s %.0f per_s\n", lookups);
        // The flush prints the look-up result before the long append runs start.
        std::fflush(stdout);

        const std::vector<Card> cards = makeCards();
        // The bare insert run comes before the TableAccess run.
        const double bare = bareInsertRowsPerSecond(DatabaseFiles::dataDbPath(dir.path(), 2027),
                                                     DatabaseFiles::mergedDbPath(dir.path(), 2027), cards);
        const double append = tableAccessAppendRowsPerSecond(DatabaseFiles::dataDbPath(dir.path(), 2026),
                                                             DatabaseFiles::mergedDbPath(dir.path(), 2026), cards);
        std::printf("bench: tableaccess_append_rows_per_s %.0f per_s\n", append);
        std::printf("bench: bare_insert_rows_per_s %.0f per_s\n", bare);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.displayText()));
        return 1;
    }
    return 0;
}
