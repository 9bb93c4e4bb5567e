#pragma once
#include "core/Kov1State.h"
#include "core/db/Currency.h"
#include "editcheck/CheckFormControls.h"
#include "tests/core/DbTestFixture.h"
#include <QStringList>

// The year 2026's files in a data directory of their own, and a login to June, run 1.
// Vouchers are written straight into KovData, as the load run leaves them.
struct EditCheckFixture : YearFixture {
    talvern::Kov1State state;

    EditCheckFixture() : YearFixture(2026)
    {
        state.DataDbPath = datn;
        state.MergedDbPath = mdan;
        state.Period = talvern::ProcessPeriod{2026, QStringLiteral("06"), 1};
        state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
        state.MonthNames = {"All",  "January", "February",  "March",   "April",    "May",     "June",
                            "July", "August",  "September", "October", "November", "December"};
    }

    struct Voucher {
        const char* batch;
        const char* amount;  // decimal text
        int processDate = 20260615;
        const char* run = "1";
        const char* dataType = "R";
        const char* drCr = " ";
    };
    void add(std::initializer_list<Voucher> vouchers) const
    {
        for (const Voucher& v : vouchers)
            addTo(datn, v);
    }
    static void addTo(const QString& path, const Voucher& v)
    {
        using talvern::db::Value;
        const auto amount = talvern::Currency::parse(v.amount);
        QVERIFY(amount);
        sql(path,
            "INSERT INTO KovData (VoucherNo, ProcessDate, Amount, DRCR, BatchNo, DataType, SuppNo)"
            " VALUES ('00001', ?, ?, ?, ?, ?, ?)",
            {Value(std::int64_t(v.processDate)), Value(amount->units()), Value(QString::fromLatin1(v.drCr)),
             Value(QString::fromLatin1(v.batch)), Value(QString::fromLatin1(v.dataType)),
             Value(QString::fromLatin1(v.run))});
    }
    // `count` vouchers of one amount in one batch of the period, in one statement.
    void addMany(int count, const char* batch, const char* amount) const
    {
        using talvern::db::Value;
        sql(datn,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO KovData (VoucherNo, ProcessDate, Amount, BatchNo, DataType, SuppNo)"
            " SELECT '00001', 20260610, ?, ?, 'P', '1' FROM n",
            {Value(std::int64_t(count)), Value(talvern::Currency::parse(amount)->units()),
             Value(QString::fromLatin1(batch))});
    }
};

// The form side of a run, as a log.
class ControlsLog final : public talvern::CheckFormControls {
public:
    void showReportDisplay(const QString& text) override { events.append("show " + text); caption = text; }
    void closeReportDisplay() override { events.append(QStringLiteral("close")); }
    void setCaption(const QString& text) override { caption = text; }
    QStringList events;
    QString caption = QStringLiteral("Check Form");
};
