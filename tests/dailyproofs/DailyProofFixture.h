/*
 * Builds a 2024 year of data files for daily proof tests and logs the shared state into March, run
 * 1. Tests then insert voucher lines straight into the KovData table, either one described voucher
 * at a time or many alike at once. Voucher describes one line, with defaults for every column a
 * test seldom varies. addTo turns it into one parameterised INSERT, and addMany generates numbered
 * lines in a single statement.
 */
#pragma once
#include "core/Kov1.h"
#include "core/Kov1State.h"
#include "core/db/Currency.h"
#include "tests/core/DbTestFixture.h"

// The year 2024's files in a data directory of their own, and a login to March, run 1. Vouchers are
// written straight into KovData, as the load run leaves them.
struct DailyProofFixture : YearFixture {
    talvern::Kov1State state;

    // Points the state at the year's data, merged and main files and sets the period; the lookup
    // tables are loaded last, once those are in place.
    DailyProofFixture() : YearFixture(2024)
    {
        state.DataDbPath = datn;
        state.MergedDbPath = mdan;
        state.MainDbPath = mainDb;
        state.Period = talvern::ProcessPeriod{2024, QStringLiteral("03"), 1};
        state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
        state.NewLine = QStringLiteral("\r\n");
        talvern::LoadLookupTables(state);
    }

    // Only voucher, bank, date and amount must be given; the rest default to one ordinary payment
    // line of run 1, batch 03.
    struct Voucher {
        const char* voucher;
        const char* bank;
        int date;             // yyyymmdd
        const char* amount;   // decimal text
        const char* drCr = " ";
        const char* name = "JOHN DOE";
        const char* particulars = "0012300045600789S0001";
        const char* recPos = "P0001AB";
        const char* run = "1";
        const char* dataType = "P";
        const char* cheque = "12345";
        const char* chart = "118004070";
        const char* batch = "03";
    };
    // An empty path means the fixture's own data file.
    void add(std::initializer_list<Voucher> vouchers, const QString& path = {}) const
    {
        for (const Voucher& v : vouchers)
            addTo(path.isEmpty() ? datn : path, v);
    }
    static void addTo(const QString& path, const Voucher& v)
    {
        using talvern::db::Value;
        // The amount text is parsed as currency and stored as its integer units; text that does
        // not parse fails the test before anything is written.
        const auto amount = talvern::Currency::parse(v.amount);
        QVERIFY(amount);
        // OtherFields is the name cut or padded to 16 characters, followed by the particulars:
        // "JOHN DOE" gets eight blanks before the particulars.
        const QString other = QString::fromLatin1(v.name).leftJustified(16, QLatin1Char(' '), true)
                              + QString::fromLatin1(v.particulars);
        // RecType, ObjClass, ClerkNo and SectionCode are fixed in the SQL, and the voucher's run
        // goes into SuppNo.
        sql(path,
            "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount,"
            " DRCR, OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, DataType, SuppNo)"
            " VALUES (?, ?, ?, '1', ?, ?, '01', ?, ?, ?, ?, ?, '1', 'A', ?, ?)",
            {Value(QString::fromLatin1(v.voucher)), Value(QString::fromLatin1(v.bank)),
             Value(QString::fromLatin1(v.cheque)), Value(std::int64_t(v.date)), Value(QString::fromLatin1(v.chart)),
             Value(amount->units()), Value(QString::fromLatin1(v.drCr)), Value(other),
             Value(QString::fromLatin1(v.recPos)), Value(QString::fromLatin1(v.batch)),
             Value(QString::fromLatin1(v.dataType)),
             Value(QString::fromLatin1(v.run))});
    }
    // `count` payments (or lines of another data type) of one bank and day, each its own voucher,
    // numbered from 1 in load order (RecPos "P0001AB", voucher "C0001", ...), in one statement.
    void addMany(int count, const char* bank, int date, const char* amount, const char* dataType = "P") const
    {
        using talvern::db::Value;
        // A recursive CTE yields i from 1 to count, each becoming one row: i = 12 gives voucher
        // C0012 and RecPos P0012AB. Here OtherFields holds only the name, with no padding or
        // particulars.
        sql(datn,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount,"
            " DRCR, OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, DataType, SuppNo)"
            " SELECT printf('C%04d', i), ?, '00001', '1', ?, '118004070', '01', ?, ' ', 'JOHN DOE', printf('P%04dAB', i),"
            " '03', '1', 'A', ?, '1' FROM n",
            {Value(std::int64_t(count)), Value(QString::fromLatin1(bank)), Value(std::int64_t(date)),
             Value(talvern::Currency::parse(amount)->units()), Value(QString::fromLatin1(dataType))});
    }
};
