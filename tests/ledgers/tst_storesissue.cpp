/*
 * Tests the KOV07V stores issue proof listing in two ways. The line builders
 * (BuildStoresIssueLine, InventoryLine, ClearingLine, TotalDebitText, TotalCreditsText) are called
 * directly. PrintStoresIssueListing is driven through StoresRun, which seeds KovData rows in the
 * fixture database and runs the report on a recording printer, on a ruled printer, or into the
 * grid in display mode. Printed output is read back by position: detail lines sit at DetailX with
 * their Loc No as the text just before them, and summary texts sit at SummaryX. The cases cover
 * voucher grouping and totals, the stock sub-account summary, page breaks, start and end pages,
 * failure on bad numbers, empty periods and the displayed grid.
 */
#include "LedgerRun.h"
#include "ledgers/StoresIssueListing.h"

using namespace talvern;

namespace {

using End = ReportOutcome::End;

// Where KOV07V places its texts at 10 points on the recording printer (an "X" 120.02 twips wide, a
// line 227 twips high).
namespace v10 {
constexpr int LocX = 560;
// Detail lines are found by this x alone, in voucherTotals. With the 500-twip left margin it is
// 500 + 840 + 120.
constexpr int DetailX = 1460;     // left margin + 7 "X" + two gaps
// 500 + 27 × 120.02 rounds to 3740. The summary tests pick summary lines by this x.
constexpr int SummaryX = 3740;    // left margin + 7 "X" + 20 "X"
constexpr int TotalDebitX = 6240; // 2500 right of the summary lines
// The underlined Summary word stands here, on the same y as the first inventory line.
constexpr int SummaryWordX = 1000;
// This is the y of the first detail line, and each later line is 227 lower. The sixth line in
// summaryPrinted is therefore at 2316 + 5 × 227 = 3451.
constexpr int FirstLineY = 2316;
} // namespace v10

// The particulars of a stores issue as the card loader packs them: description, unit, quantity
// required, class and item, quantity issued, rate.
QByteArray particulars(const char* classItem, const char* quantity, const char* rate)
{
    // Description (20 characters), unit and quantity required make a fixed 27-character head. The
    // other three parts are appended as given, with no padding, so callers pass them at full width
    // (5, 5 and 9) to keep the layout.
    return QByteArray("CEMENT BAGS 50KG    BG00010") + classItem + quantity + rate;
}

// Defaults to the recording printer. summaryPageRules uses RuledPrinter instead, for its round
// 250-twip line spacing.
template <class Printer = RecordingPrinter>
struct StoresRun : ProofRun<Printer> {
    StoresRun()
    {
        // The base depends on Printer, so its members are reached through this->. Every test
        // starts from this selection and then changes pages, output mode or font.
        this->selection.DataType = DataTypeChoice::None;
        this->selection.ReportTitle = QStringLiteral("Stores Issue - Daily Proof Listing  --  MARCH 2024");
        this->selection.ReportCode = QStringLiteral("KOV07V");
    }
    ReportOutcome run() { return PrintStoresIssueListing(this->selection, this->services()); }
    // `count` one-line vouchers of 1.00 ("000001", ...); the first `stocked` on inventory sub-accounts
    // 1, 2, ..., the others on no stock account.
    void addIssues(int count, int stocked) const
    {
        // The recursive CTE yields i = 1..count. Each i becomes voucher printf('%06d', i) with Loc
        // No V%04dAB, all of type 'V', SuppNo '1' and one date. Rows up to `stocked` get InvCode
        // 016413 followed by three digits, so voucher i lands on sub-account i. For example, count
        // 3 with stocked 1 gives one inventory summary line.
        YearFixture::sql(this->datn,
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                         " INSERT INTO KovData (VoucherNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,"
                         " OtherFields, RecPos, BatchNo, SectionCode, ClerkNo, DataType, InvCode, SuppNo)"
                         " SELECT printf('%06d', i), '1', 20240314, '021234567', '00', 10000, ' ', ?,"
                         " printf('V%04dAB', i), '01', 'A', '1', 'V', CASE WHEN i <= ? THEN printf('016413%03d', i)"
                         " ELSE '' END, '1' FROM n",
                         {db::Value(std::int64_t(count)),
                          db::Value(QString::fromLatin1(particulars("30068", "00001", "000001.00"))),
                          db::Value(std::int64_t(stocked))});
    }
};

// Each detail line printed on the recording printer: its Loc No and what its TOTAL column holds.
QStringList voucherTotals(const RecordingPrinter& printer)
{
    QStringList out;
    const auto texts = printer.texts();
    // The loop starts at 1 because each detail text is preceded by its Loc No in texts[i - 1]. The
    // y bound keeps heading texts at the same x out. Characters 73–92 are the TOTAL column.
    // Trimming leaves a bare Loc No such as "V0003AB" on a line with no total, and "V0001AB 9.00"
    // on a voucher's last line.
    for (qsizetype i = 1; i < texts.size(); ++i)
        if (texts[i].x == v10::DetailX && texts[i].y >= v10::FirstLineY)
            out << (texts[i - 1].text + QLatin1Char(' ') + texts[i].text.mid(73, 20).trimmed()).trimmed();
    return out;
}

// Maps the nine storesLine_data columns onto a VoucherLine. Fields 5–7 are packed through
// particulars, so the table keeps them at fixed widths. The Amount is parsed and dereferenced, and
// each amount in the table parses.
VoucherLine issueLine(const QStringList& f)
{
    VoucherLine line;
    line.VoucherNo = f[0];
    line.ProcessDate = f[1];
    line.ChartCd = f[2];
    line.ObjClass = f[3];
    line.Amount = *Currency::parse(f[4]);
    line.OtherFields = QString::fromLatin1(particulars(qPrintable(f[5]), qPrintable(f[6]), qPrintable(f[7])));
    line.InvCode = f[8];
    // RecPos is fixed here because the built line holds no Loc No. The report prints the Loc No as
    // a separate text.
    line.RecPos = QStringLiteral("V0001AB");
    return line;
}

} // namespace

// KOV07V on the recording printer and in the grid.
class TestStoresIssue : public QObject {
    Q_OBJECT

private slots:
    // The expected lines show what the builder does. VoucherNo is cut to 6 characters, ChartCd to
    // 7 and ObjClass to 2, and short fields are padded. YYYYMMDD becomes DD/MM/YYYY. Quantity and
    // rate are grouped with commas, and the total loses its sign.
    void storesLine_data()
    {
        // VoucherNo, ProcessDate, ChartCd, ObjClass, Amount, class and item, quantity, rate, InvCode
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("total");  // the voucher total on its last line; empty on another line
        QTest::addColumn<QString>("expected");
        using L = QStringList;
        // A total of -15000 prints as 15,000.00 because the TOTAL column is unsigned.
        QTest::newRow("the last line of a one-line voucher")
            << L{"123456", "20190514", "021234567", "00", "15000", "30068", "00010", "001500.00", "016413068"}
            << "-15000"
            << "123456 14/05/2019 30068 0212345  00     10   1,500.00          15,000.00            15,000.00  016413068";
        // Without a total, 23 blanks hold its place so the InvCode still starts in the same
        // column.
        QTest::newRow("not the last line: TOTAL blank")
            << L{"123456", "20190514", "021234567", "00", "15000", "30068", "00010", "001500.00", "016413068"} << ""
            << "123456 14/05/2019 30068 0212345  00     10   1,500.00          15,000.00" + QString(23, ' ')
                   + "016413068";
        // Every field is padded or cut to its width. With no InvCode the line stops at 95
        // characters, against 95 + 9 = 104 with one.
        QTest::newRow("padding and cutting, no stock account: 95 characters")
            << L{"12", "20240301", "02123", "0", "0.01", "3    ", "12345", "123456.78", ""} << ""
            << "12     01/03/2024 3     02123    0  12,345 123,456.78               0.01                       ";
        QTest::newRow("a credit total unsigned")
            << L{"1234567", "20240331", "0212345678", "001", "1234567.5", "12345", "00000", "000000.00", "016423066"}
            << "1234567.5"
            << "123456 31/03/2024 12345 0212345  00      0       0.00       1,234,567.50         1,234,567.50  016423066";
        // A zero total still prints as 0.00. Only std::nullopt leaves the column blank.
        QTest::newRow("a cancelling voucher: 0.00")
            << L{"000001", "20240301", "021234567", "00", "10", "30068", "00001", "000010.00", "016413068"} << "0"
            << "000001 01/03/2024 30068 0212345  00      1      10.00              10.00                 0.00  016413068";
    }
    void storesLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, total);
        QFETCH(QString, expected);
        // An empty cell stands for "not the last line", which must stay distinct from a total of
        // zero.
        const std::optional<Currency> voucherTotal =
            total.isEmpty() ? std::nullopt : std::optional(*Currency::parse(total));
        const QString built = BuildStoresIssueLine(issueLine(fields), voucherTotal);
        QCOMPARE(built, expected);
        QCOMPARE(built.size(), fields[8].isEmpty() ? 95 : 104);
    }

    // The sub-account number follows 01641 (inventory) or 01642 (clearing) without padding.
    // Sub-account 7 therefore gives a 45-character line against 46 for 68, and the amount shifts
    // with it. TotalDebitText drops the sign either way. TotalCreditsText places the amount
    // further right when its flag is set.
    void summaryLines()
    {
        const Currency amount = *Currency::parse("15000");
        QCOMPARE(InventoryLine(7, amount), QStringLiteral("Inventory      016417               15,000.00"));
        QCOMPARE(InventoryLine(7, amount).size(), 45);
        QCOMPARE(InventoryLine(68, amount), QStringLiteral("Inventory      0164168               15,000.00"));
        QCOMPARE(InventoryLine(68, amount).size(), 46);
        QCOMPARE(ClearingLine(66, *Currency::parse("20")), QStringLiteral("Clearing Acct  0164266                   20.00"));
        QCOMPARE(TotalDebitText(*Currency::parse("-1234.5")), QStringLiteral("Total Debit (All Users) = 1,234.50"));
        QCOMPARE(TotalDebitText(*Currency::parse("1234.5")), QStringLiteral("Total Debit (All Users) = 1,234.50"));
        QCOMPARE(TotalDebitText(Currency()), QStringLiteral("Total Debit (All Users) = 0.00"));
        QCOMPARE(TotalCreditsText(Currency(), false), QStringLiteral("Total Credits                           0.00"));
        QCOMPARE(TotalCreditsText(Currency(), true), QStringLiteral("Total Credits                              0.00"));
    }

    // Each bad field sits on the second voucher, so the first is printed before the failure. The
    // message quotes the bad text, the CRIV and the Loc No. The sub-account is the last two
    // characters of the InvCode, as in AB of 0164130AB.
    void badNumbersStopTheReport_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<QString>("invCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("quantity with a letter")
            << particulars("30068", "00A10", "001500.00") << "016413068"
            << "The quantity issued \"00A10\" of CRIV 000002 (V0002AB) is not a whole number";
        QTest::newRow("rate with a comma for its point")
            << particulars("30068", "00010", "001500,00") << "016413068"
            << "The rate \"001500,00\" of CRIV 000002 (V0002AB) is not an amount";
        QTest::newRow("sub-account of letters")
            << particulars("30068", "00010", "001500.00") << "0164130AB"
            << "The sub-account \"AB\" of stock account 0164130AB on CRIV 000002 (V0002AB) is not a number";
    }
    void badNumbersStopTheReport()
    {
        QFETCH(QByteArray, other);
        QFETCH(QString, invCode);
        QFETCH(QString, error);
        StoresRun<> r;
        const QByteArray inv = invCode.toLatin1();
        addRows(r.datn, {{.VoucherNo = "000001", .Amount = "5", .OtherFields = particulars("30068", "00001", "000005.00"),
                          .RecPos = "V0001AB", .DataType = "V", .InvCode = "016413068"},
                         {.VoucherNo = "000002", .Amount = "5", .OtherFields = other, .RecPos = "V0002AB",
                          .DataType = "V", .InvCode = inv.constData()}});
        const ReportOutcome outcome = r.run();
        QCOMPARE(outcome.Ending, End::Failed);
        QCOMPARE(outcome.Error, error);
        // The first line went out; the job is ended with it.
        QCOMPARE(voucherTotals(r.printer), QStringList{"V0001AB 5.00"});
        // Exactly one job end, and the cursor is no longer busy, even though the run failed.
        QCOMPARE(r.printer.jobsEnded(), 1);
        QVERIFY(!r.cursor.isBusy());
    }

    void vouchers_data()
    {
        QTest::addColumn<QList<KovRow>>("rows");
        QTest::addColumn<QStringList>("totals");  // Loc No and TOTAL column of each line printed
        using R = QList<KovRow>;
        const QByteArray p = particulars("30068", "00001", "000010.00");
        // Every row shares particulars p and stock account 016413068. Only CRIV, date, amount,
        // DRCR and Loc No vary.
        auto row = [&p](const char* criv, int date, const char* amount, const char* drcr, const char* recPos) {
            return KovRow{.VoucherNo = criv, .ProcessDate = date, .Amount = amount, .DRCR = drcr, .OtherFields = p,
                          .RecPos = recPos, .DataType = "V", .InvCode = "016413068"};
        };
        // Vouchers come out in CRIV order, so 000001 is first though inserted second. The lines of
        // 000002 then follow by ProcessDate: V0003AB, V0004AB, V0001AB. The total, 2 + 3 + 4 =
        // 9.00, is printed on the last line only.
        QTest::newRow("a one-line and a three-line voucher, in CRIV and date order")
            << R{row("000002", 20240305, "4", " ", "V0001AB"), row("000001", 20240303, "10", " ", "V0002AB"),
                 row("000002", 20240302, "2", " ", "V0003AB"), row("000002", 20240304, "3", " ", "V0004AB")}
            << QStringList{"V0002AB 10.00", "V0003AB", "V0004AB", "V0001AB 9.00"};
        // The lines come out by date across both spellings. A change of CRIV between neighbouring
        // lines closes a voucher, so AB0001 is totalled twice (1.00 and 4.00) around ab0001's
        // 2.00.
        QTest::newRow("CRIV numbers differing in letter case are two vouchers")
            << R{row("AB0001", 20240302, "1", " ", "V0001AB"), row("ab0001", 20240303, "2", " ", "V0002AB"),
                 row("AB0001", 20240304, "4", " ", "V0003AB")}
            << QStringList{"V0001AB 1.00", "V0002AB 2.00", "V0003AB 4.00"};
        // DRCR "1" counts against the voucher. 7 − 2 gives 5.00, and 10 − 10 gives 0.00, which is
        // printed rather than left blank.
        QTest::newRow("a net debit unsigned, a cancelling voucher 0.00")
            << R{row("000001", 20240302, "7", " ", "V0001AB"), row("000001", 20240302, "2", "1", "V0002AB"),
                 row("000002", 20240303, "10", " ", "V0003AB"), row("000002", 20240303, "10", "1", "V0004AB")}
            << QStringList{"V0001AB", "V0002AB 5.00", "V0003AB", "V0004AB 0.00"};
        // The type J row, the SuppNo 2 row and the row dated in another month are all dropped,
        // leaving V0001AB alone.
        QTest::newRow("other data types, runs and months left out")
            << R{row("000001", 20240302, "7", " ", "V0001AB"),
                 {.VoucherNo = "000001", .Amount = "1", .RecPos = "J0001AB", .DataType = "J"},
                 {.VoucherNo = "000001", .Amount = "1", .OtherFields = p, .RecPos = "V0009AB", .DataType = "V",
                  .SuppNo = "2"},
                 row("000001", 20240401, "1", " ", "V0008AB")}
            << QStringList{"V0001AB 7.00"};
    }
    void vouchers()
    {
        QFETCH(QList<KovRow>, rows);
        QFETCH(QStringList, totals);
        StoresRun<> r;
        for (const KovRow& row : rows)
            addRows(r.datn, {row});
        QCOMPARE(r.run().Ending, End::Printed);
        QCOMPARE(voucherTotals(r.printer), totals);
    }

    void summaryPrinted()
    {
        // By hand: the net is -100 + 50 - 20 - 15000 - 3 - 2 = -15,075.00; inventory 68 sums 100 and 50
        // whatever their sides; sub-account 00 and the line without a stock account are not listed, so
        // the credits are 15,000 + 150 + 20 = 15,170.00.
        StoresRun<> r;
        const QByteArray p = particulars("30068", "00001", "000001.00");
        addRows(r.datn, {{.VoucherNo = "000101", .Amount = "100", .OtherFields = p, .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413068"},
                         {.VoucherNo = "000102", .Amount = "50", .DRCR = "1", .OtherFields = p, .RecPos = "V0002AB",
                          .DataType = "V", .InvCode = "016413068"},
                         {.VoucherNo = "000103", .Amount = "20", .OtherFields = p, .RecPos = "V0003AB",
                          .DataType = "V", .InvCode = "016423066"},
                         {.VoucherNo = "000104", .Amount = "15000", .OtherFields = p, .RecPos = "V0004AB",
                          .DataType = "V", .InvCode = "016413007"},
                         {.VoucherNo = "000105", .Amount = "3", .OtherFields = p, .RecPos = "V0005AB",
                          .DataType = "V", .InvCode = "016413000"},
                         {.VoucherNo = "000106", .Amount = "2", .OtherFields = p, .RecPos = "V0006AB",
                          .DataType = "V", .InvCode = ""}});
        QCOMPARE(r.run().Ending, End::Printed);
        QStringList summary;
        // Only texts below the sixth detail line (y > 3451) are kept. Each is recorded as y, x, an
        // underline mark and its text.
        for (const auto& t : r.printer.textsOn(1))
            if (t.y > v10::FirstLineY + 5 * 227)
                summary << QStringLiteral("%1 %2 %3%4").arg(t.y).arg(t.x).arg(t.underline ? "U " : "", t.text);
        // The total debit stands two lines (454) below the last detail line. Two lines further
        // come the Summary word and the first inventory line on one y. Each later line is 227
        // lower, down to Total Credits at last + 7 × 227.
        const int last = v10::FirstLineY + 5 * 227;
        QCOMPARE(summary,
                 QStringList({QStringLiteral("%1 6240 Total Debit (All Users) = 15,075.00").arg(last + 454),
                              QStringLiteral("%1 1000 U Summary").arg(last + 908),
                              QStringLiteral("%1 3740 Inventory      016417               15,000.00").arg(last + 908),
                              QStringLiteral("%1 3740 Inventory      0164168                  150.00").arg(last + 1135),
                              QStringLiteral("%1 3740 Clearing Acct  0164266                   20.00").arg(last + 1362),
                              QStringLiteral("%1 3740 Total Credits                      15,170.00").arg(last + 1589)}));
        QCOMPARE(r.printer.sheetsPrinted(), 1);
    }

    // Sub-account 99 is the last line of each stock account in the summary.
    void summaryListsSubAccount99()
    {
        StoresRun<> r;
        const QByteArray p = particulars("30068", "00001", "000001.00");
        // Sub-account 99 of both stock accounts is listed, unlike sub-account 00 in
        // summaryPrinted.
        addRows(r.datn, {{.VoucherNo = "000101", .Amount = "10", .OtherFields = p, .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413099"},
                         {.VoucherNo = "000102", .Amount = "5", .OtherFields = p, .RecPos = "V0002AB",
                          .DataType = "V", .InvCode = "016423099"}});
        QCOMPARE(r.run().Ending, End::Printed);
        QStringList summary;
        // Only summary lines stand at x 3740; the total debit is at 6240.
        for (const auto& t : r.printer.textsOn(1))
            if (t.x == 3740)
                summary << t.text;
        QCOMPARE(summary, QStringList({"Inventory      0164199                   10.00",
                                       "Clearing Acct  0164299                    5.00",
                                       "Total Credits                          15.00"}));
    }

    void summaryPageRules_data()
    {
        // On the ruled printer lines fall every 250 twips from 2500 (the first detail line) and the
        // page bottom is 8000, three quarters of it 6000.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("stocked");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<QStringList>("summary");
        using L = QStringList;
        // inv(i) is the 1.00 inventory line of sub-account i, matching addIssues, which stocks
        // voucher i on sub-account i.
        auto inv = [](int i) { return InventoryLine(i, *Currency::parse("1")); };
        // 14 lines end at 2500 + 13 × 250 = 5750, which is under 6000. The total debit follows two
        // lines down at 6250 and the inventory line two more at 6750.
        QTest::newRow("last line at 5750: the summary follows on its page")
            << 14 << 1 << ""
            << L{"1 400 Page 1", "1 6250 Total Debit (All Users) = 14.00", "1 6750 " + inv(1),
                 "1 7000 Total Credits                           1.00"};
        // 15 lines end exactly at 6000, which already counts as three quarters. Page 2 opens and
        // the summary starts at 2250.
        QTest::newRow("last line at 6000, three quarters: the summary on a page of its own")
            << 15 << 1 << ""
            << L{"1 400 Page 1", "2 400 Page 2", "2 2250 Total Debit (All Users) = 15.00", "2 2750 " + inv(1),
                 "2 3000 Total Credits                           1.00"};
        // Inventory lines run from 6750, and the sixth lands on 8000, the bottom, where it stays.
        // The seventh would be at 8250, so page 2 takes it at 2250 and the credits at 2500.
        QTest::newRow("a line at the page bottom stays, the next one past it turns the page")
            << 14 << 7 << ""
            << L{"1 400 Page 1", "1 6250 Total Debit (All Users) = 14.00", "1 6750 " + inv(1), "1 7000 " + inv(2),
                 "1 7250 " + inv(3), "1 7500 " + inv(4), "1 7750 " + inv(5), "1 8000 " + inv(6), "2 400 Page 2",
                 "2 2250 " + inv(7), "2 2500 Total Credits                           7.00"};
        // The summary stops where page 2 would begin, so neither the seventh line nor Total
        // Credits appears.
        QTest::newRow("end page 1 cuts the summary at its page break")
            << 14 << 7 << "1"
            << L{"1 400 Page 1", "1 6250 Total Debit (All Users) = 14.00", "1 6750 " + inv(1), "1 7000 " + inv(2),
                 "1 7250 " + inv(3), "1 7500 " + inv(4), "1 7750 " + inv(5), "1 8000 " + inv(6)};
        // The summary would start on page 2, which EndPage 1 excludes, so only page 1's number
        // remains.
        QTest::newRow("end page 1 before the total debit: no summary at all")
            << 15 << 1 << "1" << L{"1 400 Page 1"};
    }
    void summaryPageRules()
    {
        QFETCH(int, lines);
        QFETCH(int, stocked);
        QFETCH(QString, endPage);
        QFETCH(QStringList, summary);
        StoresRun<RuledPrinter> r;
        r.addIssues(lines, stocked);
        r.selection.EndPage = endPage;
        QCOMPARE(r.run().Ending, End::Printed);
        // On the ruled printer an X is 120 twips, so the summary column is 500 + 840 + 2400. The
        // total debit stands 2500 to its right.
        const int summaryX = 500 + 7 * 120 + 20 * 120;
        QStringList got = r.printer.at({summaryX, summaryX + 2500});
        // The page numbers stand right-aligned; only their line and page matter here.
        for (QString& text : got)
            if (text.contains(QLatin1String(" Page ")))
                text = text.section(QLatin1Char(' '), 0, 0) + " 400 " + text.section(QLatin1Char(' '), 2);
        QCOMPARE(got, summary);
        // One job end, whether or not EndPage cuts the summary.
        QCOMPARE(r.printer.ended, 1);
        // The last detail line: on page 1 at 2500 + 250 x (lines - 1).
        const auto last = std::find_if(r.printer.placed.rbegin(), r.printer.placed.rend(),
                                       [](const auto& p) { return p.x == 500 + 840 + 120 && p.text[0].isDigit(); });
        QCOMPARE(QPoint(last->page, last->y), QPoint(1, 2500 + 250 * (lines - 1)));
    }

    void startAndEndPage_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("pages");
        // The ending travels as an int and is compared as one.
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("summary");
        using L = QStringList;
        // 100 lines: 38 a page, the summary under the 24 lines of page 3.
        QTest::newRow("whole report") << "" << "" << L{"Page 1", "Page 2", "Page 3"} << int(End::Printed) << true;
        // Numbering counts from the report's start, so the only sheet is numbered 3 and it carries
        // the summary.
        QTest::newRow("start 3") << "3" << "" << L{"Page 3"} << int(End::Printed) << true;
        // The summary falls under page 3's details, so ending at page 2 leaves it out.
        QTest::newRow("end 2") << "" << "2" << L{"Page 1", "Page 2"} << int(End::Printed) << false;
        // A start page past the end page prints no sheets, yet the job is still ended once.
        QTest::newRow("start 4 with end 2") << "4" << "2" << L{} << int(End::NothingPrinted) << false;
    }
    void startAndEndPage()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, pages);
        QFETCH(int, ending);
        QFETCH(bool, summary);
        StoresRun<> r;
        r.addIssues(100, 0);
        r.selection.StartPage = start;
        r.selection.EndPage = end;
        const ReportOutcome outcome = r.run();
        QCOMPARE(int(outcome.Ending), ending);
        QCOMPARE(pageNumbers(r.printer), pages);
        QCOMPARE(r.printer.sheetsPrinted(), int(pages.size()));
        QCOMPARE(r.printer.jobsEnded(), 1);
        // Total Credits is the last text only when the summary was printed to its end.
        const bool credits = !r.printer.texts().isEmpty()
                             && r.printer.texts().last().text.startsWith(QLatin1String("Total Credits"));
        QCOMPARE(credits, summary);
        // Every printed report opens with the same heading text.
        if (!pages.isEmpty())
            QCOMPARE(r.printer.texts().first().text, QStringLiteral("Zovuderu Daroda"));
    }

    void headingRightTextsEnd1000Left()
    {
        StoresRun<> r;
        r.addIssues(1, 1);
        QCOMPARE(r.run().Ending, End::Printed);
        // Both end 1000 twips left of the left margin + 130 "X" (500 + 15603 - 1000).
        const int rightEnd = 500 + r.printer.textWidth(QString(130, QLatin1Char('X'))) - 1000;
        // Page 1 and the report code are right-aligned to that end, so x plus measured width must
        // equal it. found confirms both were seen.
        int found = 0;
        for (const auto& t : r.printer.textsOn(1))
            if (t.text == QLatin1String("Page 1") || t.text == QLatin1String("KOV07V")) {
                QCOMPARE(t.x + r.printer.textWidth(t.text), rightEnd);
                ++found;
            }
        QCOMPARE(found, 2);
    }

    void emptyPeriodPrintsNothing()
    {
        StoresRun<> r;
        // This row's ProcessDate lies outside the period. The listing has nothing to print,
        // produces no output path and leaves no busy cursor.
        addRows(r.datn, {{.VoucherNo = "000001", .ProcessDate = 20240401, .Amount = "1",
                          .OtherFields = particulars("30068", "00001", "000001.00"), .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413068"}});
        const ReportOutcome outcome = r.run();
        QCOMPARE(outcome.Ending, End::NothingToList);
        QCOMPARE(ReportStatusLine(outcome), QStringLiteral("Nothing printed: the period has no lines for this report"));
        QVERIFY(r.printer.texts().isEmpty());
        QVERIFY(outcome.Output.isEmpty());
        QVERIFY(!r.cursor.isBusy());
    }

    // Display mode sends nothing to the printer. Each detail row splits into three cells: the Loc
    // No, the line up to the rate, and the rest from the amount on. Heading cells carry CR LF
    // breaks.
    void displayed()
    {
        StoresRun<> r;
        addRows(r.datn, {{.VoucherNo = "123456", .ProcessDate = 20240314, .ChartCd = "021234567", .Amount = "15000",
                          .OtherFields = particulars("30068", "00010", "001500.00"), .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413068"},
                         {.VoucherNo = "123457", .ProcessDate = 20240315, .ChartCd = "021234567", .Amount = "20",
                          .OtherFields = particulars("40066", "00002", "000010.00"), .RecPos = "V0002AB",
                          .DataType = "V", .InvCode = "016423066"}});
        r.selection.OutputMode = ReportOutputMode::Display;
        // The grid widths and heading height below are the ones expected with font size 12 chosen.
        r.selection.FontSize = 12;
        QCOMPARE(r.run().Ending, End::Displayed);
        QVERIFY(r.printer.texts().isEmpty());
        // The caption joins the report code and the title.
        QCOMPARE(r.controls.events,
                 QStringList{"show Report Code:- KOV07V     Stores Issue - Daily Proof Listing  --  MARCH 2024"});
        QCOMPARE(r.grid.cols(), 3);
        QCOMPARE(r.grid.colWidth(0), 700);
        QCOMPARE(r.grid.colWidth(1), 5700);
        QCOMPARE(r.grid.colWidth(2), 5500);
        QCOMPARE(r.grid.rowHeight(0), 800);
        const QStringList rows{
            "Loc\r\nNo| CRIV     ISSUE   CLASS   DEPT   OB   QTY            \r\n NO       DATE    ITEM   DEBITED CD"
            "  ISSUE     RATE  |                                           ACCOUNT\r\n        AMOUNT               TOTAL"
            "         CODE CR",
            "V0001AB|123456 14/03/2024 30068 0212345  00     10   1,500.00|          15,000.00            15,000.00  "
            "016413068",
            "V0002AB|123457 15/03/2024 40066 0212345  00      2      10.00|              20.00                20.00  "
            "016423066",
            "|Total Debit (All Users) = 15,020.00|", "||", "||", "|SUMMARY|",
            "|Inventory      0164168               15,000.00|", "|Clearing Acct  0164266                   20.00|",
            "||", "|Total Credits                         15,020.00|"};
        // Summary lines fill only the middle column. The grid writes SUMMARY in capitals where the
        // page has an underlined Summary, and "||" rows are blank lines.
        QCOMPARE(r.gridRows(), rows);
        QVERIFY(r.grid.isVisible());
    }

    // An empty period still ends as Displayed, unlike the NothingToList of printing. After the
    // heading row is removed, the grid holds a zero debit, no sub-account lines and a zero credit
    // total.
    void emptyPeriodDisplayed()
    {
        StoresRun<> r;
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(r.run().Ending, End::Displayed);
        QStringList rows = r.gridRows();
        rows.removeFirst();
        QCOMPARE(rows, QStringList({"|Total Debit (All Users) = 0.00|", "||", "||", "|SUMMARY|", "||",
                                    "|Total Credits                              0.00|"}));
    }
};

QTEST_MAIN(TestStoresIssue)
#include "tst_storesissue.moc"
