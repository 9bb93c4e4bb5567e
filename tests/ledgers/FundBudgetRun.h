#pragma once
#include "GeneralLedgerRun.h"
#include <QMap>

// A fund and budget run over the fixture's files: closing rows in TriaBalance, vouchers in KovData
// as the load run leaves them, titles in the main file's Charts.
struct FundBudgetRun : GeneralLedgerRun {
    FundBudgetRun()
    {
        selection.ReportTitle = QStringLiteral("Fund and Budget  --  MARCH 2024");
        selection.ReportCode = QStringLiteral("KOV09");
        // The screen's 36 "X" as wide as 36 "X" of Courier at 10 points: screen and paper wrap alike.
        selection.FormXRunWidth = [](int count) { return count * 121; };
        state.Period.previousRun = 1;
    }

    void login(int year, const char* month, int run, int prevRun)
    {
        state.Period = talvern::ProcessPeriod{static_cast<std::int16_t>(year), QString::fromLatin1(month),
                                              static_cast<std::int16_t>(run), static_cast<std::int16_t>(prevRun)};
    }

    // Closing ("N") rows "key|code|amount".
    void addClosings(const QStringList& rows, const QString& path = {}) const
    {
        for (const QString& row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 3);
            const QString side = f[2].startsWith(QLatin1Char('-')) ? QStringLiteral(" ") : QStringLiteral("1");
            addRows(path.isEmpty() ? datn : path, f[0].toLongLong(), {f[1] + "|N|" + side + "|" + f[2]});
        }
    }

    // Vouchers "DataType|VoucherNo|BankCode|ChequeNo|RecType|ProcessDate|ChartCd|ObjClass|Amount|DRCR|
    // OtherFields|RecPos|BatchNo|SectionCode|ClerkNo|InvCode|SuppNo", in load order.
    void addVouchers(const QStringList& rows, const QString& path = {}) const
    {
        using talvern::db::Value;
        for (const QString& row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 17);
            const auto amount = talvern::Currency::parse(f[8]);
            QVERIFY2(amount, qPrintable(row));
            sql(path.isEmpty() ? datn : path,
                "INSERT INTO KovData (DataType, VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass,"
                " Amount, DRCR, OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, InvCode, SuppNo)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {Value(f[0]), Value(f[1]), Value(f[2]), Value(f[3]), Value(f[4]), Value(std::int64_t(f[5].toLongLong())),
                 Value(f[6]), Value(f[7]), Value(amount->units()), Value(f[9]), Value(f[10]), Value(f[11]),
                 Value(f[12]), Value(f[13]), Value(f[14]), Value(f[15]), Value(f[16])});
        }
    }

    // The texts of one printed page below the heading's captions, a line per y, in x order, joined by "|".
    QStringList pageBody(int page) const
    {
        int captionY = -1;
        QMap<int, QMap<int, QString>> byY;
        for (const auto& t : printer.textsOn(page)) {
            if (t.text == QLatin1String("No") && captionY < 0)
                captionY = t.y;
            if (captionY < 0 || t.y <= captionY)
                continue;
            byY[t.y][t.x] += t.text;
        }
        QStringList lines;
        for (const auto& texts : byY)
            lines.append(QStringList(texts.values()).join(QLatin1Char('|')));
        return lines;
    }
};
