#pragma once
#include "tests/dailyproofs/ProofRun.h"
#include "trialbalance/AmountText.h"
#include <QMap>

// A ledger report run over the fixture's files of March 2024, run 1: TriaBalance rows written as the
// trial balance leaves them, Charts rows in the main file.
struct GeneralLedgerRun : ProofRun<> {
    static constexpr qint64 March = 2024031;

    GeneralLedgerRun()
    {
        selection.DataType = talvern::DataTypeChoice::None;
        selection.ReportTitle = QStringLiteral("Detailed General Ledger - Trial Balance  --  MARCH 2024");
        selection.ReportCode = QStringLiteral("KOV10");
        // The screen's 50 "X" as wide as 41 "X" of Courier at 10 points: screen and paper wrap alike.
        selection.FormXRunWidth = [](int count) { return count * 99; };
    }

    // Rows "code|kind|side|amount" of one period; the amount is stored as the trial balance stores it.
    static void addRows(const QString& path, qint64 key, const QStringList& rows)
    {
        using talvern::db::Value;
        for (const QString& row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 4);
            const auto amount = talvern::Currency::parse(f[3]);
            QVERIFY2(amount, qPrintable(row));
            sql(path,
                "INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (?, ?, ?, ?, ?)",
                {Value(std::int64_t(key)), Value(f[0]), Value(f[1]), Value(f[2]),
                 Value(talvern::trialbalance::amountText(*amount))});
        }
    }
    void addRows(const QStringList& rows) const { addRows(datn, March, rows); }
    void addControlRow(const QString& path, qint64 key) const { addRows(path, key, {"TTTTTTT|T|T|0"}); }

    void addCharts(const QMap<QString, QString>& titles) const
    {
        using talvern::db::Value;
        for (auto it = titles.cbegin(); it != titles.cend(); ++it)
            sql(mainDb, "INSERT INTO Charts (NewChartCode, ChartTitle) VALUES (?, ?)", {Value(it.key()), Value(it.value())});
    }

    // The printed lines below the captions of one page, each as its six cells joined by "|": a text
    // belongs to the last cell whose x it is at or past (at 10 points).
    QStringList printedLines(int page) const
    {
        static const QList<int> cellX{360, 1620, 6601, 9301, 11401, 13501};
        int captionY = -1;
        QMap<int, QStringList> byY;
        for (const auto& t : printer.textsOn(page)) {
            if (t.text == QLatin1String("Chart Cd"))
                captionY = t.y;
            if (captionY < 0 || t.y <= captionY)
                continue;
            QStringList& cells = byY[t.y];
            if (cells.isEmpty())
                cells = QStringList(6);
            qsizetype cell = 0;
            while (cell + 1 < cellX.size() && cellX[cell + 1] <= t.x)
                ++cell;
            cells[cell] += t.text;
        }
        QStringList lines;
        for (const QStringList& cells : byY)
            lines.append(cells.join(QLatin1Char('|')));
        return lines;
    }
    // The grid rows below the header.
    QStringList bodyRows() const { return gridRows().mid(1); }
};
