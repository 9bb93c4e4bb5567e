/*
 * Fills KovData with one synthetic month of vouchers for benchmarks. bulkLoadKovData runs the
 * million inserts in a single transaction, with the indexes rebuilt only afterwards. A single
 * generator seeded with 11 makes every run produce the same rows, as long as the order of the
 * draws is unchanged. Chart accounts are codes 0 to Accounts - 1 from accountCode, and stock
 * accounts are numbered above them.
 */
#pragma once
#include "KovDataBulk.h"
#include "core/db/Currency.h"
#include "core/db/Statement.h"
#include <random>

namespace talvern {

// The month of the trial-balance and ledger benchmarks: 1,000,000 vouchers on 20,000 accounts.
constexpr int Accounts = 20000;
constexpr int Vouchers = 1000000;

// Spreads the codes 37 apart from 100000000 and pads them to nine digits. For example, account 2
// gives "100000074", the last account (19999) gives "100739963", and the highest stock account
// (20299) gives "100751063".
inline QString accountCode(int i) { return QStringLiteral("%1").arg(100000000 + i * 37, 9, 10, QLatin1Char('0')); }

// A month of cards of run 1 as the card rules make them: receipts (record type 9) credit income
// accounts, payments (1, 2, 3, 6, 7, 8) and salary lines (3, 8) debit expense accounts, journals (5,
// bank "00") go either way, stores issues (4) debit an expense account and name a stock account.
// Every field is filled, as the load run fills it, so the reports that list vouchers read whole rows.
inline void addMonthVouchers(const QString& path, int year, int month)
{
    bulkLoadKovData(path, [year, month](db::Connection& c) {
        auto insert = c.prepare(QStringLiteral(
            "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
            " OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType, InvCode,"
            " SuppNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1', 'A', '001', 0, 'AB', ?, ?, '1')"));
        // The first 2000 accounts are income and the rest are expense; stock accounts are drawn
        // from 300 codes above the chart.
        constexpr int IncomeAccounts = 2000, StockAccounts = 300;
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> income(0, IncomeAccounts - 1), expense(IncomeAccounts, Accounts - 1),
            anyAccount(0, Accounts - 1), stock(0, StockAccounts - 1), bank(1, 60), day(1, 31), percent(0, 99);
        std::uniform_int_distribution<std::int64_t> cents(1, 50000000);
        const QString debit = QStringLiteral(" "), credit = QStringLiteral("1"), noBank = QStringLiteral("00"), none;
        const QString other = QStringLiteral("JOHN DOE        0012300045600789S0001");
        auto paymentType = [&] {
            const int p = percent(rng);
            // From one percent draw: 60% type "1", 15% "2", 10% "3", and 5% each for "6", "7" and
            // "8".
            return p < 60 ? "1" : p < 75 ? "2" : p < 85 ? "3" : p < 90 ? "6" : p < 95 ? "7" : "8";
        };
        // Every draw comes from the one generator in a fixed order, so adding or moving a draw
        // changes every later row.
        for (int i = 0; i < Vouchers; ++i) {
            const int kind = percent(rng);
            const char* type;
            const char* recType;
            // By default a line has no bank ("00"), is a debit and has an empty InvCode.
            QString bankCode = noBank, side = debit, invCode = none;
            int account;
            if (kind < 20) {
                type = "R", recType = "9", side = credit, account = income(rng);
            } else if (kind < 50) {
                type = "P", recType = paymentType(), account = expense(rng);
            } else if (kind < 70) {
                type = "J", recType = "5", side = percent(rng) < 50 ? credit : debit, account = anyAccount(rng);
            } else if (kind < 90) {
                type = "S", recType = percent(rng) < 50 ? "3" : "8", side = percent(rng) < 10 ? credit : debit,
                account = expense(rng);
            } else {
                type = "V", recType = "4", account = expense(rng), invCode = accountCode(Accounts + stock(rng));
            }
            // Only receipts and payments get a bank, from "01" to "60".
            if (type[0] == 'R' || type[0] == 'P')
                bankCode = QStringLiteral("%1").arg(bank(rng), 2, 10, QLatin1Char('0'));
            // Voucher numbers repeat every 100000 lines and cheque numbers every 99999.
            insert->bind(1, QStringLiteral("%1").arg(i % 100000, 5, 10, QLatin1Char('0')));
            insert->bind(2, bankCode);
            insert->bind(3, QStringLiteral("%1").arg(i % 99999, 5, 10, QLatin1Char('0')));
            insert->bind(4, QString::fromLatin1(recType));
            // Stored as yyyymmdd: year 2024, month 3 and day 7 give 20240307.
            insert->bind(5, std::int64_t((year * 100 + month) * 100 + day(rng)));
            insert->bind(6, accountCode(account));
            insert->bind(7, QStringLiteral("%1").arg(i % 7 + 1, 2, 10, QLatin1Char('0')));
            // The amount is drawn as 1 to 50,000,000 cents and converted through Currency.
            insert->bind(8, Currency::fromCents(cents(rng)).units());
            insert->bind(9, side);
            insert->bind(10, other);
            // Type letter, four digits and "AB": a payment at i = 12345 gives "P2345AB".
            insert->bind(11, QStringLiteral("%1%2AB").arg(QLatin1Char(type[0])).arg(i % 10000, 4, 10, QLatin1Char('0')));
            insert->bind(12, QStringLiteral("%1").arg(i % 99 + 1, 2, 10, QLatin1Char('0')));
            insert->bind(13, QString::fromLatin1(type));
            insert->bind(14, invCode);
            insert->run();
        }
    });
}

} // namespace talvern
