#pragma once
#include "tests/dailyproofs/ProofRun.h"
#include <QtTest>

// KovData rows of any data type, every field given: the journal and stores reports read fields the
// daily proofs' fixture fixes.
struct KovRow {
    const char* VoucherNo = "J0001";
    const char* BankCode = "";
    const char* ChequeNo = "";
    const char* RecType = "5";
    int ProcessDate = 20240305;
    const char* ChartCd = "011234567";
    const char* ObjClass = "00";
    const char* Amount = "0";
    const char* DRCR = " ";
    QByteArray OtherFields = "";
    const char* RecPos = "J0001AB";
    const char* BatchNo = "01";
    const char* SectionCode = "A";
    const char* ClerkNo = "1";
    const char* DataType = "J";
    const char* InvCode = "";
    const char* SuppNo = "1";
};
Q_DECLARE_METATYPE(KovRow)

inline void addRows(const QString& path, std::initializer_list<KovRow> rows)
{
    using talvern::db::Value;
    auto text = [](const char* s) { return Value(QString::fromLatin1(s)); };
    for (const KovRow& r : rows) {
        const auto amount = talvern::Currency::parse(r.Amount);
        QVERIFY(amount);
        YearFixture::sql(path,
                         "INSERT INTO KovData (VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass,"
                         " Amount, DRCR, OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, DataType, InvCode, SuppNo)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {text(r.VoucherNo), text(r.BankCode), text(r.ChequeNo), text(r.RecType),
                          Value(std::int64_t(r.ProcessDate)), text(r.ChartCd), text(r.ObjClass), Value(amount->units()),
                          text(r.DRCR), Value(QString::fromLatin1(r.OtherFields)), text(r.RecPos), text(r.BatchNo), text(r.SectionCode),
                          text(r.ClerkNo), text(r.DataType), text(r.InvCode), text(r.SuppNo)});
    }
}

// A printer with round metrics and a page of the test's own height, so a line can fall exactly on a
// page rule: every text is 120 twips a character wide and 250 high.
class RuledPrinter final : public talvern::PrinterStateBase {
public:
    struct Placed {
        int page = 0;
        int x = 0;
        int y = 0;
        QString text;
        bool underline = false;
    };
    int height = 9400;  // the page bottom falls at 8000 with a reserve of 1400
    QList<Placed> placed;
    int sheet = 1;
    int ended = 0;

    int textWidth(const QString& text) const override { return int(text.size() * 120); }
    int textHeight(const QString&) const override { return 250; }
    int pageHeight() const override { return height; }
    void print(const QString& text) override { placed.append({sheet, currentX(), currentY(), text, fontUnderline()}); }
    void printImage(const QImage&, int, int) override {}
    void newPage() override { ++sheet; }
    void endDocument() override { ++ended; }
    int page() const override { return sheet; }
    QString lastOutput() const override { return placed.isEmpty() ? QString() : QStringLiteral("printer:Ruled"); }
    int printedJobs() const override { return placed.isEmpty() ? 0 : ended; }
    // "page y text" for every text placed at one of `xs`, and every page number.
    QStringList at(const QList<int>& xs) const
    {
        QStringList out;
        for (const Placed& p : placed)
            if (xs.contains(p.x) || p.text.startsWith(QLatin1String("Page ")))
                out << QStringLiteral("%1 %2 %3").arg(p.page).arg(p.y).arg(p.text);
        return out;
    }
};

// The page number texts printed, in order.
inline QStringList pageNumbers(const talvern::RecordingPrinter& printer)
{
    QStringList pages;
    for (const auto& t : printer.texts())
        if (t.text.startsWith(QLatin1String("Page ")))
            pages << t.text;
    return pages;
}

