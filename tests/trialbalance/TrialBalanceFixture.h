#pragma once
#include "core/Kov1State.h"
#include "tests/core/DbTestFixture.h"
#include <QStringList>

// The year's DATN and MDAN files of 2014, freshly created, and the state of a login to one period.
// Rows are written straight into the tables, as the load run and earlier passes would leave them.
struct TrialBalanceFixture : YearFixture {
    talvern::Kov1State state;

    TrialBalanceFixture() : YearFixture(2014)
    {
        state.DataDbPath = datn;
        state.MergedDbPath = mdan;
        login(2014, "05", 1);
    }

    // The period chosen at login, with the previous run as the login sets it.
    void login(int year, const char* month, int run)
    {
        state.Period = talvern::ProcessPeriod{static_cast<std::int16_t>(year), QString::fromLatin1(month),
                                              static_cast<std::int16_t>(run),
                                              static_cast<std::int16_t>(run == 1 ? 1 : run - 1)};
    }

    // One KovData row; a null pointer stores Null.
    struct Voucher {
        const char* dataType;
        const char* bankCode;
        const char* recType;
        int processDate;
        const char* chartCd;
        const char* amount;  // a decimal text, or a text the amount column holds as it is
        const char* drCr;
        const char* invCode = "";
        const char* suppNo = "1";
    };
    static void addVoucher(const QString& path, const Voucher& v);
    static void addVouchers(const QString& path, std::initializer_list<Voucher> vouchers)
    {
        for (const Voucher& v : vouchers)
            addVoucher(path, v);
    }

    static void addRow(const QString& path, qint64 key, const char* chartCd, const char* recType, const char* drCr,
                       const char* amount);
    static void addControlRow(const QString& path, qint64 key) { addRow(path, key, "TTTTTTT", "T", "T", "0"); }

    // Every TriaBalance row in the order it was appended, as "key|code|kind|side|amount";
    // only the rows of one period when a key is given.
    static QStringList rows(const QString& path, qint64 key = 0);
    static QStringList controlKeys(const QString& path);
};
